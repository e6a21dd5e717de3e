/*
 * Finds pictures and models in one folder by path without extension, and keeps them in a cache so
 * that repeated requests share one object. Each lookup goes through cached, which loads on a miss;
 * the loaders read through bytes, which asks locate for a path inside the folder. Missing files
 * give null or nothing without a message, while damaged ones are also logged. The cache holds
 * shared pointers, so entries stay until releaseUnused or setFolder drops them.
 */
#include "engine/assets/resources.h"

#include "engine/core/application.h"
#include "engine/core/log.h"

#include <map>
#include <sstream>

namespace Engine::Resources {
namespace {

/// A larger picture, in square design units, is a backdrop: never enlarged, and dear to draw and to keep.
constexpr float kLargestDoubled = 500 * 500;

struct Cache {
    Path folder = Application::builtFolder() / "resources";
    std::map<std::string, SpritePtr> sprites;
    std::map<std::string, ModelPtr> models;
};

// Made on first use, so the built folder is not asked for before then.
Cache& cache() {
    static Cache instance;
    return instance;
}

template <class Pointer, class Load>
Pointer cached(std::map<std::string, Pointer>& entries, const std::string& key, Load load) {
    // A failed load leaves a null entry, which counts as a miss, so the next request tries again.
    // The reference stays good even if loading adds other entries, as a map does not move its
    // elements.
    Pointer& entry = entries[key];
    if (!entry)
        entry = load();
    return entry;
}

SpriteBorder sliceOf(std::string_view svg) {
    constexpr std::string_view kAttribute = "data-slice=\"";
    SpriteBorder border;
    if (const std::size_t at = svg.find(kAttribute); at != svg.npos) {
        // Reads up to four numbers divided by spaces, and the closing quote ends them: "8 4" sets
        // left and top and leaves the others at 0. The cut to 64 characters avoids copying the
        // rest of the picture.
        std::istringstream numbers(std::string(svg.substr(at + kAttribute.size(), 64)));
        numbers >> border.left >> border.top >> border.right >> border.bottom;
    }
    return border;
}

SpritePtr fromSvg(ByteView svg) {
    const Vec2 size = Bitmap::svgSize(svg);
    // A picture of 500 by 500 is still doubled; one of 501 by 500 is not.
    const float density = size.x * size.y > kLargestDoubled ? 1 : 2;
    // The function owns a copy of the file, so it does not need the caller's bytes to last.
    const SpritePtr sprite = Sprite::create(Texture::from(
        [file = Bytes(svg.begin(), svg.end()), density] { return Bitmap::fromSvg(file, density); }));
    if (!sprite)
        return nullptr;
    sprite->density = density;
    sprite->border = sliceOf(asText(svg));
    return sprite;
}

SpritePtr reported(SpritePtr sprite, const std::string& what) {
    if (!sprite)
        Log::error("The picture " + what + " is damaged");
    return sprite;
}

} // namespace

const Path& folder() {
    return cache().folder;
}

void setFolder(Path folder) {
    // Replaces the whole cache, since the old entries are keyed by paths relative to the former
    // folder. Objects in use elsewhere live on.
    cache() = {std::move(folder)};
}

SpritePtr sprite(const std::string& path) {
    return cached(cache().sprites, path, [&]() -> SpritePtr {
        // The first file found decides, in the order svg, png, jpg: a damaged one gives null
        // without trying the next.
        if (const auto svg = bytes(path + ".svg"))
            return reported(fromSvg(*svg), path);
        for (const char* extension : {".png", ".jpg"}) {
            if (const auto file = bytes(path + extension))
                return reported(Sprite::create(Texture::decode(*file)), path);
        }
        return nullptr;
    });
}

SpritePtr spriteFromSvg(const std::string& svg) {
    // The text itself is the key, so equal text gives the same sprite. The log gets only its first
    // 80 characters.
    return cached(cache().sprites, svg, [&] { return reported(fromSvg(asBytes(svg)), svg.substr(0, 80)); });
}

ModelPtr model(const std::string& path) {
    return cached(cache().models, path, [&]() -> ModelPtr {
        try {
            const auto file = bytes(path + ".glb");
            // The model is named after the last part of the path: "enemies/slime" becomes "slime".
            return file ? Model::parse(*file, Path(path).filename()) : nullptr;
        } catch (const ModelError& error) {
            Log::error(error.what());
            return nullptr;
        }
    });
}

std::optional<Path> locate(const std::string& file) {
    // A path may come from a downloaded model.
    const Path relative = Path(file).lexically_normal();
    std::error_code error;
    // Normalizing leaves ".." only at the front of a relative path, so looking at the first part
    // is enough: "a/../b" becomes "b" and passes, "a/../../b" becomes "../b" and is refused.
    if (relative.empty() || relative.is_absolute() || *relative.begin() == ".." ||
        !is_regular_file(folder() / relative, error))
        return std::nullopt;
    return folder() / relative;
}

std::optional<Bytes> bytes(const std::string& file) {
    try {
        if (const auto path = locate(file))
            return Files::read(*path);
    } catch (const std::filesystem::filesystem_error& error) {
        Log::error(error.what());
    }
    return std::nullopt;
}

void releaseUnused() {
    // A count of 1 is the cache's own pointer. Null entries from failed loads count 0 and go too.
    const auto unused = [](const auto& entry) { return entry.second.use_count() <= 1; };
    std::erase_if(cache().sprites, unused);
    std::erase_if(cache().models, unused);
}

} // namespace Engine::Resources
