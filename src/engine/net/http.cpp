/*
 * Looks up header values by name and turns status codes into text. Both functions work on their
 * arguments and share no changing state; the name table is built once, on the first call, and only
 * read afterwards.
 */
#include "engine/net/http.h"

#include <algorithm>
#include <cctype>
#include <map>

namespace Engine {

std::optional<std::string> findHeader(const HttpHeaders& headers, std::string_view name) {
    // The parameter is unsigned because std::tolower is undefined for negative values, which a
    // plain char above 127 may become.
    const auto lower = [](unsigned char c) { return std::tolower(c); };
    // The whole name must match, so "Content" does not find "Content-Type". The value is returned
    // as a copy and does not depend on the list's lifetime.
    for (const auto& [key, value] : headers)
        if (std::ranges::equal(key, name, {}, lower, lower))
            return value;
    return std::nullopt;
}

std::string httpStatusName(int status) {
    static const std::map<int, const char*> kNames = {{200, "OK"},
                                                      {201, "Created"},
                                                      {204, "No Content"},
                                                      {301, "Moved Permanently"},
                                                      {302, "Found"},
                                                      {304, "Not Modified"},
                                                      {400, "Bad Request"},
                                                      {401, "Unauthorized"},
                                                      {403, "Forbidden"},
                                                      {404, "Not Found"},
                                                      {408, "Request Timeout"},
                                                      {413, "Content Too Large"},
                                                      {429, "Too Many Requests"},
                                                      {500, "Internal Server Error"},
                                                      {502, "Bad Gateway"},
                                                      {503, "Service Unavailable"},
                                                      {504, "Gateway Timeout"}};
    const auto found = kNames.find(status);
    // A code outside the table, such as 418, comes back as "418", so the result is never empty.
    return found != kNames.end() ? found->second : std::to_string(status);
}

} // namespace Engine
