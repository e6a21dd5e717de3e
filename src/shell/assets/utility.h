#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace AssetBundles {

struct Utility {
    static constexpr const char* AssetBundlesOutputPath = "AssetBundles";

    /// The asset host's folder for one of the engine's platforms; none for a platform without bundles.
    static std::optional<std::string> GetPlatformForAssetBundles(std::string_view platform);
    /// The folder of the running platform, which is also the name of its manifest bundle.
    static std::string GetPlatformName();
};

} // namespace AssetBundles
