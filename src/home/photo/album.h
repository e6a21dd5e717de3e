#pragma once

#include "engine/core/files.h"

/// The photos that the player keeps: a folder for each creature in the data folder, and in it
/// "<stamp>.png" or "<stamp>.gif" with the thumbnail "<stamp>t.png". A photo counts by its thumbnail.
namespace Kavo::Pomu::App::Album {

/// An empty creature slot. It has no folder, and always has space.
inline constexpr int kNoCreature = -1;

struct Photo {
    Engine::Path file;
    Engine::Path thumbnail;
};

Engine::Path folder(int creatureId);
Engine::Path thumbnailOf(const Engine::Path& photo);

bool hasSpace(int creatureId);
/// Oldest first, and no more than an album holds.
std::vector<Photo> list(int creatureId);

/// Stores a PNG or a GIF for all of the creatures or, throwing `std::filesystem::filesystem_error`, for none.
/// It does not test the limit, and never replaces a different photo.
void save(const std::vector<int>& creatureIds, Engine::ByteView photo, Engine::ByteView thumbnail);
/// With its thumbnail. Throws `std::filesystem::filesystem_error`.
void remove(const Engine::Path& photo);

} // namespace Kavo::Pomu::App::Album
