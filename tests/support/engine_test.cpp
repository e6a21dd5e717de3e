/*
 * Puts the engine's shared state back to a known start for each test, then drives it frame by
 * frame. The helpers that pass time all go through step(), which moves the stepped clock on before
 * it runs the frame. Gestures and routines build on that, and the destructor settles the fault
 * count.
 */
#include "tests/support/engine_test.h"

#include "engine/assets/background_job.h"
#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/prefs.h"
#include "engine/core/random.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/net/web_request.h"

namespace Testing {

using namespace Engine;

namespace {

constexpr std::chrono::duration<double> kFrame{1.0 / 60};
// Read during static initialisation, before a test can change the size that the constructor
// restores.
const Size kScreenAtStart = Screen::deviceSize();

void postFinger(Input::FingerEvent::Kind kind, Vec2 point) {
    Input::post(Input::FingerEvent{kind, Screen::toDevice(point)});
}

} // namespace

TempFolder::TempFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "pomu-test-XXXXXX";
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make a temporary folder");
    // mkdtemp fills in the name in place, so the path is taken only after the call.
    _path = pattern;
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

// Counting starts before the resets, so a fault they raise also counts against expectedFaults.
EngineTest::EngineTest() : _faultsBefore(Log::faultCount()) {
    // What an earlier test left behind.
    Screen::setDeviceSize(kScreenAtStart);
    Input::reset();
    Log::setSink({});
    WebRequest::trustOnly("");
    WebRequest::setCertificateCheck({});
    Application::setDataFolder(dataFolder.path());
    Prefs::open(dataFolder / "preferences.json");
    Time::setClock(clock);
    Time::settings() = {};
    Random::seed(1);
}

EngineTest::~EngineTest() {
    // A derived fixture's members, such as its surface, are already gone here. The count is
    // compared last, to include faults from the clearing and the background work.
    World::clear();
    finishBackgroundWork();
    EXPECT_EQ(Log::faultCount() - _faultsBefore, expectedFaults) << "faults counted by the engine";
}

void EngineTest::step(int frames, Draw draw) {
    for (int frame = 0; frame < frames; ++frame) {
        clock->advance(kFrame.count());
        stepFrame(draw);
    }
}

bool EngineTest::stepUntil(const std::function<bool()>& done, int maxFrames) {
    for (int frame = 0; frame < maxFrames && !done(); ++frame) {
        Application::waitForErrands(kFrame);
        step();
    }
    // Asked once more, so that a condition met by the very last frame still counts.
    return done();
}

void EngineTest::finish(Routine routine) {
    const Task task = World::lasting().createChild("Host").add<Component>().start(std::move(routine));
    EXPECT_TRUE(stepUntil([&] { return !task.running(); })) << "the routine never ended";
}

void EngineTest::tap(Vec2 point) {
    drag(point, point, 1);
}

// Each event gets a frame of its own, so this takes frames + 2 steps, and a tap takes three. Over
// 10 frames from x 0 to 100 the moves are at 10, 20 and so on to 100, reaching the end before the
// finger lifts.
void EngineTest::drag(Vec2 from, Vec2 to, int frames) {
    using enum Input::FingerEvent::Kind;
    postFinger(Down, from);
    step();
    for (int frame = 1; frame <= frames; ++frame) {
        postFinger(Move, lerp(from, to, static_cast<float>(frame) / frames));
        step();
    }
    postFinger(Up, to);
    step();
}

SceneObject& EngineTest::create(std::string name) {
    return World::top().createChild(std::move(name));
}

} // namespace Testing
