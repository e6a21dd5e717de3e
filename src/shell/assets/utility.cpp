/*
 * Turns the engine's platform names into folder names through one fixed table, which also serves
 * the running platform.
 */
#include "shell/assets/utility.h"

#include "engine/core/application.h"

namespace AssetBundles {

std::optional<std::string> Utility::GetPlatformForAssetBundles(std::string_view platform) {
    static constexpr std::pair<std::string_view, const char*> kFolders[] = {{"macOS", "OSX"},
                                                                            {"Windows", "Windows"},
                                                                            {"iPhone", "iOS"},
                                                                            {"Android", "Android"},
                                                                            {"WebGL", "WebGL"}};
    // The match is exact and case-sensitive: "iPhone" gives "iOS", while "iphone" gives nothing.
    for (const auto& [name, folder] : kFolders) {
        if (name == platform)
            return folder;
    }
    return std::nullopt;
}

std::string Utility::GetPlatformName() {
    // `value` throws for a platform without a row, so a build for a further platform needs one in
    // `kFolders`.
    return GetPlatformForAssetBundles(Engine::Application::kPlatform).value();
}

} // namespace AssetBundles
