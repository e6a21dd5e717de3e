/*
 * Plays through the album tab of the creature book with real files on disk, from the thumbnails to
 * saving, sharing, posting and deleting. Each test first fills the album folder, then presses its
 * way through the screens and compares what is shown with what is left in the folders. Pictures
 * are plain red or blue, so a single letter tells which file a slot or the large view is showing.
 * The tests cover sound photos, damaged ones, and an album with no room left.
 */
#include "device/services.h"
#include "engine/core/text.h"
#include "media/gif/gif_encoder.h"
#include "screens/book/chara_profile_item.h"
#include "tests/journeys/book_journey.h"

#include <set>
#include <sstream>

using namespace Engine;
using Kavo::Pomu::App::Home::Cpnt::CharaProfileItemCpn;
using testing::ElementsAre;

namespace {

constexpr Pixel kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255};

/// A red frame, then a blue one.
std::string blinkingGif() {
    // Five frames a second keep each colour up for 200 ms, and a repeat of 0 makes the clip loop
    // without end.
    std::ostringstream bytes;
    Kavo::Common::GIF::GIFEncoder encoder(bytes);
    encoder.repeat = 0;
    encoder.setFPS(5);
    encoder.Start();
    for (const Pixel color : {kRed, kBlue}) {
        Kavo::Common::GIF::GIFImage frame(64, 64);
        std::ranges::fill(frame.Pixels(), color);
        encoder.AddFrame(frame);
    }
    encoder.Finish();
    return bytes.str();
}

std::string png(Pixel color) {
    return std::string(asText(Bitmap(36, 64, color).encodePng()));
}

// With the error code, a folder that does not exist gives an empty set instead of an exception.
std::set<std::string> filesIn(const Path& folder) {
    std::set<std::string> names;
    std::error_code missing;
    for (const auto& entry : std::filesystem::directory_iterator(folder, missing))
        names.insert(entry.path().filename());
    return names;
}

class BookAlbum : public Testing::BookJourney {
protected:
    // The name may lead into a folder of its own, as 4.png/inside does further down.
    void put(const std::string& name, const std::string& content) { Files::replace(album / name, content); }

    /// Opens the tab, and gives a letter for each slot: r or b for the colour of its picture, or else a dot.
    std::string thumbnails() {
        play("press Album\nrun 40");
        std::string letters;
        // One pixel is enough, because the thumbnails are of one colour; whatever has a sprite and
        // is not pure red counts as blue.
        for (const auto& image : control("Album").getInParents<CharaProfileItemCpn>()->_imgPhoto)
            letters += !image->sprite ? '.' : image->sprite->texture->bitmap().at(0, 0) == kRed ? 'r' : 'b';
        return letters;
    }

    /// The same, for the middle of the photo in front.
    char colourShown() {
        const Pixel pixel = game().shot().at(253, 330);
        // Neither photo colour has any green, so more than 40 of it means that something else is
        // in front. The loose limits allow for scaling and for the clip's palette.
        return pixel.g > 40 ? '.' : pixel.r > 200 ? 'r' : pixel.b > 200 ? 'b' : '.';
    }

    Path album = options.dataFolder / std::to_string(kPomi);
    Path gallery = options.dataFolder / "gallery";
};

// Photo 1 is a clip whose thumbnail is blue although its first frame is red, so a b in the first
// slot can only come from 1t.png.
TEST_F(BookAlbum, ShowsSavesSharesPostsAndDeletesBothKindsOfPhoto) {
    arriveOnPlatform(meetCreatures);
    put("1.gif", blinkingGif());
    put("1t.png", png(kBlue));
    put("2.png", png(kRed));
    put("2t.png", png(kRed));
    openProfile(0, "Pomi");
    EXPECT_EQ(thumbnails(), "br..........");

    play("press Photo1\nrun 30");
    EXPECT_EQ(colourShown(), 'r');
    play("press Save\nsee Saved to your gallery\npress Share\npress Timeline\nsee Posted to your "
         "timeline\npress OK");
    play("press Post\npress OK\npress Close\npress Photo0");
    // Seeing red again after blue shows that the clip not only moves but starts over. The game
    // runs 5 frames between looks.
    for (const char colour : {'r', 'b', 'r'})
        game().waitUntil([&] { return game().run(5), colourShown() == colour; }, "the clip's next frame");

    // The day's reward has been had, so there is no second notice.
    play("press Save\nsee Saved to your gallery\npress Share\npress Timeline\npress Post\nsee add it to your "
         "post");
    play("press OK\npress Delete\npress Keep\nrun 30");
    // The clip has to return once the question is answered with Keep.
    EXPECT_NE(colourShown(), '.') << "the clip is back";
    EXPECT_EQ(server().platformPosts().size(), 2);
    EXPECT_EQ(filesIn(gallery).size(), 4);
    const auto post = testing::HasSubstr("/intent/tweet?hashtags=");
    // Each post opens the picture's file and then the page for writing it, the still before the
    // clip.
    EXPECT_THAT(Device::services().opener->opened(),
                ElementsAre(testing::EndsWith("2.png"), post, testing::EndsWith("1.gif"), post));

    // Going back from the question must delete nothing, so both photos and both thumbnails are
    // still there.
    play("press Delete\nsee Delete this photo\nrun 30\nback\nrun 30");
    EXPECT_EQ(filesIn(album).size(), 4);
    play("press Delete\nsee Delete this photo\npress Delete\nsee Photo deleted");
    // A photo and its thumbnail go together.
    EXPECT_THAT(filesIn(album), ElementsAre("2.png", "2t.png"));
    // The remaining photo moves up from the second slot into the first.
    EXPECT_EQ(thumbnails(), "r...........");
    EXPECT_EQ(colourShown(), '.') << "the web view has gone";

    // Three pages on, the same view serves another creature.
    play("press Next\npress Next\npress Next");
    // The other creature's album is empty, so neither thumbnails nor buttons may be left over from
    // the first.
    expectAloneOnBook("Dozy");
    EXPECT_EQ(thumbnails(), "............");
    EXPECT_FALSE(game().find("Photo0"));
}

