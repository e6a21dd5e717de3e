#pragma once

#include "engine/assets/model.h"
#include "engine/render/sprite.h"

#include <filesystem>

/// The files that ship with the program, by path without extension ("ui/candy"). What is loaded is cached.
/// What is missing gives an empty result; what is damaged is logged as an error too.
namespace Engine::Resources {

/// By default `resources/` in the built folder. Changing it empties the cache.
const std::filesystem::path& folder();
void setFolder(std::filesystem::path folder);

/// From an .svg, .png or .jpg. An SVG's unit is a design unit, and all but large ones are drawn at twice
/// that, to stay crisp when enlarged. Its root element may give a nine-slice border: `data-slice="left top
/// right bottom"`.
SpritePtr sprite(const std::string& path);
/// From SVG text made in code, likewise crisp and cached.
SpritePtr spriteFromSvg(const std::string& svg);
ModelPtr model(const std::string& path);

/// These two take the path with its extension, and are not cached.
std::optional<std::filesystem::path> locate(const std::string& file);
std::optional<std::vector<std::uint8_t>> bytes(const std::string& file);

/// Drops from the cache what nothing else holds.
void releaseUnused();

} // namespace Engine::Resources
