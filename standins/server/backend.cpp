#include "standins/server/backend.h"

namespace Standins {
namespace {

constexpr std::size_t kMostCallTokens = 256;
constexpr std::string_view kApiPath = "/api";
constexpr std::string_view kUploadPath = "/r/veskgame/tl/KXPOMU_tffffffff";

std::string newKey() {
    return Cipher::toBase64(Cipher::randomBytes(32));
}

Response gameAnswer(Json members, int statusCode) {
    members["status_code"] = statusCode;
    return {200, members.dump()};
}

} // namespace

Backend::Backend(const ServerOptions& options, const Master& master)
    : _master(master),
      _calendar(options.calendar),
      _store(options.dataFolder / "server.db"),
      _dice(options.seed ? *options.seed : std::random_device()()) {
    _store.transaction([&] {
        _keys = {_store.setting("hmac_key", newKey), _store.setting("aes_key", newKey),
                 _store.setting("aes_iv", [] { return Cipher::toHex(Cipher::randomBytes(8)); })};
        _signingKey = _store.setting("signing_key", newKey);
        _clockOffset = std::chrono::seconds(std::stoll(_store.setting("clock_offset", [] { return "0"; })));
        return true;
    });
}

void Backend::advanceClock(std::chrono::seconds by) {
    const std::scoped_lock lock(_mutex);
    _store.setSetting("clock_offset", std::to_string((_clockOffset + by).count()));
    _clockOffset += by;
}

Response Backend::answer(const Request& request, const std::string& token, const std::string& address) {
    const std::scoped_lock lock(_mutex);
    const Moment now = std::chrono::system_clock::to_time_t(_calendar()) + _clockOffset.count();
    const auto call = [&](const std::string& body) {
        return Call{_store, _master, _dice, now, address, _signingKey, Json::parse(body, nullptr, false)};
    };

    const std::string_view path = request.path;
    if (path.starts_with(kApiPath))
        return request.plain.empty()
                   ? Response{401}
                   : answerGameCall(call(request.plain), path.substr(kApiPath.size()), token);
    if (path.starts_with("/platform/"))
        return answerPlatform(call(request.body), request);
    if (path == kUploadPath)
        return answerUpload(call("{}"), request);
    return {404};
}

Response Backend::answerGameCall(const Call& call, std::string_view path, const std::string& token) {
    if (path == "/auth")
        return gameAnswer({{"token", issueCallToken()}}, 0);
    try {
        require(std::erase(_callTokens, token) == 1, Refusal::CallToken);
        require(call.fields.is_object(), Refusal::Malformed);
        std::optional<Json> members = _store.transaction([&] {
            return path.starts_with("/account/") ? answerAccountCall(call, path) : answerPlayCall(call, path);
        });
        return members ? gameAnswer(std::move(*members), 0) : Response{404};
    } catch (Refusal refusal) {
        return gameAnswer({}, static_cast<int>(refusal));
    }
}

std::string Backend::issueCallToken() {
    if (_callTokens.size() == kMostCallTokens)
        _callTokens.pop_front();
    return _callTokens.emplace_back(newToken());
}

} // namespace Standins
