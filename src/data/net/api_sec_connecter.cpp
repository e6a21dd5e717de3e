#include "data/net/api_sec_connecter.h"

#include "common/utils/debug.h"
#include "data/const.h"
#include "data/net/wire_json.h"

namespace Kavo::Common::Net {

using Engine::Json;

ApiSecConnecter& ApiSecConnecter::Create(const std::optional<std::string>& api_url,
                                         Engine::CertificateCheck cb) {
    SecWWW::setCerrtificateCallback(std::move(cb));
    return create<ApiSecConnecter>("ApiSecConnecter", api_url);
}

void ApiSecConnecter::SetAppVer(std::string app_ver, std::string mst_ver) {
    appVer = std::move(app_ver);
    mstVer = std::move(mst_ver);
}

void ApiSecConnecter::SetBasicCredentials(std::string user, std::string password) {
    basicUser = std::move(user);
    basicPass = std::move(password);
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

    co_await conclude([&] { cb(_www->StatusCode(), _www->ResponseHeaders(), _resp); });
}

std::optional<std::string> ApiSecConnecter::requestError() const {
    return _www ? std::optional(_www->error()) : std::nullopt;
}

} // namespace Kavo::Common::Net
