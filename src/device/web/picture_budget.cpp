/*
 * Takes pixels by compare-and-swap; a failed exchange reloads `left`, so the check is repeated.
 */
#include "device/web/picture_budget.h"

namespace Device {

bool PictureBudget::take(std::size_t pixels) {
    std::size_t left = _left;
    while (left >= pixels)
        if (_left.compare_exchange_weak(left, left - pixels))
            return true;
    return false;
}

} // namespace Device
