#pragma once

#include "engine/core/callback.h"
#include "engine/core/text.h"
#include "engine/routine/routine.h"

#include <any>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Kavo::Common {

/// The process-wide store: values of any type by key, each with a life that counts scene changes. A missing
/// key is never an error; a value of the wrong type throws. An empty std::any is "no value". Main thread
/// only.
class Data {
public:
    static constexpr int LIFE_DEFAULT = 2;
    static constexpr int LIFE_UNLIMITED = -1;

    /// A key in one part, or in two: `Data::Get({"Friend", 12})`.
    struct Key {
        Key(std::string key) : text(std::move(key)) {}
        Key(const char* key) : text(key) {}
        template <class Second>
        Key(std::string_view first, const Second& second) : text(fmt::format("{}\f{}", first, second)) {}
        std::string text;
    };

    /// A value on its way in. Text is kept as std::string; scene objects and components come as Handles.
    struct Value {
        Value() = default;
        Value(const char* text) : any(std::string(text)) {}
        template <class T>
        Value(T value) : any(std::move(value)) {}
        template <class T>
        Value(Engine::Handle<T> handle) : any(std::move(handle)), belongsToScene(true) {}
        std::any any;
        bool belongsToScene = false;
    };

    using Receiver = Engine::Callback<void(const std::any&)>;

    /// The entry goes at the second scene change after it was last written or read.
    static void Set(const Key& key, Value value) { put(key, std::move(value), LIFE_DEFAULT); }
    /// The entry stays until it is removed, unless it belongs to a scene.
    static void SetStatic(const Key& key, Value value) { put(key, std::move(value), LIFE_UNLIMITED); }

    // Every read renews the entry's life. References and pointers hold until the key is written or removed.
    static const std::any& Get(const Key& key);
    /// The stored T itself; null when there is no value.
    template <class T>
    static T* Get(const Key& key) {
        return cast<T>(renew(key));
    }
    template <class T>
    static T OptGet(const Key& key, T def) {
        const T* value = Get<T>(key);
        return value ? *value : def;
    }
    template <class T>
    static bool TryGetValue(const Key& key, T& value) {
        value = OptGet(key, T{});
        return peek(key) != nullptr;
    }
    /// These two also parse stored text; they convert no other kind of number.
    static int GetInt(const Key& key);
    static float GetFloat(const Key& key);
    /// False for anything but a stored true.
    static bool GetBool(const Key& key);
    static std::optional<std::string> GetStr(const Key& key);
    /// Looks once a frame until the key is there, then hands its value to `cb`.
    static Engine::Routine WaitGet(Key key, Receiver cb);

    // These make the std::map or std::vector when there is none, and do not renew one that exists.
    template <class T>
    static void DictPut(const Key& dicKey, const std::string& key, T value) {
        container<std::map<std::string, T>>(dicKey, LIFE_DEFAULT).insert_or_assign(key, std::move(value));
    }
    template <class T>
    static void DictPutStatic(const Key& dicKey, const std::string& key, T value) {
        container<std::map<std::string, T>>(dicKey, LIFE_UNLIMITED).insert_or_assign(key, std::move(value));
    }
    template <class T>
    static void ListAdd(const Key& key, T value) {
        container<std::vector<T>>(key, LIFE_DEFAULT).push_back(std::move(value));
    }
    template <class T>
    static void ListAddStatic(const Key& key, T value) {
        container<std::vector<T>>(key, LIFE_UNLIMITED).push_back(std::move(value));
    }

    static std::any Remove(const Key& key);
    static void Clear();
    /// One scene change: drops the entries whose life has run out and those that belong to a scene.
    static void Aging();
    static void DbgDump();

private:
    static void put(const Key& key, Value value, int life);
    static std::any* peek(const Key& key);
    static std::any* renew(const Key& key);

    template <class T>
    static T* cast(std::any* value) {
        return value && value->has_value() ? &std::any_cast<T&>(*value) : nullptr;
    }

    template <class T>
    static T& container(const Key& key, int life) {
        if (!cast<T>(peek(key)))
            put(key, T{}, life);
        return *cast<T>(peek(key));
    }
};

} // namespace Kavo::Common
