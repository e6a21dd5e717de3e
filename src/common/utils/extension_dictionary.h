#pragma once

#include "engine/core/json.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Kavo::Common::Utils {

/// A parsed JSON object that all its holders share; empty for none.
using Record = std::shared_ptr<Engine::Json>;

/// What the getters read: a Json or a Record, either of which may be none.
struct Dictionary {
    Dictionary(const Engine::Json& json) : json(json) {}
    Dictionary(const Record& record) : json(record ? *record : none()) {}
    static const Engine::Json& none();
    const Engine::Json& json;
};

/// Typed reads of parsed JSON. A missing key or a value that cannot be converted gives the default, with a
/// debug warning. A `path` may reach into nested objects ("limit_count.candy"); it throws when a step before
/// its last holds something other than an object. A Json result is null for none and points into `d`.
class ExtensionDictionary {
public:
    using Json = Engine::Json;
    using DateTime = std::chrono::sys_seconds;

    /// Fractions round to the nearest, halves to even; text is parsed; true and false are 1 and 0.
    static int GetInt(Dictionary d, const std::string& path, std::optional<int> defaultValue = {});
    static std::int64_t GetLong(Dictionary d, const std::string& path,
                                std::optional<std::int64_t> defaultValue = {});
    static float GetFloat(Dictionary d, const std::string& path, std::optional<float> defaultValue = {});
    /// Only 1 is true; -1 gives the default.
    static bool GetBool(Dictionary d, const std::string& path, std::optional<bool> defaultValue = {});
    static std::string GetStr(Dictionary d, const std::string& path,
                              std::optional<std::string> defaultValue = {});
    /// Year, month and day parted by "-" or "/", then optionally the time and its offset from UTC.
    static DateTime GetDateTime(Dictionary d, const std::string& path,
                                std::optional<DateTime> defaultValue = {});

    static const Json& GetNestValue(Dictionary d, const std::string& path);
    static const Json& GetDictionary(Dictionary d, const std::string& path);
    /// One entry for each element of the list: the element when it is an object, else null.
    static std::vector<Json> GetList(Dictionary d, const std::string& path);

    // These take a plain key, not a path.
    static const Json& GetValue(Dictionary d, const std::string& key);
    /// Throws for an element that is not a whole number.
    static std::vector<int> GetIntList(Dictionary d, const std::string& key);
    static std::vector<std::string> GetStrList(Dictionary d, const std::string& key);

    /// A copy of the entry of a table by id; an empty one, with a debug warning, when there is none.
    template <class Table>
    static auto GetValue(const Table& table, int id) {
        using Value = typename std::iter_value_t<decltype(table.begin())>::second_type;
        if (table.contains(id))
            return Value(table.at(id));
        warnKeyNotFound(std::to_string(id));
        return Value{};
    }

    static void Dump(Dictionary d);

private:
    static void warnKeyNotFound(const std::string& key);
};

struct DictionaryExtensions {
    static bool ContainsKeyNullable(Dictionary d, const std::optional<std::string>& key) {
        return key && d.json.contains(*key);
    }
};

} // namespace Kavo::Common::Utils
