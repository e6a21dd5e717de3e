/*
 * Plays generated movies through the player, the camera feed, the reader and the rewarded video,
 * and reads the playing time back from the screen or the bitmap. Each picture has its own shade of
 * grey, so one pixel tells which picture is up. Time moves by steps of a sixtieth of a second and
 * the movie has ten pictures a second, so six steps make one picture. Signals are noted by name in
 * a shared list, whose order the tests compare.
 */
#include "device/services.h"
#include "device/video/camera_feed.h"
#include "device/video/video_player.h"
#include "device/video/video_reader.h"
#include "engine/assets/resources.h"
#include "engine/core/application.h"
#include "engine/core/random.h"
#include "engine/scene/world.h"
#include "engine/ui/hit_test.h"
#include "engine/ui/inspect.h"
#include "tests/support/drawing_test.h"
#include "tests/support/loudness.h"
#include "tests/support/movie_file.h"

#include <gmock/gmock.h>

#include <fstream>
#include <sys/stat.h>
#include <thread>

using namespace Device;
using namespace Engine;
using testing::ElementsAre;

namespace {

constexpr int kFrames = 30;
// The brightest picture is 29 * 8 = 232, which fits a byte and stays apart from the white corner.
constexpr int kShadePerFrame = 8;

/// A three-second movie. Its shade of grey tells which picture it is; its top left corner is white.
class VideoTest : public Testing::DrawingTest {
protected:
    VideoTest() {
        Resources::setFolder(dataFolder.path());
        Testing::writeMovie(file, kFrames, shaded);
        // A pure green background reads as (255 + 4) / 8 = 32 in frameOf, which is above kFrames
        // and so cannot be taken for a picture.
        addCamera(Color::hex(0x00FF00));
    }

    static Bitmap shaded(int frame) {
        const auto shade = static_cast<std::uint8_t>(frame * kShadePerFrame);
        Bitmap picture(90, 160, {shade, shade, shade, 255});
        picture.paste(Bitmap(32, 32, {255, 255, 255, 255}), 0, 0);
        return picture;
    }

    // Adding half a step rounds to the nearest shade, as compression may shift it a little: green
    // values from 36 to 43 all give picture 5.
    static int frameOf(Pixel pixel) { return (pixel.g + kShadePerFrame / 2) / kShadePerFrame; }

    /// Above kFrames when no movie is on the screen.
    int frameShown() { return frameOf(shot().at(250, 450)); }