TEST_F(BookAlbum, CopesWithDamagedFilesAndClaimsNoFalseSuccess) {
    arriveOnPlatform(meetCreatures);
    put("1.png", "no picture");
    put("1t.png", "nor this");
    put("2t.png", png(kBlue));
    put("3.gif", blinkingGif().substr(0, 20));
    put("3t.png", png(kBlue));
    put("4.png", png(kRed));
    put("4t.png", png(kRed));
    put("list.txt", "a stray file");
    openProfile(0, "Pomi");
    // Photo 1 has an unreadable thumbnail, photo 2 has nothing but one, and photo 3 is a clip cut
    // off after 20 bytes. Each still gets a slot, while the stray text file gets none.
    EXPECT_EQ(thumbnails(), ".bbr........");

    // A post earns its reward; that of a later one, which fails, is not announced again.
    play("press Photo3\npress Timeline\nsee Posted to your timeline\npress OK");
    // From here on the server answers timeline posts with an error, so the notice seen a moment
    // ago must not come up again.
    spoil("/vesk/timeline/", {.httpStatus = 500});
    play("press Timeline\npress Cancel\nrun 40");
    EXPECT_FALSE(game().shows("Posted to your timeline"));

    // The gallery's path is now a plain file, so nothing can be saved into it.
    Files::replace(gallery, "a file in the folder's place");
    play("press Save\nrun 30");
    EXPECT_FALSE(game().shows("Saved to your gallery"));
    play("press OK");

    // A folder with something in it cannot be removed as a photo is.
    std::filesystem::remove(album / "4.png");
    // A file inside makes the folder impossible to remove, and the deletion has to be reported as
    // failed.
    put("4.png/inside", "");
    play("press Delete\nsee Delete this photo\npress Delete\nsee couldn't be deleted");
    EXPECT_FALSE(game().shows("Photo deleted"));
    play("press OK\npress Close");
    // Both leftovers of photo 4 are cleared away by hand, so that the loop finds just the three
    // damaged photos.
    std::filesystem::remove_all(album / "4.png");
    std::filesystem::remove(album / "4t.png");

    // Always the first slot, since each deletion moves the next photo up. Saving is tried on
    // photos 1 and 2, whose picture is damaged or absent, but not on the cut clip.
    for (int photo = 1; photo <= 3; ++photo) {
        play("press Album\nrun 5\npress Photo0");
        if (photo < 3)
            play("press Save\nsee damaged or has gone missing\npress OK");
        play("press Delete\nsee Delete this photo\npress Delete\nsee Photo deleted");
    }
    EXPECT_EQ(thumbnails(), "............");
    // Deleting photos leaves a file that belongs to none of them alone.
    EXPECT_THAT(filesIn(album), ElementsAre("list.txt"));
}

TEST_F(BookAlbum, MakesRoomWhenPhotoModeFindsItFull) {
    arriveAsGuest();
    // Numbers 10 to 21 make twelve photos, one for each slot.
    for (int no = 10; no < 22; ++no) {
        put(fmt::format("{}.png", no), png(kRed));
        put(fmt::format("{}t.png", no), png(kRed));
    }
    play("press Menu\npress Camera\npress Ring0\nsee album is full\npress Yes");
    expectAloneOnBook("Pomi");
    EXPECT_FALSE(game().find("Next")) << "there is no other profile";
    EXPECT_EQ(thumbnails(), "rrrrrrrrrrrr");

    // The last slot, so that the gap opens at the end and no other photo has to move.
    play("press Photo11\nsee Delete");
    EXPECT_FALSE(game().shows("Timeline")) << "a guest has none";
    play("press Delete\nsee Delete this photo\npress Delete\nsee Photo deleted");
    EXPECT_EQ(thumbnails(), "rrrrrrrrrrr.");
    play("press Close\nsee 01/02\npress Close");
    settleAtHome();
    // One deletion must be enough for the camera to take a picture again.
    play("press Menu\npress Camera\npress Ring0\npress Shutter\nsee Nice shot");
}

} // namespace
