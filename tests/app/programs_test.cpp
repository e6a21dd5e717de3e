/*
 * Runs the game, its driver and the GIF tool by name, with arguments and input, and checks their
 * exit status, output and log. Each test that needs files works in its own temporary folder. The
 * driver answers a command with one line of JSON, so an answer's index is the place of its command
 * among those that were run.
 */
#include "app/data_folder.h"
#include "engine/core/json.h"
#include "engine/core/text.h"
#include "engine/render/bitmap.h"
#include "tests/support/program.h"

#include <gmock/gmock.h>

using namespace Engine;
using namespace Testing;
using testing::HasSubstr;

namespace {

// The last line break is trimmed first, because an empty line is not JSON and would throw.
std::vector<Json> answersOf(const Outcome& outcome) {
    std::vector<Json> answers;
    for (const std::string& line : split(trimmed(outcome.output), '\n'))
        answers.push_back(Json::parse(line));
    return answers;
}

TEST(Programs, WhatStopsTheStartIsSaidInOneLine) {
    const TempFolder folder;
    // A plain file, so that no folder can be made at `file/data` below it.
    Files::replace(folder / "file", "");
    Files::replace(folder / "settings.json", R"({"api_url": 5})");
    // Lives to the end of the test, so the program finds this folder in use.
    const App::DataFolder taken(folder / "taken");
    // Without a display each case must fail. The three other messages thus also show that the
    // folder and the settings are checked before the display is.
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");

    const struct {
        std::vector<std::string> arguments;
        int status;
        const char* message;
    } cases[] = {
        {{"--data", folder / "data"}, 1, "no display"},
        {{"--data", folder / "file/data"}, 1, "cannot be written"},
        {{"--data", folder / "taken"}, 1, "already using"},
        {{"--data", folder / "data", "--settings", folder / "settings.json"}, 2, "api_url"},
    };
    for (const auto& [arguments, status, message] : cases) {
        const Outcome outcome = runProgram("pomu", arguments);
        EXPECT_EQ(outcome.status, status);
        EXPECT_THAT(outcome.log, HasSubstr(message));
        EXPECT_EQ(std::ranges::count(outcome.log, '\n'), 1) << outcome.log;
    }
    // The first case has created this folder although the start failed. Only its owner may enter
    // it.
    EXPECT_EQ(status(folder / "data").permissions(), std::filesystem::perms::owner_all);
}

TEST(Programs, TheDriverAnswersEachLineInDevicePixels) {
    const TempFolder folder;
    // The comment and the empty line get no answer, which leaves seven commands, numbered 0 to 6.
    // `tap 1` is the one at 2 that fails.
    const std::string commands =
        "# a comment\n\nuntil Title\nsee Start  # another\ntap 1\nrun 240\nlook\nstats\nshot " +
        (folder / "title.png").string();
    const Outcome outcome =
        runProgram("pomu-drive", {"--data", folder / "data", "--size", "720x1280"}, commands);
    const std::vector<Json> answers = answersOf(outcome);
    // A failed command given as input does not end the run: `shot` still answers and the status is
    // 0.
    EXPECT_EQ(outcome.status, 0) << outcome.log;
    ASSERT_EQ(answers.size(), 7u);
    EXPECT_EQ(answers[1]["scene"], "Title");
    EXPECT_EQ(answers[2]["ok"], false);
    EXPECT_EQ(answers[3]["frame"].get<int>() - answers[2]["frame"].get<int>(), 240);
    EXPECT_GT(answers[5]["objects"], 0);

    const Json& controls = answers[4]["controls"];
    const auto start =
        std::ranges::find_if(controls, [](const Json& control) { return control["label"] == "Start"; });
    ASSERT_NE(start, controls.end());
    const std::array<int, 4> rect = (*start)["rect"];
    // The rectangle is left, top, width, height. Its middle lies at half of the 720 pixels asked
    // for, so it is in device pixels.
    EXPECT_NEAR(rect[0] + rect[2] / 2.0, 360, 2);
    EXPECT_GT(rect[1], 900);
    EXPECT_EQ(Bitmap::decode(Files::read(folder / "title.png")).value().height(), 1280);
}

TEST(Programs, AScriptStopsAtItsFirstFailureAndSaysWhatWasShown) {
    const TempFolder folder;
    Files::replace(folder / "script", "until Title\npress Nothing\nlook\n");
    const Outcome outcome = runProgram("pomu-drive", {"--data", folder / "data", folder / "script"});
    EXPECT_EQ(outcome.status, 1);
    // `until` and the failed `press` answer, and `look` is not reached. Unlike commands given as
    // input, a script's failure ends the run with status 1.
    ASSERT_EQ(answersOf(outcome).size(), 2u);
    EXPECT_THAT(answersOf(outcome)[1]["why"].get<std::string>(), HasSubstr("Start"));
}

TEST(Programs, TheGifToolRefusesACutOffFrame) {
    // A 2 by 2 frame takes 16 bytes, four for each pixel, so 32 bytes are two frames and 31 cut
    // the second short. The fourth byte is not used as alpha: the pixel comes out opaque.
    const Outcome whole = runProgram("pomu-gif", {"2", "2", "5"}, std::string(32, 'x'));
    EXPECT_EQ(whole.status, 0);
    EXPECT_EQ(Bitmap::decode(asBytes(whole.output)).value().at(1, 1), (Pixel{'x', 'x', 'x', 255}));
    EXPECT_EQ(runProgram("pomu-gif", {"2", "2", "5"}, std::string(31, 'x')).status, 1);
}

} // namespace
