#pragma once

#include "engine/net/http.h"

#include <stdexcept>

namespace Kavo::Common::Net {

struct HttpWebRequestExtensions {
    /// Makes a request send `value` as "Host", in place of the host of its address. An empty one throws.
    static void SetHostHeader(Engine::WebOptions& request, std::string value) {
        if (value.empty())
            throw std::invalid_argument("commonClusterUrl");
        std::erase_if(request.headers,
                      [](const auto& header) { return Engine::findHeader({header}, "Host").has_value(); });
        request.headers.emplace_back("Host", std::move(value));
    }
};

} // namespace Kavo::Common::Net
