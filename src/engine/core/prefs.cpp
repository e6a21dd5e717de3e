/*
 * Keeps the preferences as one JSON object in memory and writes the whole of it when something has
 * changed. The setters edit the object and raise a flag, which `save` lowers once the file has
 * been replaced.
 */
#include "engine/core/prefs.h"

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/text.h"

namespace Engine::Prefs {

namespace {

struct State {
    Path file;
    Json values = Json::object();
    bool changed = false;
    // Set from a failed save until the next one that works, so that a lasting failure is logged
    // once and not at each try.
    bool failing = false;
} state;

// Takes the first free name, ".damaged", then ".damaged-2" and so on, so an earlier damaged file
// is not overwritten.
void setAside(const Path& file) {
    Path aside = file.string() + ".damaged";
    for (int n = 2; std::filesystem::exists(aside); ++n)
        aside = fmt::format("{}.damaged-{}", file.string(), n);
    std::filesystem::rename(file, aside);
    Log::warning(fmt::format("The preferences were damaged. They are set aside as {}.", aside.string()));
}

void set(const std::string& key, Json value) {
    // A missing key is created here as null, which differs from any number or string, so a new key
    // counts as a change.
    Json& held = state.values[key];
    state.changed |= held != value;
    held = std::move(value);
}

} // namespace

void open(const Path& file) {
    // Replaces the whole state, so changes not yet saved are dropped.
    state = {.file = file};
    if (!std::filesystem::exists(file))
        return;
    if (auto values = parseJson(Files::readText(file)); values && values->is_object())
        state.values = std::move(*values);
    else
        setAside(file);
}

bool has(const std::string& key) {
    return state.values.contains(key);
}

int getInt(const std::string& key, int fallback) {
    const auto found = state.values.find(key);
    return found != state.values.end() && found->is_number_integer() ? found->get<int>() : fallback;
}

std::string getString(const std::string& key, const std::string& fallback) {
    const auto found = state.values.find(key);
    return found != state.values.end() && found->is_string() ? found->get<std::string>() : fallback;
}

void setInt(const std::string& key, int value) {
    set(key, value);
}

void setString(const std::string& key, const std::string& value) {
    set(key, value);
}

void remove(const std::string& key) {
    state.changed |= state.values.erase(key) > 0;
}

void removeAll() {
    state.values = Json::object();
    state.changed = true;
}

bool save() {
    if (!state.changed || state.file.empty())
        return true;
    try {
        // Bytes that are not UTF-8 are written as U+FFFD. The default handler would throw a JSON
        // error, which the catch below does not take.
        Files::replace(state.file, state.values.dump(1, ' ', false, Json::error_handler_t::replace));
        state.changed = state.failing = false;
    } catch (const std::filesystem::filesystem_error& error) {
        // `changed` stays true here, so the next call tries again.
        if (!std::exchange(state.failing, true))
            Log::error(fmt::format("The preferences could not be saved: {}.", error.code().message()));
    }
    return !state.failing;
}

} // namespace Engine::Prefs
