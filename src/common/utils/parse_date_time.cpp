#include "common/utils/parse_date_time.h"

#include <ctime>

namespace Kavo::Common::Utils {

std::optional<std::chrono::sys_seconds> parseDateTime(const std::string& text) {
    using namespace std::chrono;
    for (const std::string dateForm : {" %Y-%m-%d", " %Y/%m/%d", " %m/%d/%Y"}) {
        for (const char* timeForm : {"", " %H:%M", " %T", " %T%z", "T%T", "T%T%z"}) {
            std::tm parts{};
            const char* end = strptime(text.c_str(), (dateForm + timeForm + " ").c_str(), &parts);
            const auto date = year(parts.tm_year + 1900) / (parts.tm_mon + 1) / parts.tm_mday;
            if (end && *end == '\0' && date.ok())
                return sys_days(date) + hours(parts.tm_hour) + minutes(parts.tm_min) +
                       seconds(parts.tm_sec - parts.tm_gmtoff);
        }
    }
    return std::nullopt;
}

} // namespace Kavo::Common::Utils
