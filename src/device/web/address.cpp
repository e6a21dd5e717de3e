/*
 * Tells web addresses from data ones, unpacks the content written in a data address and resolves
 * references against a page's address. Content is percent-decoded first and then, if the part
 * before the comma ends in the base64 mark, decoded from that.
 */
#include "device/web/address.h"

#include "device/base64.h"

#include <litehtml/url.h>

#include <algorithm>
#include <charconv>

namespace Device {
namespace {

// `scheme` must be in lower case, since only the address is lowered; an address shorter than it
// does not match.
bool hasScheme(std::string_view address, std::string_view scheme) {
    return std::ranges::equal(address.substr(0, scheme.size()), scheme, {},
                              [](unsigned char letter) { return std::tolower(letter); });
}

std::string percentDecoded(std::string_view text) {
    std::string bytes;
    for (std::size_t i = 0; i < text.size(); ++i) {
        auto byte = static_cast<unsigned char>(text[i]);
        // Both digits must be there: "%41" becomes "A", while "%4" at the end and "%4g" stay as
        // written.
        if (byte == '%' && i + 2 < text.size()) {
            const char* digits = &text[i + 1];
            if (unsigned char value = 0; std::from_chars(digits, digits + 2, value, 16).ptr == digits + 2) {
                byte = value;
                i += 2;
            }
        }
        bytes += static_cast<char>(byte);
    }
    return bytes;
}

} // namespace

bool isWebAddress(std::string_view address) {
    return hasScheme(address, "http://") || hasScheme(address, "https://");
}

bool isDataAddress(std::string_view address) {
    return hasScheme(address, "data:");
}

std::optional<std::string> contentOfDataAddress(std::string_view address) {
    const std::size_t comma = address.find(',');
    if (comma == address.npos)
        return std::nullopt;
    std::string content = percentDecoded(address.substr(comma + 1));
    if (!address.substr(0, comma).ends_with(";base64"))
        return content;
    // Comes after percent-decoding, so that a line break written as "%0A" goes too.
    std::erase_if(content, [](unsigned char letter) { return std::isspace(letter); });
    return fromBase64(content);
}

std::string resolveAddress(const std::string& base, const std::string& reference) {
    if (isDataAddress(reference))
        return reference;
    return litehtml::resolve(litehtml::url(base), litehtml::url(reference)).string();
}

} // namespace Device
