#pragma once

#include "common/utils/debug.h"

#include <cstdint>
#include <cstring>
#include <span>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace Kavo::Common::Utils {

struct ExtensionString {
    /// A 32-bit hash, not to be stored.
    static int i(std::string_view text);

    /// Blanks around the number and a sign are allowed; the decimal mark is a point in every locale. Anything
    /// else gives a warning and the default.
    static int ToInt(std::string_view text, int defaultValue = 0);
    static float ToFloat(std::string_view text, float defaultValue = 0);

    /// The lines from `skipLine` on, split at every comma: there is no quoting and no trimming.
    static std::vector<std::vector<std::string>> ParseCSV(std::string_view text, int skipLine);

    static std::stringstream ToStream(const std::string& text) { return std::stringstream(text); }
};

struct ExtensionNumberValue {
    /// Writes the number's bytes in the device's order. Throws, writing nothing, when they do not fit.
    template <class Number>
        requires std::is_arithmetic_v<Number>
    static void ToBytes(Number n, std::span<std::uint8_t> destination, int offset) {
        if (offset < 0 || offset + sizeof n > destination.size())
            throw std::invalid_argument("no room for the number's bytes");
        std::memcpy(&destination[offset], &n, sizeof n);
    }
};

/// An index outside the list gives the element type's default.
struct ExtensionList {
    template <class T>
    static T GetValue(const std::vector<T>& list, int index) {
        return index >= 0 && index < std::ssize(list) ? list[index] : T{};
    }

    template <class T>
    static T First(const std::vector<T>& list) {
        return GetValue(list, 0);
    }

    /// Also removes the element.
    template <class T>
    static T Extract(std::vector<T>& list, int index) {
        if (index < 0 || index >= std::ssize(list))
            return T{};
        T value = std::move(list[index]);
        list.erase(list.begin() + index);
        return value;
    }

    template <class T>
    static T Shift(std::vector<T>& list) {
        return Extract(list, 0);
    }

    template <class T>
    static void Unshift(std::vector<T>& list, std::type_identity_t<T> obj) {
        list.insert(list.begin(), std::move(obj));
    }
};

struct ExtensionHashtable {
    /// Logs "key:value" for each entry.
    template <class Table>
    static void Dump(const Table& hashtable) {
        for (const auto& [key, value] : hashtable)
            Debug::Log(fmt::format("{}:{}", key, value));
    }
};

} // namespace Kavo::Common::Utils