    Path file = dataFolder / "movies/house.mp4";
    Lifetime scope;
    std::vector<std::string> events;
};

TEST_F(VideoTest, AMovieFollowsTheClockWithItsSoundAndCanPlayAgain) {
    AudioOutput output(AudioOutput::Kind::Loopback);
    auto& player = create().add<VideoPlayer>();
    player.movie = "movies/house";
    player.ended.connect(scope, [&] { events.emplace_back("ended"); });
    player.play();
    // 32 steps are .53 seconds, which is picture 5.
    step(32);
    EXPECT_EQ(frameShown(), 5);
    EXPECT_GT(shot().at(20, 20).r, 250);
    output.hear(4410);
    EXPECT_NEAR(Testing::loudness(output), .5, .1);

    Application::setPaused(true);
    clock->advance(60);
    // This first reading is dropped, so that sound from before the pause does not count.
    Testing::loudness(output);
    EXPECT_LT(Testing::loudness(output), .01);
    Application::setPaused(false);
    // With the 32 steps from before the pause this makes 152, or 2.53 seconds: picture 25, so the
    // pause took nothing from the movie.
    step(120);
    EXPECT_EQ(frameShown(), 25);
    EXPECT_THAT(events, ElementsAre());

    // 212 steps pass the end at three seconds; the last picture stays up.
    step(60);
    EXPECT_THAT(events, ElementsAre("ended"));
    EXPECT_EQ(frameShown(), kFrames - 1);
    player.rewind();
    player.play();
    EXPECT_EQ(frameShown(), 0);

    player.destroy();
    // With the player gone the green background shows again, and no second end is told.
    step(200);
    EXPECT_GT(frameShown(), kFrames);
    EXPECT_THAT(events, ElementsAre("ended"));
}

TEST_F(VideoTest, AMovieThatCannotBePlayedEndsAtOnce) {
    Files::replace(file, "not a movie");
    auto& player = create().add<VideoPlayer>();
    // Notes the movie's name, so the list tells that each of the two ended once, in order: the
    // file with wrong contents, then the one that does not exist.
    player.ended.connect(scope, [&] { events.push_back(player.movie); });
    for (const char* movie : {"movies/house", "missing"}) {
        player.movie = movie;
        player.play();
        step(3);
    }
    EXPECT_THAT(events, ElementsAre("movies/house", "missing"));
}

TEST_F(VideoTest, ACamerasPictureArrivesSidewaysAndMovesOnlyWhilePlaying) {
    const Path second = dataFolder / "front.mp4";
    copy_file(file, second);
    // Three cameras, the last of which has no file behind it.
    services() = Services::headless({file, second, dataFolder / "unplugged"});
    CameraFeed feed;
    // One reference is kept through every stop and change of camera below, so the feed has to go
    // on drawing into the same bitmap.
    const Bitmap& picture = feed.texture()->bitmap();
    feed.play();
    ASSERT_EQ(std::pair(feed.width(), feed.height()), std::pair(160, 90));
    // The upright movie's top left corner lands at the bottom left: the first camera's picture is
    // a quarter turn anticlockwise.
    EXPECT_GT(picture.at(5, 85).r, 250);
    // 243 steps are 4.05 seconds. The three-second movie has started again by then and is at 1.05,
    // picture 10.
    step(60 * 4 + 3);
    EXPECT_EQ(frameOf(picture.at(80, 45)), 10);
    feed.pause();
    step(30);
    EXPECT_EQ(frameOf(picture.at(80, 45)), 10);

    // The second camera is turned the other way, with its white corner at the top right. The
    // unplugged one still counts as playing but is black there, so nothing of the camera before it
    // is left.
    for (const auto& [camera, corner] : {std::pair(1, 255), {2, 0}}) {
        feed.stop();
        feed.setDeviceName(services().cameras[camera].name);
        feed.play();
        step();
        EXPECT_TRUE(feed.isPlaying());
        EXPECT_NEAR(picture.at(155, 5).r, corner, 4);
    }
}

TEST_F(VideoTest, PicturesThatDoNotTellTheirTimesOrLengthStillKeepTimeAndPlayToTheirEnd) {
    for (const auto form : {Testing::MovieForm::Bare, Testing::MovieForm::Untimed}) {
        // Written over the same file, so the same movie name finds each form in turn.
        Testing::writeMovie(file, kFrames, shaded, form);
        auto& player = create().add<VideoPlayer>();
        player.movie = "movies/house";
        player.ended.connect(scope, [&] { events.emplace_back("ended"); });
        player.play();
        step(32);
        EXPECT_EQ(frameShown(), 5) << static_cast<int>(form);
        step(120);
        EXPECT_EQ(frameShown(), 25);
        EXPECT_THAT(events, ElementsAre());
        step(60);
        EXPECT_THAT(events, ElementsAre("ended"));
        // No play() follows here: rewinding alone sets the movie going again, and ten steps are
        // .17 seconds, picture 1.
        player.rewind();
        step(10);
        EXPECT_EQ(frameShown(), 1);
        player.destroy();
        events.clear();
    }
}

TEST_F(VideoTest, ASourceThatCannotSeekGoesOnFromWhereItIs) {
    // Long and noisy, so that the reader cannot keep it whole and seek within what it has.
    constexpr int kLong = 300;
    const Path bare = dataFolder / "bare.m4v", pipe = dataFolder / "pipe";
    Testing::writeMovie(
        bare, kLong,
        [](int frame) {
            // Shades repeat every 30 pictures, so at 22.05 seconds picture 220 reads as 10. The
            // noise below has no green and lies under row 100, where the shade is read.
            Bitmap picture = shaded(frame % kFrames);
            for (int y = 130; y < 160; ++y)
                for (int x = 0; x < 90; ++x)
                    picture.at(x, y) = {static_cast<std::uint8_t>(Random::range(0, 256)), 0, 0, 255};
            return picture;
        },
        Testing::MovieForm::Bare);
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    // Opening a pipe for writing blocks until someone opens it for reading, so the feeder needs
    // its own thread and must start before the reader is made.
    const std::jthread feeder([&] { std::ofstream(pipe, std::ios::binary) << Files::readText(bare); });
    VideoReader reader(pipe);
    const auto shown = [&] { return frameOf(reader.picture(90, 160).at(45, 100)); };
    EXPECT_TRUE(reader.moveTo(.05));
    EXPECT_EQ(shown(), 0);
    EXPECT_TRUE(reader.moveTo(22.05));
    EXPECT_EQ(shown(), 10);
    // Going back is refused, and the picture reached before stays.
    EXPECT_FALSE(reader.moveTo(.5));
    EXPECT_EQ(shown(), 10);
    EXPECT_TRUE(reader.moveTo(22.15));
    EXPECT_EQ(shown(), 11);
    // Far past the thirty-second movie, so the pipe is read to its end. The reader is destroyed
    // before the feeder is joined, and a write still under way would then find the pipe without a
    // reader.
    reader.moveTo(kLong);
}

class RewardVideoTest : public VideoTest {
protected:
    RewardVideoTest() {
        // Makes a handler that takes whatever arguments a signal passes and notes only the event's
        // name.
        const auto noting = [this](const char* event) {
            return [this, event](auto...) { events.emplace_back(event); };
        };
        video.loaded.connect(scope, noting("loaded"));
        video.failedToLoad.connect(scope, noting("failed"));
        video.opened.connect(scope, noting("opened"));
        video.started.connect(scope, noting("started"));
        video.rewarded.connect(scope, noting("rewarded"));
        video.closed.connect(scope, noting("closed"));
    }

