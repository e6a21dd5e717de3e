#pragma once

#include "engine/core/shared_library.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <stdexcept>

namespace KXCoreLite {

/// Text as the kit knows it: none is not the same as empty.
using Text = std::optional<std::string>;

/// A failure that the kit reported during a call.
struct KitFailure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// An entry's name as a template argument, so that each entry keeps its own address.
template <std::size_t Size>
struct EntryName {
    constexpr EntryName(const char (&name)[Size]) { std::copy_n(name, Size, text); }
    char text[Size] = {};
};

/// The way into the native login kit. A missing library or entry throws Engine::MissingEntry, naming it.
class KXCoreLitePINVOKE {
public:
    static constexpr const char* kLibrary = "KXCoreLite";

    template <EntryName Name, class Result = void, class... Args>
    static Result call(const Args&... args) {
        static constinit Engine::LibraryEntry<Result(decltype(pass(args))...)> entry(kLibrary, Name.text);
        beginCall();
        return entry(pass(args)...);
    }

    /// As `call`, but throws KitFailure when the kit reports one.
    template <EntryName Name, class Result = void, class... Args>
    static Result checked(const Args&... args) {
        if constexpr (std::is_void_v<Result>) {
            call<Name>(args...);
            raiseFailure();
        } else {
            const Result result = call<Name, Result>(args...);
            raiseFailure();
            return result;
        }
    }

    /// Reads a text result and frees it.
    static Text take(char* text);
    /// Reads text that a kit object keeps.
    static Text peek(const char* text) { return text ? Text(text) : std::nullopt; }

private:
    static void beginCall();
    static void raiseFailure();

    static const char* pass(const Text& text) { return text ? text->c_str() : nullptr; }
    static const char* pass(const std::string& text) { return text.c_str(); }

    template <class T>
    static auto pass(T value)
        requires std::is_scalar_v<T>
    {
        if constexpr (std::is_enum_v<T> || std::is_same_v<T, bool>)
            return static_cast<std::int32_t>(value);
        else
            return value;
    }
};

using Kit = KXCoreLitePINVOKE;

} // namespace KXCoreLite
