/*
 * Tests the core services one by one: preferences, replacing files, touch and wheel input, text
 * and JSON. The preferences tests change values, let a frame or save() write them, and then call
 * Prefs::open() again, so that what they read comes from the disk and not from memory. The input
 * tests post device events and look at the touches that later frames report.
 */
#include "engine/core/json.h"
#include "engine/core/prefs.h"
#include "engine/core/screen.h"
#include "engine/core/text.h"
#include "engine/input/input.h"
#include "tests/support/engine_test.h"

#include <csignal>
#include <sys/wait.h>
#include <thread>

using namespace Engine;

namespace {

struct Preferences : Testing::EngineTest {
    const Path file = dataFolder / "preferences.json";
};

TEST_F(Preferences, AreOnDiskByTheEndOfTheFrame) {
    Prefs::setInt("volume", 70);
    Prefs::setString("name", "ぽむ");
    step();
    Prefs::open(file);
    EXPECT_EQ(Prefs::getInt("volume"), 70);
    EXPECT_EQ(Prefs::getString("name"), "ぽむ");
    EXPECT_EQ(Prefs::getInt("name", -1), -1);
}

TEST_F(Preferences, ADamagedFileIsSetAsideAndNeverOverwritten) {
    // The first text is cut short, the second is sound JSON but not an object. Each is kept under
    // a name of its own, so the second damage does not replace the first.
    for (const char* damage : {"{\"volume\": 7", "[]"}) {
        Files::replace(file, damage);
        Prefs::open(file);
        Prefs::setInt("volume", 1);
        step();
    }
    EXPECT_EQ(Files::readText(file.string() + ".damaged"), "{\"volume\": 7");
    EXPECT_EQ(Files::readText(file.string() + ".damaged-2"), "[]");
}

// Runs only in the forked child, until it is killed. "first" and "last" get the same number with
// 50,000 bytes saved alongside, so unequal values would reveal a mix of two saves.
[[noreturn]] void saveForever() {
    for (int n = 0;; ++n) {
        Prefs::setInt("first", n);
        Prefs::setString("padding", std::string(50'000, 'x'));
        Prefs::setInt("last", n);
        Prefs::save();
    }
}

TEST_F(Preferences, AKillLeavesTheOldOrTheNewOnesWhole) {
    for (int round = 1; round <= 20; ++round) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0)
            saveForever();
        // The delay grows from 0.7 to 14 ms, so that the kills land at different points of a save.
        std::this_thread::sleep_for(std::chrono::microseconds(round * 700));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        Prefs::open(file);
        ASSERT_FALSE(exists(Path(file.string() + ".damaged")));
        ASSERT_EQ(Prefs::getInt("first"), Prefs::getInt("last"));
    }
}

TEST(FilesThreads, TwoWritersOfOneFileEachPublishOnlyTheirOwnWholeContent) {
    const Testing::TempFolder folder;
    const Path file = folder / "save.json";
    const std::string contents[] = {std::string(1 << 20, 'a'), std::string(1 << 20, 'b')};
    const auto write = [&](const std::string& content) {
        for (int round = 0; round < 30; ++round)
            Files::replace(file, content);
    };
    {
        // Both threads are joined at the end of this block, so the reads after it see the final
        // state. The folder must then hold one entry, the file itself.
        const std::jthread first(write, std::cref(contents[0])), second(write, std::cref(contents[1]));
        while (!exists(file))
            std::this_thread::yield();
        for (int read = 0; read < 30; ++read) {
            const std::string seen = Files::readText(file);
            ASSERT_TRUE(seen == contents[0] || seen == contents[1]) << "read " << read;
        }
    }
    const std::string last = Files::readText(file);
    EXPECT_TRUE(last == contents[0] || last == contents[1]);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1) << "a draft is left";
}

using Fingers = Testing::EngineTest;

TEST_F(Fingers, AClickWithinOneFrameStillLandsAndLiftsInTurn) {
    using enum Input::FingerEvent::Kind;
    Screen::setDeviceSize({1000, 2000});
    Screen::setRenderSize({500, 1000});
    for (const auto kind : {Down, Up, Down})
        Input::post(Input::FingerEvent{kind, {100, 200}});
    // Three events posted together come out one a frame, or the click would be lost. The position
    // is halved from device to render size, giving (50, 100), and then counted from the bottom:
    // 1000 - 100 = 900.
    for (const auto phase : {Touch::Phase::Began, Touch::Phase::Ended, Touch::Phase::Began}) {
        step();
        ASSERT_EQ(Input::touches().size(), 1u);
        EXPECT_EQ(Input::touches()[0].phase, phase);
        EXPECT_EQ(Input::touches()[0].position, Vec2(50, 900));
    }
}

TEST_F(Fingers, TheWheelPinchesUnlessSomethingScrolledByIt) {
    const auto spreadBy = [&](float notches, bool consumed) {
        Input::post(Input::WheelEvent{notches, {250, 400}});
        step();
        if (consumed)
            Input::consumeWheel();
        float spread = 0;
        std::optional<float> lastGap;
        for (int frame = 0; frame < 60; ++frame) {
            step();
            if (const auto& fingers = Input::touches(); fingers.size() == 2) {
                EXPECT_EQ(fingers[0].position, Screen::fromDevice({250, 400}));
                const float gap = glm::distance(fingers[0].position, fingers[1].position);
                // Adds up the changes of the gap between the two fingers. The first gap is
                // compared with itself and so adds nothing. One notch comes to 48, and twenty the
                // other way to -960.
                spread += gap - std::exchange(lastGap, gap).value_or(gap);
            }
        }
        EXPECT_TRUE(Input::touches().empty());
        return spread;
    };
    EXPECT_EQ(spreadBy(1, true), 0);
    EXPECT_NEAR(spreadBy(1, false), 48, 2);
    EXPECT_NEAR(spreadBy(-20, false), -960, 2);
}

TEST(Text, HandlesAnyScriptAndBrokenBytes) {
    EXPECT_EQ(encodeUtf8(decodeUtf8("aéあ🍬")), "aéあ🍬");
    // Each of the four broken bytes becomes one replacement character.
    EXPECT_EQ(decodeUtf8("\xC0\xAF\xE3\x81"), U"\uFFFD\uFFFD\uFFFD\uFFFD");
    EXPECT_EQ(trimmed(" \u3000ぽ む\n"), "ぽ む");
    EXPECT_EQ(withThousands(-123456), "-123,456");
    // The inserted "{1}" is not filled in again, and placeholders without a value stay as they
    // are.
    EXPECT_EQ(fillIn("{1} {0} {2} {x} {", {"{1}", "b"}), "b {1} {2} {x} {");
}

TEST(JsonText, EndlessNestingIsRefused) {
    EXPECT_FALSE(parseJson(std::string(100'000, '[') + std::string(100'000, ']')));
    // Brackets inside a string are no nesting, even after an escaped quote.
    EXPECT_TRUE(parseJson("[\"\\\"" + std::string(1000, '[') + "\"]"));
}

} // namespace
