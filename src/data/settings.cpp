/*
 * Reads the settings from one JSON object and refuses anything it does not know or cannot use. The
 * table `kKeys` ties each JSON key to a member of `Settings`, and the member's type selects the
 * `read` overload that checks the value. `parse` works on text alone, while `load` reads the file,
 * calls `parse` and then resolves the certificate file.
 */
#include "data/settings.h"

#include "engine/core/files.h"
#include "engine/core/json.h"

#include <algorithm>
#include <variant>

namespace Kavo::Pomu::App {
namespace {

using Engine::Json;
using Texts = std::vector<std::string>;

// A new setting needs a row in `kKeys` as well as its member, or `parse` refuses its key as
// unknown. A member of another type also needs its own `read` overload.
struct Key {
    std::string_view name;
    std::variant<std::string Settings::*, Texts Settings::*> member;
    bool required = false;
};

constexpr bool kRequired = true;
constexpr Key kKeys[] = {
    {"api_url", &Settings::apiUrl, kRequired},
    {"asset_url", &Settings::assetUrl, kRequired},
    {"support_url", &Settings::supportUrl, kRequired},
    {"pages_url", &Settings::pagesUrl, kRequired},
    {"upload_url", &Settings::uploadUrl, kRequired},
    {"hmac_key", &Settings::hmacKey, kRequired},
    {"aes_key", &Settings::aesKey, kRequired},
    {"aes_iv", &Settings::aesIv, kRequired},
    {"ca_file", &Settings::caFile},
    {"platform_url", &Settings::platformUrl},
    {"cameras", &Settings::cameras},
    {"banner_url", &Settings::bannerUrl},
    {"ad_popup_url", &Settings::adPopupUrl},
    {"share_url", &Settings::shareUrl},
    {"share_hashtag", &Settings::shareHashtag},
    {"game_title", &Settings::gameTitle},
    {"debug_api_urls", &Settings::debugApiUrls},
    {"sample_url", &Settings::sampleUrl},
    {"pinned_public_key", &Settings::pinnedPublicKey},
    {"push_app_id", &Settings::pushAppId},
    {"treasure_ad_unit_id", &Settings::treasureAdUnitId},
    {"candy_ad_unit_id", &Settings::candyAdUnitId},
    {"video_game_id", &Settings::videoGameId},
    {"video_media_id", &Settings::videoMediaId},
    {"ad_sdk_key", &Settings::adSdkKey},
    {"attribution_advertiser_id", &Settings::attributionAdvertiserId},
    {"attribution_conversion_key", &Settings::attributionConversionKey},
};

[[noreturn]] void refuse(std::string_view key, std::string_view fault) {
    throw SettingsError("The setting \"" + std::string(key) + "\" " + std::string(fault));
}

void read(const Key& key, const Json& value, std::string& text) {
    if (!value.is_string())
        refuse(key.name, "must be a string");
    text = value.get<std::string>();
    if (key.required && text.empty())
        refuse(key.name, "must not be empty");
}

void read(const Key& key, const Json& value, Texts& texts) {
    // An empty list passes, since `all_of` is true when there is nothing to test.
    if (!value.is_array() || !std::all_of(value.begin(), value.end(), std::mem_fn(&Json::is_string)))
        refuse(key.name, "must be a list of strings");
    texts = value.get<Texts>();
}

// A file that cannot be read and an empty one look the same to the callers, which refuse both.
std::string readOrEmpty(const Engine::Path& file) {
    try {
        return Engine::Files::readText(file);
    } catch (const std::filesystem::filesystem_error&) {
        return "";
    }
}

} // namespace

Settings Settings::parse(std::string_view json) {
    // Text that is not valid JSON becomes null, and so fails the object test below.
    const Json file = Engine::parseJson(json).value_or(nullptr);
    if (!file.is_object())
        throw SettingsError("The settings must be one JSON object");

    Settings settings;
    for (const auto& item : file.items()) {
        const Key* key = std::ranges::find(kKeys, item.key(), &Key::name);
        if (key == std::end(kKeys))
            refuse(item.key(), "is unknown");
        // Only keys present in the file are written, so an omitted "game_title" keeps its default,
        // while an empty string given for it replaces the default.
        std::visit([&](auto member) { read(*key, item.value(), settings.*member); }, key->member);
    }
    for (const Key& key : kKeys)
        if (key.required && !file.contains(key.name))
            refuse(key.name, "is missing");
    return settings;
}

Settings Settings::load(const std::filesystem::path& file) {
    const std::string text = readOrEmpty(file);
    if (text.empty())
        throw SettingsError("The settings file " + file.string() + " is empty or cannot be read");
    Settings settings = parse(text);
    if (!settings.caFile.empty()) {
        // Joining keeps an absolute right-hand path as it is. With the settings in /srv/conf,
        // "ca.pem" becomes /srv/conf/ca.pem, but /etc/ca.pem stays unchanged.
        settings.caFile = std::filesystem::absolute(file).parent_path() / settings.caFile;
        if (readOrEmpty(settings.caFile).empty())
            refuse("ca_file", "names a file that is empty or cannot be read");
    }
    return settings;
}

} // namespace Kavo::Pomu::App
