#include "common/store/data.h"
#include "data/pomu_data.h"
#include "device/services.h"
#include "engine/animation/animator.h"
#include "engine/core/text.h"
#include "engine/core/time.h"
#include "engine/render/drawable.h"
#include "home/photo/album.h"
#include "scenes/catalog.h"
#include "shell/assets/asset_bundle_manager.h"
#include "tests/journeys/journey.h"
#include "tests/support/gif_file.h"
#include "tests/support/movie_file.h"

#include <gmock/gmock.h>

#include <atomic>

using namespace Engine;
using namespace Kavo::Pomu::App;

namespace {

constexpr int kPomi = 100010001, kLopple = 100020001;
// Two of these differ by 420 summed over the channels, far beyond the 40 that alike allows.
constexpr Pixel kRed{230, 20, 20, 255}, kGreen{20, 230, 20, 255}, kBlue{20, 20, 230, 255};

// Alpha is ignored. The tolerance leaves room for the small shifts of colour that a film brings.
bool alike(Pixel a, Pixel b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) < 40;
}

Bitmap pictureIn(const Path& file) {
    return Bitmap::decode(Files::read(file)).value();
}

class Photos : public Testing::Journey {
protected:
    static void withPomiAndLopple(Standins::Player& player) {
        // Motion 404 brings both creatures, so a photo of position 0 goes into both albums.
        player.dome.motions[0] = 404;
        player.book[kLopple] = player.book[kPomi];
    }

    static void fillAlbum(int creature, std::size_t photos) {
        while (Album::list(creature).size() < photos) {
            // Each picture is one pixel taller than the last, 8 by 8, then 8 by 9, so no two are
            // alike.
            const Bytes png = Bitmap(8, 8 + static_cast<int>(Album::list(creature).size())).encodePng();
            Album::save({creature}, png, png);
        }
    }

    /// A camera that sees `corner` in the top left quarter of `ground`.
    std::string filmOf(const std::string& name, Pixel ground, Pixel corner) {
        // The same view serves for each frame, so the moment at which a test looks does not
        // matter.
        Bitmap view(120, 160, ground);
        view.paste(Bitmap(60, 80, corner), 0, 0);
        Testing::writeMovie(folder / name, 5, [&](int) { return view; });
        return folder / name;
    }

    void awaitControl(const std::string& name) {
        game().waitUntil([&] { return game().find(name).has_value(); }, name);
    }

    static const std::vector<std::string>& opened() { return Device::services().opener->opened(); }
};

TEST_F(Photos, AreTakenKeptAndSharedUntilTheAlbumIsFull) {
    arriveOnPlatform(withPomiAndLopple);
    fillAlbum(kLopple, 10);
    play("press Menu\npress Camera\npress Ring1\nsee Nobody is playing\npress Ring0");
    awaitControl("Shutter");
    EXPECT_FALSE(game().find("AR"));

    // Taken before the shutter is pressed, as the photo must match it at a bare point and differ
    // from it where a control was.
    const Bitmap screen = game().shot();
    play("press Shutter\npress Save\nsee Saved to the album\npress Share\nrun 150");
    const Album::Photo still = Album::list(kPomi).at(0);
    const Bitmap photo = pictureIn(still.file);
    EXPECT_EQ(photo.at(10, 300), screen.at(10, 300));
    EXPECT_FALSE(alike(photo.at(20, 800), screen.at(20, 800))) << "the controls are in the photo";
    EXPECT_EQ(pictureIn(still.thumbnail).height(), 113);
    EXPECT_EQ(Files::read(opened().at(0)), Files::read(still.file));

    play("press Timeline\nsee Posted to your timeline\npress OK\npress Post\npress OK\nrun 30");
    EXPECT_EQ(server().platformPosts().size(), 1U);
    EXPECT_THAT(opened().back(), testing::HasSubstr("/intent/tweet?hashtags="));
    EXPECT_FALSE(is_empty(options.dataFolder / "gallery"));

    play("back");
    awaitControl("Shutter");
    // The drag switches the shutter from stills to clips.
    play("drag 200 750 280 750\npress Shutter\nsee Making your clip\npress Save\nsee album is now full");
    EXPECT_EQ(Testing::framesOfGif(Files::read(Album::list(kPomi).at(1).file)), 30);
    // Ten from fillAlbum, the still and the clip: this is the album that is full, while Pomi's
    // holds two.
    EXPECT_EQ(Album::list(kLopple).size(), 12U);
    EXPECT_EQ(Time::settings().scale, 1);

    // The camera closes by itself, and the ring leads to the book, from which photo mode goes on.
    play("press Close\npress Ring0\nsee album is full\npress Yes");
    awaitControl("Likes");
    play("press Close\nrun 60\npress Close\npress Ring0\nsee album is full\npress Yes");
    awaitControl("Likes");
    play("press Close\nrun 60\npress Close");
    awaitControl("Ring0");
    // Ring0 without Menu means that photo mode is still on.
    EXPECT_FALSE(game().find("Menu"));
    play("back\nrun 30");
    EXPECT_TRUE(game().find("Menu"));
}

