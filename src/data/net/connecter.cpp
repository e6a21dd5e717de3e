/*
 * Sets up a call's address and fields, turns answer text into a record, words the error, and ends
 * the connector.
 */
#include "data/net/connecter.h"

#include "data/net/wire_json.h"
#include "engine/core/log.h"

namespace Kavo::Common::Net {

void Connecter::setApiUrl(std::string url) {
    object().setName(url);
    _apiUrl = std::move(url);
}

void Connecter::AddField(const std::string& key, Engine::Json value) {
    if (!value.is_null())
        _fields[key] = std::move(value);
}

Utils::Record Connecter::JsonToDict(std::string_view src_txt) {
    return parseAnswer(src_txt);
}

std::optional<std::string> Connecter::GetError() const {
    // None stays none. An empty error, meaning the request succeeded, becomes the not-json message
    // with the answer quoted.
    const std::optional<std::string> error = requestError();
    return error == "" ? "Response is not json format. [" + answerText() + "]" : error;
}

Engine::Routine Connecter::conclude(std::function<void()> report) {
    // The report runs first, while this object and its answer still exist.
    Engine::Log::guarded("a server call's result", report);
    co_await Engine::NextFrame{};
    co_await Engine::NextFrame{};
    object().destroy();
}

} // namespace Kavo::Common::Net