    // Loading is not finished on return, so two steps pass before the video is shown. The 62 steps
    // after that are 1.03 seconds, picture 10.
    void watchASecond() {
        video.load("unit");
        EXPECT_FALSE(video.isLoaded());
        step(2);
        video.show();
        step(62);
    }

    RewardVideo video;
};

TEST_F(RewardVideoTest, WatchedToTheEndItRewardsAndIsUsedUp) {
    watchASecond();
    EXPECT_EQ(frameShown(), 10);
    EXPECT_NE(Ui::HitTest().elementAt({250, 450}), nullptr);
    // 192 steps since it was shown pass the three seconds. The second show() comes without a load
    // and must add no events.
    step(130);
    video.show();
    step(5);
    EXPECT_THAT(events, ElementsAre("loaded", "opened", "started", "rewarded", "closed"));
    EXPECT_EQ(Ui::HitTest().elementAt({250, 450}), nullptr);
}

TEST_F(RewardVideoTest, ClosedEarlyItGivesNothing) {
    watchASecond();
    tap(Ui::operableControls().at(0).point);
    // Long enough for the rest of the movie to have run, so a reward that came in spite of closing
    // would be noted.
    step(200);
    EXPECT_THAT(events, ElementsAre("loaded", "opened", "started", "closed"));
}

TEST_F(RewardVideoTest, WhenItsScreenGoesItClosesAndTheNextCanBeShown) {
    watchASecond();
    // Destroys the screen from outside, without the close control; closed must be told all the
    // same.
    World::lasting().find("RewardVideo")->destroy();
    step(5);
    EXPECT_THAT(events, ElementsAre("loaded", "opened", "started", "closed"));
    events.clear();
    watchASecond();
    EXPECT_EQ(frameShown(), 10);
    EXPECT_THAT(events, ElementsAre("loaded", "opened", "started"));
}

TEST_F(RewardVideoTest, WithoutItsFileItFailsToLoad) {
    remove(file);
    watchASecond();
    EXPECT_THAT(events, ElementsAre("failed"));
}

} // namespace
