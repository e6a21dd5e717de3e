#pragma once

#include "engine/net/web_request.h"

#include <map>
#include <optional>
#include <string>

namespace Device {

/// The files of one page, each fetched once. Only http(s) and `data:` addresses are served.
class Downloads {
public:
    explicit Downloads(std::string userAgent) : _userAgent(std::move(userAgent)) {}

    /// Starts the download at the first call; null until it has ended, well or badly.
    const Engine::WebResponse* get(const std::string& address);
    bool areDone() const;

private:
    std::string _userAgent;
    std::map<std::string, Engine::WebRequest> _requests;
    std::map<std::string, Engine::WebResponse> _immediate;
};

} // namespace Device
