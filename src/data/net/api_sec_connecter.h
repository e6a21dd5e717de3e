#pragma once

#include "data/net/sec_www.h"
#include "engine/scene/component.h"

namespace Kavo::Common::Net {

/// Carries one server call: first the token leg, then the call's fields enciphered with that token. It
/// lives on an object of its own that outlasts scene changes, and destroys it two frames after the result.
class ApiSecConnecter : public Engine::Component {
public:
    /// The HTTP status, the headers and the answer, which is empty unless a JSON object came back.
    using Result = Engine::Callback<void(int, const Engine::HttpHeaders&, const Utils::Record&)>;

    static constexpr int RETRY_MAX = 2;
    /// Sent with every call.
    static inline std::optional<std::string> OrvikApiKey;
    /// Sent in every token leg; 0 until the boot call has answered.
    static inline std::int64_t UserID = 0;

    static ApiSecConnecter& Create(const std::optional<std::string>& api_url = {},
                                   Engine::CertificateCheck cb = {});
    static void SetAppVer(std::string app_ver, std::string mst_ver);
    static void SetBasicCredentials(std::string user, std::string password);

    /// The call's whole address.
    void setApiUrl(std::string url);
    /// The token leg's path, after `Const::url`.
    void setTokenUrl(std::string path) { _tokenUrl = std::move(path); }
    /// Null is left out. A key added again keeps its place and takes the new value.
    void AddField(const std::string& key, Engine::Json value);
    void ConnectAndStart(Result cb);

    static Utils::Record JsonToDict(std::string_view src_txt);
    std::string GetText() const;
    const Utils::Record& GetResponse() const { return _resp; }
    bool IsError() const { return !_resp; }
    std::optional<std::string> GetError() const;
    int GetDataCount() const { return static_cast<int>(_fields.size()); }
    const std::string& GetApiUrlStr() const { return _apiUrl; }

private:
    Engine::Routine Run(Result cb);
    SecWWW& startLeg(const std::string& url, const Engine::Json& body, const SecWWW::Token& token);

    static inline std::string appVer = "0.00";
    static inline std::string mstVer = "0.00";
    static inline std::string basicUser;
    static inline std::string basicPass;

    std::string _apiUrl;
    std::string _tokenUrl;
    Engine::Json _fields = Engine::Json::object();
    Utils::Record _resp;
    std::optional<SecWWW> _www; ///< The last leg.
};

} // namespace Kavo::Common::Net
