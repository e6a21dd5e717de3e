#include "common/utils/debug.h"

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/scene/scene_object.h"

#include <csignal>

namespace {

void write(void (*log)(std::string_view), std::string_view message, const Engine::SceneObject* context) {
    if (Debug::isDebugBuild)
        log(context ? fmt::format("{} ({})", message, context->path()) : message);
}

} // namespace

const bool Debug::isDebugBuild = Engine::Application::isDebugBuild();

void Debug::Log(std::string_view message, const Engine::SceneObject* context) {
    write(Engine::Log::info, message, context);
}

void Debug::LogWarning(std::string_view message, const Engine::SceneObject* context) {
    write(Engine::Log::warning, message, context);
}

void Debug::LogError(std::string_view message, const Engine::SceneObject* context) {
    write(Engine::Log::error, message, context);
}

void Debug::DrawLine(Engine::Vec3 start, Engine::Vec3 end, Engine::Color color) {
    Log(fmt::format("line from ({}, {}, {}) to ({}, {}, {}) in ({}, {}, {})", start.x, start.y, start.z,
                    end.x, end.y, end.z, color.r, color.g, color.b));
}

void Debug::Break() {
    // A debugger sees even a signal that is ignored.
    const auto previous = std::signal(SIGTRAP, SIG_IGN);
    std::raise(SIGTRAP);
    std::signal(SIGTRAP, previous);
}
