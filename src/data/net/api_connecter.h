#pragma once

#include "data/net/connecter.h"
#include "engine/net/web_request.h"

namespace Kavo::Common::Net {

/// Posts a call's fields as plain JSON, and once more if no JSON object comes back.
class ApiConnecter : public Connecter {
public:
    /// Whether it succeeded, and the last answer: an empty object after an error, none after other text.
    using Result = Engine::Callback<void(bool, const Utils::Record&)>;

    /// Kept up to date like the enciphering connector's, but never sent in the clear.
    static inline std::optional<std::string> OrvikApiKey;

    static ApiConnecter& Create(const std::optional<std::string>& api_url = {});
    static void SetAppVer(std::string app_ver, std::string mst_ver);

    /// Starts the call and waits for its result. The call goes on should the waiter end.
    Engine::Routine Connect(Result cb);
    void ConnectAndStart(Result cb) { start(Connect(std::move(cb))); }

    bool IsError() const { return !_isSuccess; }

private:
    Engine::Routine Run(Result cb);
    std::string answerText() const override { return _www ? _www->body() : ""; }
    std::optional<std::string> requestError() const override;

    static inline std::string appVer = "0.00";
    static inline std::string mstVer = "0.00";

    bool _isDoing = false;
    bool _isSuccess = false;
    std::optional<Engine::WebRequest> _www;
};

} // namespace Kavo::Common::Net
