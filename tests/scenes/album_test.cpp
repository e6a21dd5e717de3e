/*
 * Saves small made-up pictures into the albums of one or more creatures and reads them back from
 * disk, covering names, the space limit, removal and a save that fails halfway. The tests write
 * through the fixture's save, then compare what Album::list returns with what really lies in the
 * folders.
 */
#include "engine/core/application.h"
#include "home/photo/album.h"
#include "media/photo_album.h"
#include "tests/support/engine_test.h"

using namespace Engine;
using namespace Kavo::Pomu::App;

namespace {

class Albums : public Testing::EngineTest {
protected:
    // A folder's name that careless replacing would change.
    Albums() { Application::setDataFolder(dataFolder / "cat.png.gif"); }

    static void save(const std::vector<int>& ids, const std::string& photo) {
        Album::save(ids, asBytes(photo), asBytes("\x89PNG thumbnail"));
    }
    static std::vector<std::string> photosOf(int id) {
        std::vector<std::string> photos;
        for (const Album::Photo& photo : Album::list(id))
            photos.push_back(Files::readText(photo.file));
        return photos;
    }
};

TEST_F(Albums, WithinOneSecondOnlyTheSamePictureReplacesItself) {
    // kNoCreature among the ids is passed over: no folder may appear for it.
    save({1, Album::kNoCreature}, "GIF a");
    // The same bytes in the same second add nothing, even with the id given twice.
    save({1, 1}, "GIF a");
    save({2, 1}, "\x89PNG b");
    save({1}, "GIF c");

    EXPECT_EQ(photosOf(1), (std::vector<std::string>{"GIF a", "\x89PNG b", "GIF c"}));
    // "GIF a" already holds the first name in album 1, so the second picture takes stamp(1) in
    // both its albums, although album 2 was empty.
    EXPECT_EQ(Album::list(2).at(0).thumbnail, Album::folder(2) / (PhotoAlbum::stamp(1) + "t.png"));
    EXPECT_FALSE(exists(Album::folder(Album::kNoCreature)));
}

TEST_F(Albums, TwelveThumbnailsFillOneUntilAPhotoIsRemoved) {
    // Neither file may count against the limit: the draft's name contains "t.png" but does not end
    // in it.
    Files::replace(Album::folder(1) / "notes.md", "");
    Files::replace(Album::folder(1) / ".20240101000000t.png.draft", "");
    for (int count = 0; count < 12; ++count) {
        EXPECT_TRUE(Album::hasSpace(1));
        // The number makes the pictures differ, so that none replaces another saved in the same
        // second.
        save({1}, "GIF" + std::to_string(count));
    }
    EXPECT_FALSE(Album::hasSpace(1));

    const Album::Photo first = Album::list(1).front();
    Album::remove(first.file);
    EXPECT_FALSE(exists(first.file) || exists(first.thumbnail));
    EXPECT_TRUE(Album::hasSpace(1));
}

TEST_F(Albums, AFailedSaveLeavesNothingInEitherAlbum) {
    // A folder with something in it stands where the thumbnail should go, so the save to album 2
    // must fail.
    create_directories(Album::folder(2) / (PhotoAlbum::stamp() + "t.png") / "in the way");
    EXPECT_THROW(save({1, 2}, "GIF a"), std::filesystem::filesystem_error);
    // Album 1 comes first in the ids, so whatever was written there has to be taken back.
    EXPECT_TRUE(is_empty(Album::folder(1)));
    // The one entry left is the folder in the way.
    EXPECT_EQ(std::ranges::distance(std::filesystem::directory_iterator(Album::folder(2))), 1);
}

} // namespace