TEST_F(Photos, FailuresAreToldAndKeepTheShot) {
    arriveOnPlatform();
    const Path obstacle = Album::folder(kPomi);
    // A plain file where the album's folder belongs makes the save fail until it is removed.
    Files::replace(obstacle, "");
    play("press Menu\npress Camera\npress Ring0\npress Shutter\npress Save\nsee couldn't be saved\nrun "
         "30\nback");
    remove(obstacle);
    play("press Save\nsee Saved to the album\npress Timeline\nsee Posted to your timeline\npress OK");
    EXPECT_EQ(Album::list(kPomi).size(), 1U);

    // The hook outlives this call, so it keeps its own copy of the text. A status of 0 lets a
    // request through.
    const auto fail = [this](std::string part) {
        server().setFaultHook([part](const Standins::Request& request) {
            return Standins::Fault{.httpStatus = request.path.find(part) != std::string::npos ? 500 : 0};
        });
    };
    fail("/veskgame/");
    play("press Timeline\npress OK");
    fail("/vesk/timeline/");
    play("press Timeline\npress Cancel\nrun 60");
    EXPECT_FALSE(game().shows("Posted to your timeline")) << "the older post's reward was announced";
    EXPECT_TRUE(game().find("Save"));
    EXPECT_EQ(server().platformPosts().size(), 1U);
}

TEST_F(Photos, ArShowsEachCameraUprightBehindTheCreatures) {
    game();
    // The first film is the camera that AR opens with, and Flip goes to the second.
    Device::services().cameras = Device::CameraDevice::fromSources(
        {filmOf("back.mp4", kBlue, kRed), filmOf("front.mp4", kGreen, kRed)});
    arriveAsGuest();
    play("press Menu\npress Camera\npress Ring0\npress AR\nrun 40");
    Bitmap screen = game().shot();
    EXPECT_TRUE(alike(screen.at(20, 150), kRed) && alike(screen.at(490, 150), kBlue));
    EXPECT_FALSE(alike(screen.at(260, 480), kBlue));

    const SceneObject& position = *World::find("/GameRoot/DomeRoot/Pos0");
    const Vec2 knob = game().find("Turn").value().rect.center();
    game().drag(knob, knob + Vec2(70, 0));
    play("run 3");
    EXPECT_NEAR(glm::degrees(glm::yaw(position.transform().rotation())), 88, 3);

    play("press Flip\nrun 5\npress Shutter\npress Save\nsee Saved");
    EXPECT_FALSE(game().find("Timeline")) << "offered to a guest";
    screen = pictureIn(Album::list(kPomi).at(0).file);
    // The film has its red corner on the left; the front camera must show it on the right.
    EXPECT_TRUE(alike(screen.at(20, 150), kGreen) && alike(screen.at(490, 150), kRed))
        << "not a mirror image";

    // Coming back must bring the first camera and an unturned position again.
    play("press Close\npress Back\npress Ring0\npress AR\nrun 40");
    EXPECT_TRUE(alike(game().shot().at(490, 150), kBlue));
    EXPECT_EQ(position.transform().rotation(), kNoRotation);
}

