/*
 * Checks the getters that read a value from JSON by key or dotted path: what they convert, when
 * they give the default, and when they throw.
 */
#include "common/utils/extension_dictionary.h"

#include <gmock/gmock.h>

namespace {

using Engine::Json;
using Read = Kavo::Common::Utils::ExtensionDictionary;
using namespace testing;

// `value` is JSON source, so a text needs its own quotes inside the string.
Json holding(const std::string& value) {
    return Json::parse("{\"v\":" + value + "}");
}

TEST(JsonGetters, ConvertWhatTheyCanAndOtherwiseGiveTheDefault) {
    // Halves go to the even neighbour: 12.5 gives 12, and 13.5 gives 14. Null, a list, text with a
    // rest, and numbers beyond int give the default of 9, and 2147483648 is the first beyond it.
    const std::pair<const char*, int> ints[] = {
        {"12", 12},  {"12.5", 12}, {"13.5", 14},  {"\" -12\"", -12}, {"true", 1},
        {"null", 9}, {"[1]", 9},   {"\"1x\"", 9}, {"2147483648", 9}, {"1e300", 9}};
    for (const auto& [value, expected] : ints)
        EXPECT_EQ(Read::GetInt(holding(value), "v", 9), expected) << value;
    EXPECT_EQ(Read::GetLong(holding("2147483648"), "v"), 2147483648);
    EXPECT_EQ(Read::GetFloat(holding("\"1.5\""), "v"), 1.5F);
    // The default is true, so the false results are conversions and not the default.
    for (const auto& [value, expected] :
         {std::pair{"\"1\"", true}, {"2", false}, {"false", false}, {"-1", true}})
        EXPECT_EQ(Read::GetBool(holding(value), "v", true), expected) << value;
    EXPECT_EQ(Read::GetStr(holding("5"), "v", "none"), "none");

    const auto seconds = [](const char* text) {
        return Read::GetDateTime(Json{{"v", text}}, "v", Read::DateTime()).time_since_epoch().count();
    };
    // Read as UTC: one day of 86400 seconds and one minute of 60.
    EXPECT_EQ(seconds("1970/01/02 00:01"), 86460);
    // The offset is subtracted: 10:00:05 at +09:00 is 01:00:05 UTC, or 3605 seconds. A date that
    // does not exist gives the default, here 0.
    EXPECT_EQ(seconds("1970-01-01T10:00:05+09:00"), 3605);
    EXPECT_EQ(seconds("1970-02-30"), 0);
}

TEST(JsonGetters, PathsReachIntoObjectsOnly) {
    const Json nested = holding(R"({"b": 7})");
    EXPECT_EQ(Read::GetInt(nested, "v.b"), 7);
    EXPECT_EQ(Read::GetInt(nested, "v.c"), 0);
    EXPECT_EQ(Read::GetInt(nested, "x.b"), 0);
    EXPECT_EQ(Read::GetInt(Kavo::Common::Utils::Record(), "v"), 0);
    // A missing step gives the default, but a number in the middle of the path is an error, even
    // where a default is given.
    EXPECT_THAT([] { Read::GetInt(holding("5"), "v.b"); },
                ThrowsMessage<std::exception>(StrEq("Value not found. (key=v.b)")));
    EXPECT_THROW(Read::GetInt(holding("5"), "v.b", 0), std::invalid_argument);
}

TEST(JsonGetters, ListsAreConvertedElementByElement) {
    EXPECT_THAT(Read::GetIntList(holding(R"([1, "2", 3.0])"), "v"), ElementsAre(1, 2, 3));
    // Stricter than `GetInt`: 3.0 is a whole number and passes, while 1.5 is not rounded but
    // refuses the list.
    EXPECT_THROW(Read::GetIntList(holding("[1.5]"), "v"), std::invalid_argument);
    EXPECT_THAT(Read::GetIntList(holding("5"), "v"), IsEmpty());
    EXPECT_THAT(Read::GetStrList(holding(R"(["a", 1, true, null])"), "v"), ElementsAre("a", "1", "True", ""));
    // An element that is no object becomes null and keeps its place.
    EXPECT_EQ(Json(Read::GetList(holding("[{}, 5]"), "v")).dump(), "[{},null]");
    EXPECT_EQ(Read::GetValue(std::map<int, std::string>{{1, "a"}}, 2), "");
}

} // namespace
