#pragma once

#include "engine/scene/component.h"
#include "signin/kit/concurrent_queue.h"

namespace KXCoreLite {

/// Brings the kit's results from its threads to the main thread, once a frame.
class KXCoreLiteExt {
public:
    /// Makes the MsgProcessor, unless it exists. Until then posted actions wait.
    static void Init();
    /// From any thread.
    static void Post(ConcurrentQueue::Action action);
    static void Update();
};

class MsgProcessor : public Engine::Component {
public:
    void onUpdate() override { KXCoreLiteExt::Update(); }
};

} // namespace KXCoreLite
