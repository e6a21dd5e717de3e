/*
 * Fills in the addresses, identifiers and keys that depend on the settings. `Configure` builds
 * addresses from their configured bases with `join`, copies identifiers as they stand, and finally
 * passes the keys to `SecWWW` and the certificate text to the HTTP client. The strings in `Const`
 * are empty until it has run, so it must come before their first use.
 */
#include "data/const.h"

#include "data/net/sec_www.h"
#include "data/settings.h"
#include "engine/core/files.h"

namespace Kavo::Pomu::App {
namespace {

/// Joins an address to a path whether or not the address ends in "/". No address stays none.
std::string join(const std::string& base, const std::string& path = "") {
    // Cuts after the last character that is not "/": "host//" with "/x" gives "host/x". For a base
    // of slashes alone the search gives `npos`, and `npos + 1` wraps to 0, so only the path is
    // left.
    return base.empty() ? base : base.substr(0, base.find_last_not_of('/') + 1) + path;
}

/// Percent-encodes every byte of a query value but the letters and digits of ASCII and "-._~".
std::string queryValue(std::string_view text) {
    constexpr std::string_view kUnreserved = "-._~";
    std::string encoded;
    // Goes byte by byte, so one UTF-8 letter may need several escapes: "é" is C3 A9 and becomes
    // "%C3%A9". The cast keeps bytes from 80 up from being formatted as negative numbers.
    for (const char c : text) {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
            kUnreserved.find(c) != std::string_view::npos)
            encoded += c;
        else
            encoded += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return encoded;
}

} // namespace

void Const::Configure(const Settings& settings) {
    url = join(settings.apiUrl);
    // Needs `url` to be set already. With two debug addresses, entries 2 and 3 become `url`.
    for (std::size_t i = 0; i < URL_LIST.size(); ++i)
        URL_LIST[i] = i < settings.debugApiUrls.size() ? join(settings.debugApiUrls[i]) : url;
    SAMPLE_API_URL = join(settings.sampleUrl, "/api/sample/");

    // Ends in "/", so the page paths below start without one; those after `KAVO_S3_SERVER` start
    // with it.
    ORVIK_SERVER = join(settings.supportUrl, "/");
    PAGE_HELP = ORVIK_SERVER + "htmls/help/2/1/help.html?co=1&pr=2&u={0}&ts={1}";
    PAGE_NOTICE = ORVIK_SERVER + "htmls/notice/list.html?pr=2&co=1";
    PAGE_FAQ = ORVIK_SERVER + "htmls/faq/list.html?pr=2&co=1";
    PAGE_TERMS_OF_SERVICE = ORVIK_SERVER + "htmls/policy/article.html?pr=2&co=1&no=12";

    KAVO_S3_SERVER = join(settings.pagesUrl);
    PAGE_CREDIT = KAVO_S3_SERVER + "/html/credit/index.html";
    PAGE_HOWTO = KAVO_S3_SERVER + "/html/howto/index.html";
    PAGE_EVENT = KAVO_S3_SERVER + "/html/info/index.html";
    PAGE_LIST = KAVO_S3_SERVER + "/html/list/index.html";

    ASSET_BUNDLE_BASE_URL = join(settings.assetUrl, "/");
    OBS_UPLOAD_URL = join(settings.uploadUrl, "/r/veskgame/tl/KXPOMU_tffffffff");
    // The hashtag is encoded because a "&" or "#" in it would end the value early.
    TWITTER_URL = join(settings.shareUrl, "/intent/tweet?hashtags=" + queryValue(settings.shareHashtag));
    BANNER_URL = settings.bannerUrl;
    AD_POPUP_URL = settings.adPopupUrl;

    GameTitle = settings.gameTitle;
    PUB_KEY = settings.pinnedPublicKey;
    PUSH_APP_ID = settings.pushAppId;
    TREASURE_AD_UNIT_ID = settings.treasureAdUnitId;
    CANDY_AD_UNIT_ID = settings.candyAdUnitId;
    VIDEO_GAME_ID = settings.videoGameId;
    VIDEO_MEDIA_ID = settings.videoMediaId;
    AD_SDK_KEY = settings.adSdkKey;
    ATTRIBUTION_ADVERTISER_ID = settings.attributionAdvertiserId;
    ATTRIBUTION_CONVERSION_KEY = settings.attributionConversionKey;

    using Kavo::Common::Net::SecWWW;
    SecWWW::HMAC_KEY = settings.hmacKey;
    SecWWW::AES_KEY = settings.aesKey;
    SecWWW::AES_IV = settings.aesIv;
    // `caFile` is a path; the file is read here and the client gets its text.
    Engine::WebRequest::trustOnly(settings.caFile.empty() ? "" : Engine::Files::readText(settings.caFile));
}

} // namespace Kavo::Pomu::App
