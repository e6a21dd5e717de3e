/*
 * Stores photos in one folder per creature, each as a full image and a thumbnail that share a
 * stamp. The thumbnails are what is counted and listed, and the photo's path is derived from them.
 * Saving puts the same photo into several folders under one stamp, and takes back what it added if
 * a write fails.
 */
#include "home/photo/album.h"

#include "data/const.h"
#include "engine/core/application.h"
#include "media/photo_album.h"

#include <algorithm>

namespace Kavo::Pomu::App::Album {

using Engine::ByteView;
using Engine::Path;

namespace {

constexpr std::string_view kThumbnailEnding = "t.png";

/// The files that count towards the limit, by name. A hidden one is a write that was cut short.
std::vector<Path> thumbnails(int creatureId) {
    std::vector<Path> files;
    std::error_code missing;
    // With the error code, a folder that does not exist yet gives an empty list instead of an
    // exception.
    for (const auto& entry : std::filesystem::directory_iterator(folder(creatureId), missing)) {
        const std::string name = entry.path().filename();
        if (entry.is_regular_file() && !name.starts_with('.') && name.find("t.") != std::string::npos)
            files.push_back(entry.path());
    }
    // Directory order is unspecified, so sorting gives a stable order by name.
    std::ranges::sort(files);
    return files;
}

// Equal bytes do not count as another, so saving the same photo again can reuse its stamp. Both
// extensions are tested because a .png and a .gif of one stamp would share a thumbnail.
bool holdsAnother(const Path& folder, const std::string& stamp, ByteView photo) {
    return std::ranges::any_of(std::array{".png", ".gif"}, [&](const char* extension) {
        const Path file = folder / (stamp + extension);
        return exists(file) && !std::ranges::equal(Engine::Files::read(file), photo);
    });
}

// Tries offsets 0, 1, 2 and so on until no folder objects: if one of two holds a different photo
// at 0, both use 1.
std::string freeStamp(const std::vector<Path>& folders, ByteView photo) {
    for (int seconds = 0;; ++seconds) {
        std::string stamp = PhotoAlbum::stamp(seconds);
        if (std::ranges::none_of(folders, [&](const Path& each) { return holdsAnother(each, stamp, photo); }))
            return stamp;
    }
}

} // namespace

Path folder(int creatureId) {
    return Engine::Application::dataFolder() / std::to_string(creatureId);
}

// Both 12.png and 12.gif give 12t.png.
Path thumbnailOf(const Path& photo) {
    return photo.parent_path() / (photo.stem() += kThumbnailEnding);
}

bool hasSpace(int creatureId) {
    return thumbnails(creatureId).size() < Const::ALBUM_LIMIT_EVERY_CHARACTER;
}

std::vector<Photo> list(int creatureId) {
    std::vector<Photo> photos;
    for (const Path& thumbnail : thumbnails(creatureId)) {
        const std::string path = thumbnail;
        if (!path.ends_with(kThumbnailEnding) || photos.size() == Const::ALBUM_LIMIT_EVERY_CHARACTER)
            continue;
        // From 12t.png this leaves 12; the photo is 12.gif if that exists, otherwise 12.png.
        const std::string stem = path.substr(0, path.size() - kThumbnailEnding.size());
        photos.push_back({stem + (std::filesystem::exists(stem + ".gif") ? ".gif" : ".png"), thumbnail});
    }
    return photos;
}

// Entries equal to kNoCreature are dropped, and with none left nothing is written. The limit is
// not tested here; that is what hasSpace is for.
void save(const std::vector<int>& creatureIds, ByteView photo, ByteView thumbnail) {
    std::vector<Path> folders;
    for (const int id : creatureIds)
        if (id != kNoCreature)
            folders.push_back(folder(id));
    const std::string stamp = freeStamp(folders, photo);

    std::vector<Path> added;
    try {
        for (const Path& each : folders) {
            // Noted before the write, so a half-finished file is undone too. One that already
            // existed is not noted, and so survives a failure.
            if (const Path file = each / (stamp + PhotoAlbum::extensionOf(photo)); !exists(file))
                added.push_back(file);
            // The thumbnail comes last, so that a kill never leaves one without its photo.
            PhotoAlbum::SaveImageInApp(photo, stamp, each);
            PhotoAlbum::SaveImageInApp(thumbnail, stamp + "t", each);
        }
    } catch (const std::filesystem::filesystem_error&) {
        // The error code keeps a failed removal from replacing the exception that is passed on
        // below.
        std::error_code neverWritten;
        for (const Path& file : added) {
            std::filesystem::remove(thumbnailOf(file), neverWritten);
            std::filesystem::remove(file, neverWritten);
        }
        throw;
    }
}

void remove(const Path& photo) {
    // The thumbnail goes first: if the second removal fails, the photo is merely unlisted, and no
    // thumbnail points to a missing file.
    std::filesystem::remove(thumbnailOf(photo));
    std::filesystem::remove(photo);
}

} // namespace Kavo::Pomu::App::Album
