#pragma once

#include "standins/loginkit/objects.h"

#include <filesystem>
#include <stop_token>

namespace Standins::Kit {

struct Configuration {
    std::string platformUrl;
    std::string caFile;
    std::filesystem::path folder;
    std::string appId;
    int32_t timeoutSeconds = 0;
};

struct Friend {
    UserProfile profile;
    bool playing = false;
};

/// Talks to the platform and keeps this device's authorisation between runs. Calls block until they are
/// answered, time out or are stopped, and throw an `Error` when they fail.
class PlatformClient {
public:
    PlatformClient(Configuration configuration, std::stop_token stop = {})
        : _configuration(std::move(configuration)), _stop(std::move(stop)) {}

    UserAuth logIn() const;
    /// Also the check that the authorisation is still good.
    UserProfile profile() const;
    std::vector<Friend> friends() const;
    void send(const StringList& recipients, const Message& message) const;

    void forgetAuthorisation() const;
    void expireAuthorisation() const;

private:
    std::string deviceId() const;
    std::string accessToken() const;
    /// Returns the answer's text.
    std::string post(const std::string& route, const std::string& body) const;

    Configuration _configuration;
    std::stop_token _stop;
};

} // namespace Standins::Kit
