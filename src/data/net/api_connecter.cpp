#include "data/net/api_connecter.h"

#include "common/utils/debug.h"
#include "data/net/wire_json.h"

namespace Kavo::Common::Net {

using namespace Engine;

ApiConnecter& ApiConnecter::Create(const std::optional<std::string>& api_url) {
    return create<ApiConnecter>("ApiConnecter", api_url);
}

void ApiConnecter::SetAppVer(std::string app_ver, std::string mst_ver) {
    appVer = std::move(app_ver);
    mstVer = std::move(mst_ver);
}

Routine ApiConnecter::Connect(Result cb) {
    AddField("app_ver", appVer);
    AddField("mst_ver", mstVer);
    _isDoing = true;
    start(Run(std::move(cb)));
    co_await Until{[this] { return !_isDoing; }};
}

Routine ApiConnecter::Run(Result cb) {
    const WebOptions post{.body = toWireJson(_fields),
                          .headers = {{"Content-Type", "application/json"}, {"Expect", ""}}};
    for (int attempt = 0; attempt < RETRY_MAX && !_isSuccess; ++attempt) {
        co_await _www.emplace(_apiUrl, post);
        _fields.clear();
        _resp = JsonToDict(_www->ok() ? _www->body() : "{}");
        _isSuccess = _www->ok() && _resp;
        if (!_www->ok())
            Debug::LogError(_www->error());
    }
    _isDoing = false;
    co_await conclude([&] { cb(_isSuccess, _resp); });
}

std::optional<std::string> ApiConnecter::requestError() const {
    return _www ? std::optional(_www->error()) : std::nullopt;
}

} // namespace Kavo::Common::Net
