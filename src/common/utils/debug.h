#pragma once

#include "engine/core/math.h"
#include "engine/core/text.h"

namespace Engine {
class SceneObject;
}

/// The game's log: silent outside debug builds. `context` is the object that a line is about.
class Debug {
public:
    static const bool isDebugBuild;

    static void Log(std::string_view message, const Engine::SceneObject* context = nullptr);
    static void LogWarning(std::string_view message, const Engine::SceneObject* context = nullptr);
    static void LogError(std::string_view message, const Engine::SceneObject* context = nullptr);

    /// There is no scene editor to show the line in, so it is logged.
    static void DrawLine(Engine::Vec3 start, Engine::Vec3 end, Engine::Color color);
    /// Stops in the debugger, in any build. Without one it does nothing.
    static void Break();
};
