#include "data/calls/answer.h"

#include "data/calls/record_shapes.h"
#include "data/player/player_state.h"

namespace Kavo::Pomu::App {

using Engine::Json;
using Kavo::Common::Data;

const Json& Answer::object(const std::string& path) const {
    const Json& value = at(path);
    if (!value.is_object())
        throw std::runtime_error("\"" + path + "\" is missing or is not an object");
    return value;
}

int Answer::number(const std::string& path) const {
    return Read::GetInt(_json, path);
}

void Answer::keepIfGiven(const std::string& path, const char* key) {
    if (const Json& record = at(path); record.is_null())
        set(key, {});
    else
        keepRecord(record, key);
}

void Answer::keepRecord(const Json& record, const char* key) {
    checkRecord(key, record);
    set(key, std::make_shared<Json>(record));
}

void Answer::keepBalances() {
    keepIfGiven("gold", "Gold");
    keepIfGiven("gem", "Gem");
}

void Answer::keepApiKey() {
    const Json& key = at("user_api_key");
    set("OrvikAPIKey", key.is_null() ? Data::Value() : key.get<std::string>());
}

void Answer::change(const char* key, const std::function<void(Json&)>& edit) {
    const Record stored = PlayerState::record(key);
    if (!stored)
        throw std::runtime_error(std::string("no \"") + key + "\" is stored to take it");
    const auto changed = std::make_shared<Json>(*stored);
    edit(*changed);
    checkRecord(key, *changed);
    then([stored, changed] { *stored = std::move(*changed); });
}

void Answer::set(const char* key, Data::Value value) {
    then([key, value = std::move(value)] { Data::SetStatic(key, value); });
}

void Answer::commit() const {
    for (const auto& write : _writes)
        write();
}

} // namespace Kavo::Pomu::App
