#include "common/utils/extension_dictionary.h"

#include "common/utils/debug.h"
#include "common/utils/parse_date_time.h"
#include "common/utils/parse_number.h"

#include <cmath>
#include <stdexcept>
#include <utility>

namespace Kavo::Common::Utils {
namespace {

using Engine::Json;

std::string textOf(const Json& value) {
    if (value.is_string())
        return value.get<std::string>();
    if (value.is_boolean())
        return value.get<bool>() ? "True" : "False";
    if (value.is_number_float())
        return fmt::to_string(value.get<double>());
    return value.is_null() ? "" : value.dump();
}

template <class Number, class Source>
std::optional<Number> fit(Source value) {
    if constexpr (std::is_floating_point_v<Number>) {
        return static_cast<Number>(value);
    } else if constexpr (std::is_floating_point_v<Source>) {
        constexpr auto kLowest = static_cast<double>(std::numeric_limits<Number>::min());
        const double whole = std::nearbyint(value);
        return whole >= kLowest && whole < -kLowest ? std::optional(static_cast<Number>(whole))
                                                    : std::nullopt;
    } else {
        return std::in_range<Number>(value) ? std::optional(static_cast<Number>(value)) : std::nullopt;
    }
}

template <class Number>
std::optional<Number> convert(const Json& value) {
    switch (value.type()) {
    case Json::value_t::number_integer: return fit<Number>(value.get<std::int64_t>());
    case Json::value_t::number_unsigned: return fit<Number>(value.get<std::uint64_t>());
    case Json::value_t::number_float: return fit<Number>(value.get<double>());
    case Json::value_t::boolean: return static_cast<Number>(value.get<bool>());
    case Json::value_t::string: return parseNumber<Number>(value.get_ref<const std::string&>());
    default: return std::nullopt;
    }
}

/// A getter that was given no default reports a broken path in its own words.
const Json& lookUp(Dictionary d, const std::string& path, bool hasDefault) {
    try {
        return ExtensionDictionary::GetNestValue(d, path);
    } catch (const std::invalid_argument&) {
        if (hasDefault)
            throw;
        throw std::out_of_range("Value not found. (key=" + path + ")");
    }
}

template <class Number>
Number numberOf(const Json& value, const std::string& path, Number defaultValue) {
    if (value.is_null())
        return defaultValue;
    if (const auto number = convert<Number>(value))
        return *number;
    Debug::LogWarning((std::is_integral_v<Number> ? "key: " + path + " " : "") +
                      "The value is not a number of the right size.");
    return defaultValue;
}

} // namespace

const Json& Dictionary::none() {
    static const Json kNone;
    return kNone;
}

int ExtensionDictionary::GetInt(Dictionary d, const std::string& path, std::optional<int> defaultValue) {
    return numberOf(lookUp(d, path, defaultValue.has_value()), path, defaultValue.value_or(0));
}

std::int64_t ExtensionDictionary::GetLong(Dictionary d, const std::string& path,
                                          std::optional<std::int64_t> defaultValue) {
    return numberOf(lookUp(d, path, defaultValue.has_value()), path, defaultValue.value_or(0));
}

float ExtensionDictionary::GetFloat(Dictionary d, const std::string& path,
                                    std::optional<float> defaultValue) {
    return numberOf(lookUp(d, path, defaultValue.has_value()), path, defaultValue.value_or(0));
}

bool ExtensionDictionary::GetBool(Dictionary d, const std::string& path, std::optional<bool> defaultValue) {
    const int number = numberOf(lookUp(d, path, defaultValue.has_value()), path, -1);
    return number == -1 ? defaultValue.value_or(false) : number == 1;
}

std::string ExtensionDictionary::GetStr(Dictionary d, const std::string& path,
                                        std::optional<std::string> defaultValue) {
    const Json& value = lookUp(d, path, defaultValue.has_value());
    return value.is_string() ? value.get<std::string>() : std::move(defaultValue).value_or("");
}

ExtensionDictionary::DateTime ExtensionDictionary::GetDateTime(Dictionary d, const std::string& path,
                                                               std::optional<DateTime> defaultValue) {
    if (const Json& value = lookUp(d, path, defaultValue.has_value()); value.is_string()) {
        if (const auto time = parseDateTime(textOf(value)))
            return *time;
        Debug::LogWarning("value: " + textOf(value) + "The text is not a date and time.");
    }
    return defaultValue.value_or(std::chrono::sys_days(std::chrono::year(1) / 1 / 1));
}

const Json& ExtensionDictionary::GetNestValue(Dictionary d, const std::string& path) {
    const Json* current = &d.json;
    for (std::string_view rest = path;;) {
        const std::size_t dot = rest.find('.');
        const bool isLast = dot == std::string_view::npos;
        if (isLast && current->is_null())
            return *current;
        if (!current->is_object())
            throw std::invalid_argument("The path " + path +
                                        " leads through something that is not an object");
        const auto member = current->find(rest.substr(0, dot));
        if (member == current->end()) {
            Debug::LogWarning("not contains key in dictionary: " + path);
            return Dictionary::none();
        }
        if (isLast)
            return *member;
        current = &*member;
        rest.remove_prefix(dot + 1);
    }
}

const Json& ExtensionDictionary::GetDictionary(Dictionary d, const std::string& path) {
    const Json& value = GetNestValue(d, path);
    return value.is_object() ? value : Dictionary::none();
}

std::vector<Json> ExtensionDictionary::GetList(Dictionary d, const std::string& path) {
    std::vector<Json> list;
    if (const Json& value = GetNestValue(d, path); value.is_array())
        for (const Json& element : value)
            list.push_back(element.is_object() ? element : Json());
    return list;
}

const Json& ExtensionDictionary::GetValue(Dictionary d, const std::string& key) {
    if (const auto member = d.json.find(key); member != d.json.end())
        return *member;
    warnKeyNotFound(key);
    return Dictionary::none();
}

std::vector<int> ExtensionDictionary::GetIntList(Dictionary d, const std::string& key) {
    std::vector<int> list;
    if (const Json& value = GetValue(d, key); value.is_array()) {
        list.reserve(value.size());
        for (const Json& element : value) {
            const auto number =
                element.is_number_integer() ? convert<int>(element) : parseNumber<int>(textOf(element));
            if (!number)
                throw std::invalid_argument("The list " + key +
                                            " holds something that is not a whole number");
            list.push_back(*number);
        }
    }
    return list;
}

std::vector<std::string> ExtensionDictionary::GetStrList(Dictionary d, const std::string& key) {
    std::vector<std::string> list;
    if (const Json& value = GetValue(d, key); value.is_array())
        for (const Json& element : value)
            list.push_back(textOf(element));
    return list;
}

void ExtensionDictionary::Dump(Dictionary d) {
    for (const auto& item : d.json.items())
        Debug::Log(item.key() + ":" + textOf(item.value()));
}

void ExtensionDictionary::warnKeyNotFound(const std::string& key) {
    Debug::LogWarning("KeyNotFound : [" + key + "]");
}

} // namespace Kavo::Common::Utils
