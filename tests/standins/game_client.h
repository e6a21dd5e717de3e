#pragma once

#include "standins/crypto/cipher.h"
#include "standins/server/local_server.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

namespace Standins {

using Json = nlohmann::json;

struct ScratchFolder {
    std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("pomu-" + Cipher::toHex(Cipher::randomBytes(8)));
    ~ScratchFolder() { remove_all(path); }
};

/// A bare client that knows only a settings file. What is not answered properly comes back as null.
class GameClient {
public:
    explicit GameClient(const std::filesystem::path& settingsFile)
        : settings(Json::parse(std::ifstream(settingsFile))),
          http(settings["upload_url"].get<std::string>()) {
        http.set_ca_cert_path(settings["ca_file"].get<std::string>());
        http.set_tcp_nodelay(true);
    }

    Json leg(const std::string& path, const std::string& token, const std::string& body) {
        const Cipher::Keys keys{settings["hmac_key"], settings["aes_key"], settings["aes_iv"]};
        const auto answer = http.Post("/api" + path, {{"X-Authorization", "Bearer " + token}},
                                      Cipher::seal(body, token, keys), "application/text");
        const auto plain = answer ? Cipher::open(answer->body, token, keys) : std::nullopt;
        return plain ? Json::parse(*plain) : Json();
    }

    std::string callToken() {
        const Json answer = leg("/auth", "", R"({"user_id":0})");
        return answer.is_null() ? "" : answer["token"];
    }

    /// Adds the access token unless `fields` has one.
    Json call(const std::string& path, Json fields = Json::object()) {
        fields.emplace("access_token", accessToken);
        return leg(path, callToken(), fields.dump());
    }

    Json signUpGuest() {
        Json answer = call("/account/create/guest/", {{"uuid", "g1"}, {"ctime", "1"}});
        accessToken = answer.at("access_token");
        return answer;
    }

    /// The platform's answer, which the game server has not heard of yet.
    Json authorise(const std::string& device = "phone") {
        const Json request{{"app_id", "NLTZHT"}, {"device_id", device}};
        return Json::parse(http.Post("/platform/login", request.dump(), "application/json")->body);
    }

    void logInOnPlatform() {
        const Json authorisation = authorise();
        accessToken = authorisation["access_token"];
        ASSERT_EQ(call("/account/login/", {{"mid", authorisation["profile"]["id"]}})["status_code"], 0);
    }

    Json settings;
    httplib::Client http;
    std::string accessToken;
};

struct ServerTest : testing::Test {
    ScratchFolder folder;
    LocalServer server{{.dataFolder = folder.path, .seed = 1, .calendar = [] { return kNoon; }}};
    GameClient client{server.clientSettingsFile()};

    static constexpr std::chrono::system_clock::time_point kNoon{std::chrono::seconds(1'800'014'400)};
};

} // namespace Standins
