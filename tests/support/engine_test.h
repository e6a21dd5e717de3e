#pragma once

#include "engine/core/clock.h"
#include "engine/core/files.h"
#include "engine/frame.h"
#include "engine/scene/world.h"

#include <gtest/gtest.h>

namespace Testing {

/// A new, empty folder that is removed with this object.
class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    ~TempFolder();

    const Engine::Path& path() const { return _path; }
    Engine::Path operator/(const Engine::Path& name) const { return _path / name; }

private:
    Engine::Path _path;
};

/// A running engine on a stepped clock, with a data folder of its own. The test fails if the engine
/// counts a fault that was not expected.
class EngineTest : public testing::Test {
protected:
    EngineTest();
    ~EngineTest() override;

    /// Frames of 1/60 s.
    void step(int frames = 1, Engine::Draw draw = Engine::Draw::IfNeeded);
    /// Steps until `done`, keeping to real time while an errand is out. False after `maxFrames`.
    [[nodiscard]] bool stepUntil(const std::function<bool()>& done, int maxFrames = 3600);
    /// Starts the routine and steps until it has ended.
    void finish(Engine::Routine routine);

    /// A finger down and up again, at screen pixels (y up).
    void tap(Engine::Vec2 point);
    void drag(Engine::Vec2 from, Engine::Vec2 to, int frames = 10);

    /// A new top object.
    static Engine::SceneObject& create(std::string name = "Object");

    TempFolder dataFolder;
    std::shared_ptr<Engine::SteppedClock> clock = std::make_shared<Engine::SteppedClock>();
    int expectedFaults = 0;

private:
    int _faultsBefore;
};

} // namespace Testing
