#pragma once

#include "engine/scene/component.h"

#include <any>
#include <array>
#include <variant>

namespace Kavo::Common::Game {

/// One extra value of a message. Numbers, vectors, short texts and handles are held without allocating;
/// an enumeration is held as its int, and any other value as a copy.
class ExInfo {
public:
    ExInfo() = default;
    ExInfo(const char* text) : _value(std::string(text)) {}
    template <class T>
    ExInfo(T value) : _value(pack(std::move(value))) {}

    /// The value as the type it was sent as; anything else throws. Ask for an object or a component as
    /// `Engine::Handle<T>`.
    template <class T>
    T as() const {
        if constexpr (std::is_enum_v<T>)
            return static_cast<T>(std::get<int>(_value));
        else if constexpr (kHeldDirectly<T>)
            return std::get<T>(_value);
        else if constexpr (requires(T handle) { Sender(handle.get()); })
            return dynamic_cast<decltype(T().get())>(std::get<Sender>(_value).get());
        else
            return std::any_cast<T>(std::get<std::any>(_value));
    }

private:
    using Object = Engine::Handle<Engine::SceneObject>;
    using Sender = Engine::Handle<Engine::Component>;
    using Value =
        std::variant<std::monostate, bool, int, float, Engine::Vec3, std::string, Object, Sender, std::any>;

    template <class T, class... Types>
    static constexpr bool kOneOf = (std::same_as<T, Types> || ...);
    template <class T>
    static constexpr bool kHeldDirectly = kOneOf<T, bool, int, float, Engine::Vec3, std::string, Object>;

    template <class T>
    static Value pack(T value) {
        if constexpr (std::is_enum_v<T>)
            return Value(std::in_place_type<int>, static_cast<int>(value));
        else if constexpr (kHeldDirectly<T>)
            return Value(std::in_place_type<T>, std::move(value));
        else if constexpr (std::same_as<T, Engine::SceneObject*>)
            return Value(std::in_place_type<Object>, value);
        else if constexpr (std::convertible_to<T, Sender>)
            return Value(std::in_place_type<Sender>, value);
        else
            return Value(std::in_place_type<std::any>, std::move(value));
    }

    Value _value;
};

/// A message's extra values, written as a braced list: `{url, 1}`.
class ExInfoList {
public:
    static constexpr std::size_t kCapacity = 4;

    ExInfoList() = default;
    ExInfoList(std::initializer_list<ExInfo> values) : _size(values.size()) {
        if (_size > kCapacity)
            throw std::length_error("a message has too many extra values");
        std::ranges::copy(values, _values.begin());
    }

    std::size_t size() const { return _size; }
    bool empty() const { return _size == 0; }
    const ExInfo& operator[](std::size_t index) const {
        if (index >= _size)
            throw std::out_of_range("a message lacks an extra value");
        return _values[index];
    }

private:
    std::array<ExInfo, kCapacity> _values;
    std::size_t _size = 0;
};

/// A message id: an int, or a value of the game's own enumeration.
struct MsgId {
    MsgId(int id) : value(id) {}
    template <class Enum>
        requires std::is_enum_v<Enum>
    MsgId(Enum id) : value(static_cast<int>(id)) {}

    int value;
};

struct GameMsg {
    GameMsg() = default;
    GameMsg(MsgId id, Engine::Handle<Engine::Component> notifer, ExInfoList ex_info = {})
        : id(id.value), Notifer(std::move(notifer)), ExInfos(std::move(ex_info)) {}

    /// For switching on: `switch (msg.type<MsgType>())`.
    template <class Enum>
    Enum type() const {
        return static_cast<Enum>(id);
    }

    int id = 0;
    Engine::Handle<Engine::Component> Notifer;
    ExInfoList ExInfos;
};

struct GameMessage : GameMsg {};

} // namespace Kavo::Common::Game
