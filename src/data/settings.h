#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Kavo::Pomu::App {

/// A settings file that cannot be used. The message names the key at fault, never its value.
struct SettingsError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The addresses, keys and identifiers that differ between installations: one JSON object whose keys are
/// these names in snake_case. `Const::Configure` puts them to use.
struct Settings {
    // Required.
    std::string apiUrl;     ///< The game server, ending in "/api".
    std::string assetUrl;   ///< The asset host.
    std::string supportUrl; ///< The support site: help, notices, terms.
    std::string pagesUrl;   ///< The maker's pages: credits, how-to, event, goods list.
    std::string uploadUrl;  ///< The host of the platform's object storage.
    std::string hmacKey;
    std::string aesKey;
    std::string aesIv;

    // Optional; empty when not given.
    std::string caFile;               ///< Trusted in place of the system's certificates.
    std::string platformUrl;          ///< Where the login kit finds the messaging platform.
    std::vector<std::string> cameras; ///< Device nodes or video files.
    std::string bannerUrl;
    std::string adPopupUrl;
    std::string shareUrl; ///< The host of the social network's post page.
    std::string shareHashtag = "Pomu";
    std::string gameTitle = "Pomu";
    std::vector<std::string> debugApiUrls; ///< Up to four servers for the debug build's picker.
    std::string sampleUrl;                 ///< The host of the development server's sample endpoint.
    std::string pinnedPublicKey;
    std::string pushAppId;
    std::string treasureAdUnitId;
    std::string candyAdUnitId;
    std::string videoGameId;
    std::string videoMediaId;
    std::string adSdkKey;
    std::string attributionAdvertiserId;
    std::string attributionConversionKey;

    /// Throws SettingsError for a missing, unknown or mistyped key.
    static Settings parse(std::string_view json);
    /// As `parse`; a relative `ca_file` is taken from the settings file's folder, and must exist.
    static Settings load(const std::filesystem::path& file);
};

} // namespace Kavo::Pomu::App
