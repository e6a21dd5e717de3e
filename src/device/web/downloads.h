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

    /// The most that a page or a stylesheet may hold: the game's own are far smaller, and litehtml takes
    /// about 140 times as much memory, and half a second a megabyte, to lay one out.
    static constexpr std::size_t kLargestText = std::size_t{256} << 10;
    /// Any other file, such as a picture.
    static constexpr std::size_t kLargestFile = std::size_t{16} << 20;

    /// Starts the download at the first call, which gives the most that it may hold; null until it has ended,
    /// well or badly.
    const Engine::WebResponse* get(const std::string& address, std::size_t largest = kLargestFile);
    bool areDone() const;

private:
    std::string _userAgent;
    std::map<std::string, Engine::WebRequest> _requests;
    std::map<std::string, Engine::WebResponse> _immediate;
};

} // namespace Device
