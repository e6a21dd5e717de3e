/*
 * Keeps the store's entries in one map for the whole process, each with a countdown. Writes go
 * through `put`. Reads go through `renew`, which resets the countdown, while `peek` looks without
 * that effect. `Aging` counts down and erases, so an entry lives on as long as it is read between
 * scene changes.
 */
#include "common/store/data.h"

#include "common/utils/debug.h"
#include "common/utils/parse_number.h"

#include <algorithm>
#include <stdexcept>
#include <unordered_map>

namespace Kavo::Common {
namespace {

struct Entry {
    Data::Value value;
    int life = 0;
};

std::unordered_map<std::string, Entry> entries;

template <class Number>
Number numberIn(const std::any* value, const std::string& key) {
    // A missing key reads as 0, but a key that holds an empty std::any gets past this and throws
    // below.
    if (!value)
        return 0;
    if (const auto* number = std::any_cast<Number>(value))
        return *number;
    if (const auto* text = std::any_cast<std::string>(value))
        if (const auto number = Utils::parseNumber<Number>(*text))
            return *number;
    throw std::invalid_argument("The value stored under " + key + " is not the number asked for");
}

template <class T, class... Others>
std::string textOf(const std::any& value) {
    if (const T* known = std::any_cast<T>(&value))
        return fmt::to_string(*known);
    if constexpr (sizeof...(Others) > 0)
        return textOf<Others...>(value);
    return value.has_value() ? value.type().name() : "";
}

} // namespace

void Data::put(const Key& key, Value value, int life) {
    // Overwriting replaces the life too: a `Set` over a `SetStatic` entry makes it age from then
    // on.
    entries.insert_or_assign(key.text, Entry{std::move(value), life});
}

std::any* Data::peek(const Key& key) {
    const auto entry = entries.find(key.text);
    return entry != entries.end() ? &entry->second.value.any : nullptr;
}

std::any* Data::renew(const Key& key) {
    const auto entry = entries.find(key.text);
    if (entry == entries.end())
        return nullptr;
    // An unlimited entry must keep its -1; a plain reset would make it mortal on its first read.
    if (entry->second.life != LIFE_UNLIMITED)
        entry->second.life = LIFE_DEFAULT;
    return &entry->second.value.any;
}

const std::any& Data::Get(const Key& key) {
    static const std::any kNone;
    const std::any* value = renew(key);
    return value ? *value : kNone;
}

int Data::GetInt(const Key& key) {
    return numberIn<int>(renew(key), key.text);
}

float Data::GetFloat(const Key& key) {
    return numberIn<float>(renew(key), key.text);
}

bool Data::GetBool(const Key& key) {
    const bool* flag = std::any_cast<bool>(renew(key));
    return flag && *flag;
}

std::optional<std::string> Data::GetStr(const Key& key) {
    const std::string* text = Get<std::string>(key);
    return text ? std::optional(*text) : std::nullopt;
}

// The key is taken by value because the coroutine outlives the caller's argument. Waiting uses
// `peek`, and an empty std::any under the key also ends it.
Engine::Routine Data::WaitGet(Key key, Receiver cb) {
    while (!peek(key))
        co_await Engine::NextFrame{};
    cb(Get(key));
}

std::any Data::Remove(const Key& key) {
    auto entry = entries.extract(key.text);
    return entry ? std::move(entry.mapped().value.any) : std::any{};
}

void Data::Clear() {
    entries.clear();
}

// Counts down before erasing: a life of 2 becomes 1 at the first call, then 0 and is dropped at
// the second. An unlimited -1 is never lowered, so it never reaches 0.
void Data::Aging() {
    for (auto& [key, entry] : entries)
        if (entry.life > 0)
            --entry.life;
    std::erase_if(entries,
                  [](const auto& item) { return item.second.life == 0 || item.second.value.belongsToScene; });
}

void Data::DbgDump() {
    for (const auto& [key, entry] : entries) {
        std::string name = key;
        // Two-part keys are joined by a form feed, which is shown as a space.
        std::ranges::replace(name, '\f', ' ');
        Debug::Log("Data:[" + name +
                   "]=" + textOf<std::string, int, std::int64_t, float, double, bool>(entry.value.any));
    }
}

} // namespace Kavo::Common
