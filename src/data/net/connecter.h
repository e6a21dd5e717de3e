#pragma once

#include "common/utils/extension_dictionary.h"
#include "engine/scene/world.h"

namespace Kavo::Common::Net {

/// What the connectors share: each carries one call's address, fields and answer. It lives on an object of
/// its own that outlasts scene changes, and destroys it two frames after the result.
class Connecter : public Engine::Component {
public:
    static constexpr int RETRY_MAX = 2;

    /// The call's whole address.
    void setApiUrl(std::string url);
    /// Null is left out. A key added again keeps its place and takes the new value.
    void AddField(const std::string& key, Engine::Json value);

    static Utils::Record JsonToDict(std::string_view src_txt);
    std::string GetText() const { return answerText().empty() ? "response nothing" : answerText(); }
    const Utils::Record& GetResponse() const { return _resp; }
    /// None before the first request.
    std::optional<std::string> GetError() const;
    int GetDataCount() const { return static_cast<int>(_fields.size()); }
    const std::string& GetApiUrlStr() const { return _apiUrl; }

protected:
    template <class T>
    static T& create(const char* name, const std::optional<std::string>& url) {
        T& connecter = Engine::World::lasting().createChild(name).add<T>();
        if (url)
            connecter.setApiUrl(*url);
        return connecter;
    }

    /// Of the last request: its answer, and its error, which is empty after a success and none without a
    /// request.
    virtual std::string answerText() const = 0;
    virtual std::optional<std::string> requestError() const = 0;

    /// Hands the result over, and ends the connector.
    Engine::Routine conclude(std::function<void()> report);

    std::string _apiUrl;
    Engine::Json _fields = Engine::Json::object();
    Utils::Record _resp;
};

} // namespace Kavo::Common::Net
