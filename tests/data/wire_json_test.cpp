#include "data/net/wire_json.h"

#include <gtest/gtest.h>

namespace {

using Engine::Json;
using Kavo::Common::Net::parseAnswer;

TEST(WireJson, AnAnswerOfOrdinaryShapeIsReadWhateverItsStringsHold) {
    // Every time and address holds colons.
    Json log = Json::array();
    for (int row = 0; row < 5'000; ++row)
        log.push_back({{"created_at", "2026-12-29 11:40:27"}, {"icon", "https://a:8443/i.png"}});
    const auto answer = parseAnswer(Json{{"status_code", 0}, {"food_log", log}}.dump());
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->at("food_log").size(), 5'000U);
}

TEST(WireJson, AnAnswerTooWideOrTooDeepIsRefusedAtOnce) {
    std::string wide = "{";
    for (int member = 0; member < 300'000; ++member)
        wide += "\"" + std::to_string(member) + "\":0,";
    wide.back() = '}';
    const std::string deep = "{\"a\":" + std::string(100, '[') + std::string(100, ']') + "}";
    for (const std::string& text : {wide, deep})
        EXPECT_FALSE(parseAnswer(text));
    EXPECT_TRUE(parseAnswer("{\"a\":" + std::string(60, '[') + std::string(60, ']') + "}"));
}

} // namespace