using MotionViewer = Photos;

TEST_F(MotionViewer, StepsOrbitsZoomsAndRecords) {
    game();
    Device::services().cameras = Device::CameraDevice::fromSources({filmOf("back.mp4", kBlue, kRed)});
    play("press Viewer\nuntil Viewer\nsee Id = 101");
    EXPECT_TRUE(alike(game().shot().at(20, 200), kRed));

    // Whole texts are compared, so the label with dots that shows while a row loads does not pass
    // for the finished one.
    const auto settlesOn = [this](const std::string& text) {
        game().waitUntil([&] { return std::ranges::count(game().texts(), text) > 0; }, text);
    };
    // One step left and two right end one row further on, at 102, though the presses do not wait
    // for a row to finish loading.
    play("press left\nsee ...\npress right\npress right\nsee Id = 102...");
    settlesOn("Id = 102");

    // After a failed load, the motion that was shown before is loaded afresh.
    server().setFaultHook([](const Standins::Request&) { return Standins::Fault{.httpStatus = 404}; });
    play("press right\nsee Id = 103... Error");
    // Cleared before stepping back, or loading 102 again would fail too.
    server().setFaultHook({});
    play("press left");
    settlesOn("Id = 102");
    EXPECT_TRUE(World::find("/GameRoot/base/Lopple(Clone)"));

    const Transform& camera = World::find("/GameRoot/base/MainCamera")->transform();
    // The camera circles the origin, so the length of its position is its distance.
    const float distance = glm::length(camera.position());
    play("drag 150 450 350 450\npinch 253 450 60\nrun 3");
    EXPECT_LT(camera.position().x, -1);
    EXPECT_LT(glm::length(camera.position()), distance * 0.9F);

    const Path gallery = options.dataFolder / "gallery";
    // As with the album, a file in place of the folder makes saving fail.
    Files::replace(gallery, "");
    play("press Record\nsee REC 00:00:03\nsee ENC 10/30\nsee couldn't be saved");
    remove(gallery);
    play("press Try again\nsee Saved to your gallery");
    // The folder has just been made anew, so its first entry is the clip.
    EXPECT_EQ(Testing::framesOfGif(Files::read(std::filesystem::directory_iterator(gallery)->path())), 30);

    // Leaving in the middle of a recording must set time back to its usual pace.
    play("press Record\nrun 30\nback\nuntil Title");
    EXPECT_EQ(Time::settings().captureRate, 0);
    EXPECT_EQ(Time::settings().scale, 1);
}

TEST_F(MotionViewer, ItsLoadErrorTriesAgainOrLeadsBackToTheTitle) {
    play("until Title");
    // An error on the record once the viewer is built stops the change that brought it there.
    int built = 0, failing = 2;
    // Wraps the real builder and records an error as long as failures are left to give. It refers
    // to the two counters, so they must live as long as the scene can be built.
    World::define("Viewer", [&](SceneObject& root) {
        Scenes::buildViewer(root);
        ++built;
        if (failing > 0) {
            --failing;
            AssetBundles::AssetBundleManager::RecordInvalid("broken");
        }
    });
    play("press Viewer\nsee Load Error\npress Try again");
    // Without this wait the next line could be met by the text of the first error.
    game().waitUntil([&] { return built == 2; }, "the viewer again");
    play("see Load Error\nrun 30\nback\nuntil Title");

    failing = 1;
    play("press Viewer\nsee Load Error\npress Cancel\nuntil Title");
    play("press Viewer\nuntil Viewer\nsee Id = 101");
    // Two builds that failed, one more after Cancel was tried, then the one that succeeds.
    EXPECT_EQ(built, 4);
}

