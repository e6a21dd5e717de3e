#include "common/utils/int_random.h"

#include "common/utils/debug.h"

#include <algorithm>
#include <map>
#include <vector>

namespace Kavo::Common::Utils {

int IntRandom::Next(int cnt) {
    for (int step = 0; step < std::max(cnt, 1); ++step)
        sRand = sRand * 123456789 + 13971;
    return seed();
}

int IntRandom::Range(int min, int max) {
    return static_cast<int>(Range(static_cast<std::uint32_t>(min), static_cast<std::uint32_t>(max)));
}

std::uint32_t IntRandom::Range(std::uint32_t min, std::uint32_t max) {
    sRand = sRand * 12589 + 1390;
    const std::uint32_t low = min & 0x7FFFFFFF;
    const std::uint32_t high = (max + 1) & 0x7FFFFFFF;
    return high > low ? low + sRand % (high - low) : low;
}

void IntRandom::DebugTest(int cnt, int min, int max) {
    std::map<int, int> tallies;
    std::vector<int> inOrderSeen;
    for (int draw = 0; draw < cnt; ++draw)
        if (const int value = Range(min, max); ++tallies[value] == 1)
            inOrderSeen.push_back(value);
    Debug::Log(fmt::format("======= {}in {} ========", tallies.size(), cnt));
    for (const int value : inOrderSeen)
        Debug::Log(fmt::format("no({}) count={}", value, tallies[value]));
}

} // namespace Kavo::Common::Utils
