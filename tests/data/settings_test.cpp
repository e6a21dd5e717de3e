#include "data/const.h"
#include "data/settings.h"
#include "engine/core/json.h"
#include "tests/support/engine_test.h"

#include <gmock/gmock.h>

namespace {

using namespace Kavo::Pomu::App;
using namespace testing;

std::string settingsWith(const char* change) {
    auto file = Engine::Json::parse(
        R"({"api_url": "https://a/api/", "asset_url": "https://b", "support_url": "https://c",
        "pages_url": "https://d/", "upload_url": "https://e", "hmac_key": "h", "aes_key": "k", "aes_iv": "i"})");
    file.merge_patch(Engine::Json::parse(change));
    return file.dump();
}

TEST(Settings, AFaultyKeyIsNamed) {
    const Testing::TempFolder folder;
    const std::pair<const char*, const char*> cases[] = {
        {R"({"aes_iv": null})", "\"aes_iv\" is missing"},
        {R"({"colour": "red"})", "\"colour\" is unknown"},
        {R"({"api_url": 5})", "\"api_url\" must be a string"},
        {R"({"aes_key": ""})", "\"aes_key\" must not be empty"},
        {R"({"cameras": ["a", 1]})", "\"cameras\" must be a list"},
        {R"({"ca_file": "gone.pem"})", "\"ca_file\" names a file"},
        {"[]", "one JSON object"},
    };
    for (const auto& [change, message] : cases) {
        Engine::Files::replace(folder / "settings.json", settingsWith(change));
        EXPECT_THAT([&] { Settings::load(folder / "settings.json"); },
                    ThrowsMessage<SettingsError>(HasSubstr(message)));
    }
    EXPECT_THROW(Settings::load(folder / "gone.json"), SettingsError);
}

TEST(Settings, AddressesAreJoinedWithOneSlash) {
    Const::Configure(Settings::parse(settingsWith(R"({"share_url": "https://f/"})")));
    EXPECT_EQ(Const::url + Const::BOOT_URL, "https://a/api/boot/");
    EXPECT_EQ(Const::ASSET_BUNDLE_BASE_URL, "https://b/");
    EXPECT_EQ(Const::PAGE_NOTICE, "https://c/htmls/notice/list.html?pr=2&co=1");
    EXPECT_EQ(Const::PAGE_HOWTO, "https://d/html/howto/index.html");
    EXPECT_EQ(Const::TWITTER_URL, "https://f/intent/tweet?hashtags=Pomu");
    EXPECT_EQ(Const::SAMPLE_API_URL, "");
}

TEST(Settings, TheHashtagTravelsEncodedWhateverItHolds) {
    const std::pair<const char*, const char*> cases[] = {
        {"Pomu", "Pomu"},
        {"Pomu friends", "Pomu%20friends"},
        {"A&B#C", "A%26B%23C"},
        {"50%+1=x/y?", "50%25%2B1%3Dx%2Fy%3F"},
        {"ぽむ", "%E3%81%BD%E3%82%80"},
        {"a-b_c.d~e", "a-b_c.d~e"},
    };
    for (const auto& [hashtag, encoded] : cases) {
        Engine::Json change = {{"share_url", "https://f"}, {"share_hashtag", hashtag}};
        Const::Configure(Settings::parse(settingsWith(change.dump().c_str())));
        EXPECT_EQ(Const::TWITTER_URL, std::string("https://f/intent/tweet?hashtags=") + encoded) << hashtag;
    }
}

} // namespace
