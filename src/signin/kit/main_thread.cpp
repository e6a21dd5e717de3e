#include "signin/kit/main_thread.h"

#include "engine/core/log.h"
#include "engine/scene/world.h"

namespace KXCoreLite {
namespace {

/// Never destroyed: the kit's threads may post while the process ends.
ConcurrentQueue& actionQueue() {
    static auto* const queue = new ConcurrentQueue;
    return *queue;
}

} // namespace

void KXCoreLiteExt::Init() {
    static Engine::Handle<MsgProcessor> pump;
    if (!pump)
        pump = Engine::World::lasting().createChild("MsgProcessor").add<MsgProcessor>();
}

void KXCoreLiteExt::Post(ConcurrentQueue::Action action) {
    actionQueue().Enqueue(std::move(action));
}

void KXCoreLiteExt::Update() {
    actionQueue().ExecuteAll([](const std::exception&) { Engine::Log::uncaught("a login kit result"); });
}

} // namespace KXCoreLite
