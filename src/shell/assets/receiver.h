#pragma once

#include "engine/assets/bundle.h"

namespace AssetBundles {

/// What a load of the asset type `TAsset` hands over: for a Model a new object at the top of the scene, for a
/// Sprite its pointer, for Json the document.
template <class TAsset>
using Delivered = std::conditional_t<
    std::same_as<TAsset, Engine::Model>, Engine::SceneObject&,
    std::conditional_t<std::same_as<TAsset, Engine::Sprite>, Engine::SpritePtr, const TAsset&>>;

/// Gets the caller's value back together with the asset.
template <class TAsset, class TVal>
using LoadCallback = std::type_identity_t<Engine::Callback<void(TVal, Delivered<TAsset>)>>;

/// A load's callback and values with their types put away, so that the loader's routines are written once.
struct Receiver {
    template <class TAsset, class TVal>
    static Receiver of(std::vector<TVal> values, LoadCallback<TAsset, TVal> callback) {
        const auto deliver = [values = std::move(values), callback](std::size_t index,
                                                                    const Engine::Asset& asset) {
            if constexpr (std::same_as<TAsset, Engine::Model>)
                callback(values.at(index), asset.as<TAsset>()->instantiate());
            else if constexpr (std::same_as<TAsset, Engine::Sprite>)
                callback(values.at(index), asset.as<TAsset>());
            else
                callback(values.at(index), *asset.as<TAsset>());
        };
        return {Engine::Asset::kTypeOf<TAsset>, deliver, [callback] { return callback.orphaned(); }};
    }

    Engine::AssetType type;
    std::function<void(std::size_t index, const Engine::Asset& asset)> deliver;
    /// Whether the callback's owner has gone, and nothing should be built for it.
    std::function<bool()> isGone;
};

} // namespace AssetBundles
