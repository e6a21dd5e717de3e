#pragma once

#include "engine/assets/background_job.h"
#include "engine/assets/bundle_archive.h"
#include "engine/assets/bundle_manifest.h"
#include "engine/assets/model.h"
#include "engine/render/sprite.h"

#include <variant>

namespace Engine {

/// A scene that a bundle holds.
struct BundledScene {
    ModelPtr root;
};

enum class AssetType { Model, Sprite, Document, Manifest, Scene };
std::string_view nameOf(AssetType type);

/// One loaded thing. It stays valid after its bundle has gone.
struct Asset {
    /// The pointer through which an asset of the C++ type `T` is held.
    template <class T>
    using Ptr = std::conditional_t<std::same_as<T, Sprite>, SpritePtr, std::shared_ptr<const T>>;

    template <class T>
    static constexpr AssetType kTypeOf = std::same_as<T, Model>            ? AssetType::Model
                                         : std::same_as<T, Sprite>         ? AssetType::Sprite
                                         : std::same_as<T, Json>           ? AssetType::Document
                                         : std::same_as<T, BundleManifest> ? AssetType::Manifest
                                                                           : AssetType::Scene;

    /// Null when it is something else.
    template <class T>
    Ptr<T> as() const {
        const auto* held = std::get_if<Ptr<T>>(&value);
        return held ? *held : nullptr;
    }

    std::string name;
    std::variant<Ptr<Model>, Ptr<Sprite>, Ptr<Json>, Ptr<BundleManifest>, Ptr<BundledScene>> value;
};

/// An asset followed by its sub-assets: a sheet and its sprites. Empty when it is missing or damaged.
using AssetFamily = std::vector<Asset>;
using AssetRequest = BackgroundJob<AssetFamily>;

class Bundle;
using BundlePtr = std::shared_ptr<Bundle>;

/// A bundle in memory. Letting go of it unloads it.
class Bundle {
public:
    /// Null unless `file` holds the bytes of a sound bundle.
    static BundlePtr open(std::string_view file);
    /// Null also when the file cannot be read.
    static BundlePtr openFile(const Path& file);

    explicit Bundle(BundleEntries entries);

    /// A damaged asset is logged as an error.
    AssetFamily load(const std::string& name, AssetType type) const;
    /// The same on another thread. An asset is decoded once, however often it is asked for.
    std::shared_ptr<const AssetRequest> loadAsync(const std::string& name, AssetType type);

private:
    std::shared_ptr<const BundleEntries> _entries;
    std::map<std::pair<std::string, AssetType>, std::shared_ptr<const AssetRequest>> _requests;
};

} // namespace Engine
