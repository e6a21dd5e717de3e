#include "data/net/api_sec_connecter.h"

#include "common/utils/debug.h"
#include "data/const.h"
#include "data/net/wire_json.h"
#include "engine/core/log.h"
#include "engine/scene/world.h"

namespace Kavo::Common::Net {

using Engine::Json;

ApiSecConnecter& ApiSecConnecter::Create(const std::optional<std::string>& api_url,
                                         Engine::CertificateCheck cb) {
    SecWWW::setCerrtificateCallback(std::move(cb));
    auto& connecter = Engine::World::lasting().createChild("ApiSecConnecter").add<ApiSecConnecter>();
    if (api_url)
        connecter.setApiUrl(*api_url);
    return connecter;
}

void ApiSecConnecter::SetAppVer(std::string app_ver, std::string mst_ver) {
    appVer = std::move(app_ver);
    mstVer = std::move(mst_ver);
}

void ApiSecConnecter::SetBasicCredentials(std::string user, std::string password) {
    basicUser = std::move(user);
    basicPass = std::move(password);
}

void ApiSecConnecter::setApiUrl(std::string url) {
    object().setName(url);
    _apiUrl = std::move(url);
}

void ApiSecConnecter::AddField(const std::string& key, Json value) {
    if (!value.is_null())
        _fields[key] = std::move(value);
}

void ApiSecConnecter::ConnectAndStart(Result cb) {
    AddField("app_ver", appVer);
    AddField("mst_ver", mstVer);
    if (OrvikApiKey)
        AddField("user_api_key", *OrvikApiKey);
    start(Run(std::move(cb)));
}

SecWWW& ApiSecConnecter::startLeg(const std::string& url, const Json& body, const SecWWW::Token& token) {
    Debug::Log(url);
    return _www.emplace(url, toWireJson(body), token);
}

Engine::Routine ApiSecConnecter::Run(Result cb) {
    co_await startLeg(Pomu::App::Const::url + _tokenUrl, Json{{"user_id", UserID}}, "");
    if (_www->error().empty()) {
        const Json token = Utils::ExtensionDictionary::GetValue(_www->answer(), "token");
        co_await startLeg(_apiUrl, _fields,
                          token.is_string() ? SecWWW::Token(token.get<std::string>()) : std::nullopt);
        _fields.clear();
        _resp = _www->answer();
    }
    if (!_www->error().empty())
        Debug::LogError(_www->error());

    Engine::Log::guarded("a server call's result",
                         [&] { cb(_www->StatusCode(), _www->ResponseHeaders(), _resp); });
    co_await Engine::NextFrame{};
    co_await Engine::NextFrame{};
    object().destroy();
}

Utils::Record ApiSecConnecter::JsonToDict(std::string_view src_txt) {
    return parseAnswer(src_txt);
}

std::string ApiSecConnecter::GetText() const {
    return _www && !_www->text().empty() ? _www->text() : "response nothing";
}

std::optional<std::string> ApiSecConnecter::GetError() const {
    if (!_www)
        return std::nullopt;
    return _www->error().empty() ? "Response is not json format. [" + _www->text() + "]" : _www->error();
}

} // namespace Kavo::Common::Net
