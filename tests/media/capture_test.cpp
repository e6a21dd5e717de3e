/*
 * Tests how the screen is taken as stills and as GIF recordings, and how pictures are stored. The
 * Capturing fixture puts a recorder and a still capture on one teal camera and lets a separate
 * component run the recording task, so the task and the recorder can be ended independently.
 * Recording alters the global time settings, which is why the tests check them again after a
 * recording ends or is broken off. The album tests need no camera: they look at the leading bytes
 * and at the files written.
 */
#include "engine/core/application.h"
#include "engine/core/time.h"
#include "media/capture_to_gif.h"
#include "media/photo_album.h"
#include "media/screen_capture.h"
#include "media/screen_recorder.h"
#include "tests/support/drawing_test.h"
#include "tests/support/gif_file.h"

#include <gmock/gmock.h>

using namespace Engine;
using namespace Kavo::Common::Components;

namespace {

constexpr Color kTeal = Color::hex(0x20A0A0);

class Capturing : public Testing::DrawingTest {
protected:
    // The members below are built before this body runs, so the step already includes the camera
    // and its components.
    Capturing() { step(); }

    Task record() {
        const auto note = [this](std::string what) {
            return ScreenRecorder::Progress(scope, [this, what](int done, int expected) {
                // Repeated reports of the same progress leave one entry.
                if (std::string line = what + std::to_string(done) + "/" + std::to_string(expected);
                    log.empty() || log.back() != line)
                    log.push_back(line);
            });
        };
        // Cleared so that an earlier recording's pictures cannot pass for this one's.
        result = {};
        return caller.start(recorder.Record(note("take "), {}, note("encode "), result));
    }

    static bool timeIsNormal() { return Time::settings().scale == 1 && Time::settings().captureRate == 0; }

