#pragma once

#include "data/net/connecter.h"
#include "data/net/sec_www.h"

namespace Kavo::Common::Net {

/// Carries one server call: first the token leg, then the call's fields enciphered with that token.
class ApiSecConnecter : public Connecter {
public:
    /// The HTTP status, the headers and the answer, which is empty unless a JSON object came back.
    using Result = Engine::Callback<void(int, const Engine::HttpHeaders&, const Utils::Record&)>;

    /// Sent with every call.
    static inline std::optional<std::string> OrvikApiKey;
    /// Sent in every token leg; 0 until the boot call has answered.
    static inline std::int64_t UserID = 0;

    static ApiSecConnecter& Create(const std::optional<std::string>& api_url = {},
                                   Engine::CertificateCheck cb = {});
    static void SetAppVer(std::string app_ver, std::string mst_ver);
    static void SetBasicCredentials(std::string user, std::string password);

    /// The token leg's path, after `Const::url`.
    void setTokenUrl(std::string path) { _tokenUrl = std::move(path); }
    void ConnectAndStart(Result cb);

    bool IsError() const { return !_resp; }

private:
    std::string answerText() const override { return _www ? _www->text() : ""; }
    std::optional<std::string> requestError() const override;
    Engine::Routine Run(Result cb);
    SecWWW& startLeg(const std::string& url, const Engine::Json& body, const SecWWW::Token& token);

    static inline std::string appVer = "0.00";
    static inline std::string mstVer = "0.00";
    static inline std::string basicUser;
    static inline std::string basicPass;

    std::string _tokenUrl;
    std::optional<SecWWW> _www; ///< The last leg.
};

} // namespace Kavo::Common::Net
