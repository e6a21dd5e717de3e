#include "standins/loginkit/platform_client.h"

#include "keyring/keyring.h"
#include "standins/crypto/cipher.h"
#include "standins/files.h"

#include <curl/curl.h>
#include <nlohmann/json.hpp>

#include <mutex>

namespace Standins::Kit {
namespace {

using Json = nlohmann::json;

constexpr const char* kDeviceFile = "device";
constexpr const char* kAuthorisationFile = "authorisation";
constexpr const char* kKeyFile = "secrets.key";
/// What the authorisation's file holds once it has been made to expire.
constexpr std::string_view kExpired = "expired";
constexpr std::size_t kLargestAnswer = 1 << 20;
/// Twice the length of the ids that the kit makes.
constexpr std::size_t kLongestPlainId = 96;

/// Guards the two files.
std::mutex filesMutex;

/// Both files are sealed with a key of the kit's own, which the desktop's keyring keeps whenever it can.
/// None when nothing was sealed yet and `make` is false.
std::optional<Cipher::Keys> sealingKeys(const std::filesystem::path& folder, bool make) {
    try {
        const std::optional<std::string> key = Keyring::key(folder / kKeyFile, "Login kit's key", make);
        return key ? std::optional(Cipher::Keys{.passPhrase = *key}) : std::nullopt;
    } catch (const Keyring::OutOfReach& error) {
        throw Error{AgentUnavailable, std::string("The kit's data cannot be opened: ") + error.what()};
    }
}

void writeSealed(const std::filesystem::path& folder, const char* name, std::string_view secret) {
    writePrivateFile(folder / name, Cipher::seal(secret, name, sealingKeys(folder, true).value()));
}

/// None when there is no such file, or it was changed.
Text readSealed(const std::filesystem::path& folder, const char* name) {
    const Text sealed = readFile(folder / name);
    if (!sealed)
        return std::nullopt;
    const std::optional<Cipher::Keys> keys = sealingKeys(folder, false);
    return keys ? Cipher::open(*sealed, name, *keys) : std::nullopt;
}

/// Whether `text` is a device id as the kit has always made them, in hexadecimal.
bool isPlainId(std::string_view text) {
    return !text.empty() && text.size() <= kLongestPlainId &&
           text.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

UserProfile toProfile(const Json& user) {
    return {{user.at("id").get<std::string>(), user.at("name").get<std::string>(),
             user.at("picture").get<std::string>()},
            ""};
}

/// Reads an answer with `read`, which may take its shape for granted.
template <typename Read>
auto readAnswer(const std::string& answer, Read read) {
    try {
        return read(Json::parse(answer));
    } catch (const Json::exception&) {
        throw Error{InvalidResponse, "The platform's answer cannot be read"};
    }
}

std::size_t receive(char* bytes, std::size_t, std::size_t count, void* answer) {
    return static_cast<std::string*>(answer)->append(bytes, count).size() <= kLargestAnswer ? count : 0;
}

int isStopped(void* stop, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<const std::stop_token*>(stop)->stop_requested();
}

} // namespace

UserAuth PlatformClient::logIn() const {
    if (_configuration.platformUrl.empty() || _configuration.folder.empty())
        throw Error{NotConfigured, "No platform is configured"};
    const Json request{{"app_id", _configuration.appId}, {"device_id", deviceId()}};
    UserAuth auth = readAnswer(post("/login", request.dump()), [](const Json& answer) {
        return UserAuth{answer.at("access_token").get<std::string>(), toProfile(answer.at("profile"))};
    });
    const std::scoped_lock lock(filesMutex);
    writeSealed(_configuration.folder, kAuthorisationFile, *auth.accessToken);
    return auth;
}

UserProfile PlatformClient::profile() const {
    return readAnswer(post("/profile", Json{{"access_token", accessToken()}}.dump()),
                      [](const Json& answer) { return toProfile(answer.at("profile")); });
}

std::vector<Friend> PlatformClient::friends() const {
    return readAnswer(post("/friends", Json{{"access_token", accessToken()}}.dump()), [](const Json& answer) {
        std::vector<Friend> friends;
        for (const Json& user : answer.at("friends"))
            friends.push_back({toProfile(user), user.at("playing")});
        return friends;
    });
}

void PlatformClient::send(const StringList& recipients, const Message& message) const {
    const Json request{{"access_token", accessToken()},
                       {"to", recipients},
                       {"template_id", message.templateId.value_or("")},
                       {"main_text", message.mainText}};
    post("/message", request.dump());
}

void PlatformClient::forgetAuthorisation() const {
    const std::scoped_lock lock(filesMutex);
    if (!_configuration.folder.empty())
        remove(_configuration.folder / kAuthorisationFile);
}

void PlatformClient::expireAuthorisation() const {
    const std::scoped_lock lock(filesMutex);
    if (!_configuration.folder.empty() && exists(_configuration.folder / kAuthorisationFile))
        writeSealed(_configuration.folder, kAuthorisationFile, kExpired);
}

std::string PlatformClient::deviceId() const {
    const std::scoped_lock lock(filesMutex);
    const std::filesystem::path& folder = _configuration.folder;
    const Text stored = readFile(folder / kDeviceFile);
    if (!stored) {
        std::error_code unknown;
        if (exists(folder / kDeviceFile, unknown) || unknown)
            throw Error{AgentUnavailable, "The device id cannot be read"};
        create_directories(folder);
        const std::string id = Cipher::toHex(Cipher::randomBytes(24));
        writeSealed(folder, kDeviceFile, id);
        return id;
    }
    if (const std::optional<Cipher::Keys> keys = sealingKeys(folder, false)) {
        if (Text id = Cipher::open(*stored, kDeviceFile, *keys))
            return *id;
        throw Error{AgentUnavailable, "The device id does not open"};
    }
    // Earlier versions of the kit kept the id as it is, and had no key yet.
    if (!isPlainId(*stored))
        throw Error{AgentUnavailable, "The device id does not open"};
    writeSealed(folder, kDeviceFile, *stored);
    return *stored;
}

std::string PlatformClient::accessToken() const {
    const std::scoped_lock lock(filesMutex);
    const Text token =
        _configuration.folder.empty() ? Text() : readSealed(_configuration.folder, kAuthorisationFile);
    if (!token)
        throw Error{NoToken, "Nobody is logged in"};
    if (*token == kExpired)
        throw Error{TokenExpired, "The authorisation has expired"};
    return *token;
}

std::string PlatformClient::post(const std::string& route, const std::string& body) const {
    const std::unique_ptr<CURL, void (*)(CURL*)> request(curl_easy_init(), curl_easy_cleanup);
    const std::unique_ptr<curl_slist, void (*)(curl_slist*)> headers(
        curl_slist_append(nullptr, "Content-Type: application/json"), curl_slist_free_all);
    const auto set = [&](CURLoption option, auto value) { curl_easy_setopt(request.get(), option, value); };

    std::string answer;
    set(CURLOPT_URL, (_configuration.platformUrl + route).c_str());
    set(CURLOPT_PROTOCOLS_STR, "https");
    set(CURLOPT_PROXY, "");
    set(CURLOPT_HTTPHEADER, headers.get());
    set(CURLOPT_POSTFIELDS, body.c_str());
    set(CURLOPT_TIMEOUT, long{_configuration.timeoutSeconds});
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_WRITEFUNCTION, receive);
    set(CURLOPT_WRITEDATA, &answer);
    set(CURLOPT_NOPROGRESS, 0L);
    set(CURLOPT_XFERINFOFUNCTION, isStopped);
    set(CURLOPT_XFERINFODATA, &_stop);
    if (!_configuration.caFile.empty()) {
        set(CURLOPT_CAINFO, _configuration.caFile.c_str());
        set(CURLOPT_CAPATH, static_cast<const char*>(nullptr));
    }
    if (const CURLcode result = curl_easy_perform(request.get()); result != CURLE_OK)
        throw Error{Unreachable, curl_easy_strerror(result)};

    long status = 0;
    curl_easy_getinfo(request.get(), CURLINFO_RESPONSE_CODE, &status);
    if (status != 200)
        throw Error{
            readAnswer(answer, [](const Json& refusal) { return refusal.at("error").get<int32_t>(); }),
            "The platform refused with status " + std::to_string(status)};
    return answer;
}

} // namespace Standins::Kit
