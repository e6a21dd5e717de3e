#pragma once

#include "common/store/data.h"
#include "common/utils/extension_dictionary.h"

#include <functional>

namespace Kavo::Pomu::App {

/// A successful answer on its way into the store. Each write is checked when it is asked for, and throws
/// if it is unsound; none takes effect before `commit`.
class Answer {
    using Json = Engine::Json;
    using Read = Kavo::Common::Utils::ExtensionDictionary;

public:
    explicit Answer(Kavo::Common::Utils::Record json) : _json(std::move(json)) {}

    const Json& whole() const { return *_json; }
    /// Null when there is none. Paths are dotted: "asset.food".
    const Json& at(const std::string& path) const { return Read::GetNestValue(_json, path); }
    /// Throws unless it is an object.
    const Json& object(const std::string& path) const;
    int number(const std::string& path) const;
    std::string text(const std::string& path) const { return Read::GetStr(_json, path); }

    /// Stores the object at `path` under `key`; it must be there.
    void keep(const std::string& path, const char* key) { keepRecord(at(path), key); }
    /// The same, but a missing one empties the key.
    void keepIfGiven(const std::string& path, const char* key);
    void keepRecord(const Json& record, const char* key);
    /// Stores the whole number at `path`; 0 when there is none.
    void keepNumber(const std::string& path, const char* key) { set(key, number(path)); }
    /// "gold" and "gem".
    void keepBalances();
    /// "user_api_key", which every later call sends back.
    void keepApiKey();

    /// Changes the record stored under `key` in place. The outcome is checked first, on a copy.
    void change(const char* key, const std::function<void(Json&)>& edit);
    void set(const char* key, Kavo::Common::Data::Value value);
    /// Any other effect; it must not fail.
    void then(std::function<void()> write) { _writes.push_back(std::move(write)); }

    void commit() const;

private:
    Kavo::Common::Utils::Record _json;
    std::vector<std::function<void()>> _writes;
};

} // namespace Kavo::Pomu::App