TEST_F(MotionViewer, ComesNoNearerThanTheOutsideOfTheModels) {
    play("press Viewer\nuntil Viewer\nsee Id = 101");
    SceneObject& base = *World::find("/GameRoot/base");
    game().waitUntil([&] { return base.children().size() > 2; }, "the goods and the creature");
    const Transform& camera = World::find("/GameRoot/base/MainCamera")->transform();
    const float farthest = glm::length(camera.position());
    // Far more than the zoom allows, so the camera stops at its nearest.
    play("pinch 253 450 2000\nrun 3");
    ASSERT_LT(glm::length(camera.position()), 0.11F * farthest) << "all the way in";

    // The box around each part of a model, in the world.
    const auto modelAtCamera = [&]() -> std::string {
        for (const Drawable* drawable : base.getAllInChildren<Drawable>()) {
            const Drawable::Shape shape = drawable->shape(camera.rotation());
            if (!shape.mesh || !drawable->object().getInParents<Animator>())
                continue;
            // The bounds start inside out, so that the first corner sets both.
            Vec3 low(INFINITY), high(-INFINITY);
            for (int corner = 0; corner < 8; ++corner) {
                // The three bits of the number pick a side for each axis: 5 gives high x, low y,
                // high z. Corners are moved into the world before the bounds are taken, because a
                // turned model reaches its extremes at other corners.
                const Vec3 side(corner & 1, (corner >> 1) & 1, (corner >> 2) & 1);
                const Vec3 point =
                    shape.toWorld * Vec4(glm::mix(shape.mesh->low(), shape.mesh->high(), side), 1);
                low = glm::min(low, point);
                high = glm::max(high, point);
            }
            if (glm::all(glm::greaterThan(camera.position(), low)) &&
                glm::all(glm::lessThan(camera.position(), high)))
                return drawable->object().path();
        }
        return {};
    };
    std::vector<std::string> inside;
    for (const char* turn : {"drag 150 450 300 450", "drag 250 300 250 700"}) {
        // The check comes before the drag, so step 0 sees the view as it was left by the zoom or
        // by the turn before.
        for (int step = 0; step < 12; ++step, play(turn)) {
            if (const std::string model = modelAtCamera(); !model.empty())
                inside.push_back(fmt::format("{} after {} of '{}'", model, step, turn));
        }
    }
    EXPECT_THAT(inside, testing::IsEmpty());
}

TEST_F(MotionViewer, ARowWhoseModelsAreMissingShowsTheRestAndLeavesTheWayOpen) {
    play("until Title");
    // The first row lacks its goods, the second its first creature.
    IdMap<MotionMst::Param> motions = PomuData::motionDic();
    constexpr int kNoSuchModel = 999;
    // Pairs the id of a row with the field to spoil: propId for 101, charaId01 for 102.
    for (const auto& [id, change] :
         {std::pair{101, &MotionMst::Param::propId}, {102, &MotionMst::Param::charaId01}}) {
        MotionMst::Param row = motions.at(id);
        row.*change = kNoSuchModel;
        motions.set(id, row);
    }
    // The changed table must be in place before the viewer is opened.
    Kavo::Common::Data::SetStatic("MotionDic", motions);

    // Equality rules out the label of a row that is still loading or has failed.
    const auto shows = [this](const std::string& text) {
        game().waitUntil([&] { return std::ranges::count(game().texts(), text) > 0; }, text);
    };
    play("press Viewer\nuntil Viewer");
    shows("Id = 101");
    play("press right");
    shows("Id = 102");
    play("press right");
    shows("Id = 103");
    // The control on the screen and the back key must both lead out.
    play("press Back\nuntil Title");
    play("press Viewer\nuntil Viewer\nsee Id = 101\nback\nuntil Title");
}

} // namespace
