/*
 * Turns the raw entries of an unpacked archive into typed assets. The type picks a file extension,
 * the name plus that extension picks the entry, and `decode` parses it into a family headed by the
 * asset itself. `load` does this on the spot at each call, while `loadAsync` does it in a
 * background job and remembers the job. The entries are immutable and shared, so a job can outlast
 * its bundle.
 */
#include "engine/assets/bundle.h"

#include "engine/core/log.h"
#include "engine/core/text.h"

namespace Engine {
namespace {

struct Kind {
    std::string_view name;
    const char* extension;
};

/// In the order of AssetType.
constexpr std::array<Kind, 5> kKinds{{{"Model", ".glb"},
                                      {"Sprite", ".png"},
                                      {"Document", ".json"},
                                      {"Manifest", ".json"},
                                      {"Scene", ".scene.glb"}}};

const Kind& kindOf(AssetType type) {
    return kKinds.at(static_cast<std::size_t>(type));
}

Json readDocument(std::string_view text) {
    auto document = parseJson(text);
    if (!document)
        throw std::runtime_error("not JSON");
    // Without the move, `*document` is an lvalue and the whole tree would be copied.
    return std::move(*document);
}

// A throw in here costs the whole family, picture included, since `decode` catches it and returns
// nothing.
AssetFamily readSheet(const BundleEntries& entries, const std::string& name, std::string_view picture) {
    const TexturePtr texture = Texture::decode(asBytes(picture));
    if (!texture)
        throw std::runtime_error("not a picture");
    AssetFamily family{{name, Sprite::create(texture)}};

    const auto parts = entries.find(name + ".sprites.json");
    if (parts == entries.end())
        return family;
    const Vec2 size(texture->width(), texture->height());
    const Json rectangles = readDocument(parts->second);
    for (const auto& [part, numbers] : rectangles.items()) {
        const auto [left, top, width, height] = numbers.get<std::array<float, 4>>();
        if (left < 0 || top < 0 || width < 1 || height < 1 || left + width > size.x || top + height > size.y)
            throw std::runtime_error("a sprite lies outside its sheet");
        // The listing measures from the top of the sheet, the sprite from the bottom: in a sheet
        // 64 high, top 0 and height 16 give a lower edge of 48.
        family.push_back({part, Sprite::create(texture, {left, size.y - top - height, width, height})});
    }
    return family;
}

AssetFamily decode(const BundleEntries& entries, const std::string& name, AssetType type) {
    // Document and Manifest share an extension, so one entry can be loaded as either. A missing
    // entry gives an empty family without a log line.
    const auto entry = entries.find(name + kindOf(type).extension);
    if (entry == entries.end())
        return {};
    const std::string& bytes = entry->second;
    try {
        switch (type) {
        case AssetType::Model: return {{name, Model::parse(asBytes(bytes), name)}};
        case AssetType::Sprite: return readSheet(entries, name, bytes);
        case AssetType::Document: return {{name, std::make_shared<const Json>(readDocument(bytes))}};
        case AssetType::Manifest:
            return {{name, std::make_shared<const BundleManifest>(readDocument(bytes))}};
        case AssetType::Scene:
            return {{name,
                     std::make_shared<const BundledScene>(BundledScene{Model::parse(asBytes(bytes), name)})}};
        }
    } catch (const std::exception& failure) {
        Log::error(fmt::format("The asset {} is damaged: {}", entry->first, failure.what()));
    }
    return {};
}

} // namespace

std::string_view nameOf(AssetType type) {
    return kindOf(type).name;
}

BundlePtr Bundle::open(std::string_view file) {
    auto entries = unpackBundle(file);
    return entries ? std::make_shared<Bundle>(std::move(*entries)) : nullptr;
}

BundlePtr Bundle::openFile(const Path& file) {
    try {
        return open(Files::readText(file));
    } catch (const std::filesystem::filesystem_error&) {
        return nullptr;
    }
}

Bundle::Bundle(BundleEntries entries) : _entries(std::make_shared<const BundleEntries>(std::move(entries))) {}

AssetFamily Bundle::load(const std::string& name, AssetType type) const {
    return decode(*_entries, name, type);
}

std::shared_ptr<const AssetRequest> Bundle::loadAsync(const std::string& name, AssetType type) {
    // The slot is null for a new name and type. A finished job stays in it, so a damaged asset is
    // not tried again here. The map has no lock: calls must not overlap.
    auto& request = _requests[{name, type}];
    if (!request)
        request = std::make_shared<AssetRequest>(
            [entries = _entries, name, type] { return decode(*entries, name, type); });
    return request;
}

} // namespace Engine