    Camera& camera = addCamera(kTeal);
    ScreenRecorder& recorder = camera.object().add<ScreenRecorder>();
    ScreenCapture& capture = camera.object().add<ScreenCapture>();
    Component& caller = create().add<Component>();
    Reply<ScreenRecorder::Textures, Bytes> result;
    std::vector<std::string> log;
    // Declared last and so destroyed first, before the log that the callbacks bound to it write
    // to.
    Lifetime scope;
};

TEST_F(Capturing, EveryRecordingHasThirtyFramesAtEitherFrameRate) {
    // Returns to 60 at the end, to show that the recording at 30 left nothing behind.
    for (const int rate : {60, 30, 60}) {
        Time::settings().targetFrameRate = rate;
        log.clear();
        const long began = Time::frame();
        const Task task = record();
        step();
        EXPECT_FLOAT_EQ(Time::delta(), 1.F / rate);
        // A second recording is refused while one runs: its task is over at once.
        EXPECT_FALSE(caller.start(recorder.Record({}, {}, {}, {})).running());
        ASSERT_TRUE(stepUntil([&] { return !task.running(); }));

        const auto& [textures, gif] = result.values();
        EXPECT_EQ(textures.size(), 30U);
        EXPECT_EQ(Testing::framesOfGif(gif), 30);
        const Bitmap first = Bitmap::decode(gif).value();
        EXPECT_EQ(first.width(), 303);
        // Pixel 302 is the last of 303, so the picture is filled to its corner.
        EXPECT_TRUE(Testing::looksLike(first.at(302, 302), kTeal));
        EXPECT_EQ(log.front(), "take 0/30");
        EXPECT_THAT(log, testing::IsSupersetOf({"take 30/30", "encode 0/30", "encode 30/30"}));
        // Six seconds of taking and four frames for encoding each picture: 360 + 120 = 480 frames
        // at a rate of 60, 180 + 120 = 300 at 30.
        EXPECT_NEAR(Time::frame() - began, 6 * rate + 4 * 30, 4);
        EXPECT_TRUE(timeIsNormal());
    }
}

TEST_F(Capturing, AnInterruptedRecordingEndsAndLeavesTimeNormal) {
    // At 60 frames a second the taking lasts 360 frames, so 380 falls into the encoding.
    for (const int frames : {20, 380}) { // While taking, and while encoding.
        for (const bool byCaller : {false, true}) {
            const Task task = record();
            step(frames);
            byCaller ? task.stop() : recorder.setEnabled(false);
            step(2);
            // An interrupted recording must not hand over a partial result.
            EXPECT_FALSE(task.running() || recorder.recording || result);
            EXPECT_TRUE(timeIsNormal());
            recorder.setEnabled(true);
        }
    }
    const Task task = record();
    step(20);
    EXPECT_TRUE(task.running());
    // The task belongs to the caller, which lives on, yet it must end along with the recorder's
    // object.
    camera.object().destroy();
    step(3);
    EXPECT_FALSE(task.running());
    EXPECT_TRUE(timeIsNormal());
}

TEST_F(Capturing, AStillServesOneRequestAndNeverLeavesItWaiting) {
    const Reply<TexturePtr> part, dropped, late, whole;
    // The width of 40.9 is cut to 40, not rounded.
    capture.Take({10, 10, 40.9F, 30}, part);
    // The first request is still waiting, so this one is ignored and its reply stays unset.
    capture.Take(dropped);
    step();
    EXPECT_EQ((*part)->width(), 40);
    EXPECT_FALSE(dropped);

    camera.setEnabled(false);
    capture.Take(late);
    step(35);
    // Without a camera the request is answered with a null picture, which differs from a reply
    // that was never set.
    EXPECT_TRUE(late.is(nullptr));

    camera.setEnabled(true);
    capture.Take(whole);
    step();
    EXPECT_EQ((*whole)->height(), 900);
    EXPECT_TRUE(Testing::looksLike((*whole)->bitmap().at(505, 899), kTeal));
}

using CapturingThreads = Capturing;

TEST_F(CapturingThreads, TheFullScreenRecorderWritesItsFile) {
    const Testing::TempFolder folder;
    // The recorder writes to the working directory, so that is moved to an empty folder where
    // whatever appears must be its file.
    current_path(folder.path());
    auto& whole = camera.object().add<Capture2GIF>();
    whole.fps = 4;
    whole.captureTime = 1;
    whole.capture = true;
    ASSERT_TRUE(stepUntil([&] { return !is_empty(folder.path()); }));

    const Path file = std::filesystem::directory_iterator(folder.path())->path();
    EXPECT_THAT(file.filename().string(), testing::MatchesRegex("[0-9]{8}-[0-9]{6}\\.gif"));
    // One second at 4 frames a second, with leeway for the first and the last: 4 to 6 are
    // accepted.
    EXPECT_NEAR(Testing::framesOfGif(Files::read(file)), 5, 1);
    EXPECT_TRUE(timeIsNormal());
}

using PhotoAlbums = Testing::EngineTest;

TEST_F(PhotoAlbums, OnlyPngAndGifAreStored) {
    using enum PhotoAlbum::ImageFormat;
    // An empty name means that nothing may be stored. A lone "G" is too short to be known as a
    // GIF, and empty content is UNKNOWN too.
    const std::tuple<std::string, PhotoAlbum::ImageFormat, std::string> cases[] = {
        {"\x89PNG", PNG, "a.png"},      {"GIF89a", GIF, "a.gif"}, {"BM", BMP, ""},
        {"\xFF\xD8\xFF\xE1", JPEG, ""}, {"G", UNKNOWN, ""},       {"", UNKNOWN, ""}};
    for (const auto& [content, format, name] : cases) {
        const Testing::TempFolder root;
        EXPECT_EQ(PhotoAlbum::formatOf(asBytes(content)), format);
        PhotoAlbum::SaveImageInApp(asBytes(content), "a", root / "deep/er/");
        // is_empty throws for a folder that does not exist, so "deep/er" must be created even when
        // the picture is turned down.
        EXPECT_TRUE(name.empty() ? is_empty(root / "deep/er")
                                 : Files::readText(root / "deep/er" / name) == content);
    }
}

TEST_F(PhotoAlbums, AGalleryThatCannotBeWrittenIsReported) {
    const auto save = [] { PhotoAlbum::SaveImage(asBytes("GIF89a"), "", ""); };
    const Path gallery = Application::dataFolder() / "gallery";
    // A file of that name keeps the gallery folder from being created, until it is removed below.
    Files::replace(gallery, "in the way");
    EXPECT_FALSE(PhotoAlbum::stored(save));
    remove(gallery);
    EXPECT_TRUE(PhotoAlbum::stored(save));
    EXPECT_EQ(Files::readText(gallery / (PhotoAlbum::stamp() + ".gif")), "GIF89a");
}

} // namespace
