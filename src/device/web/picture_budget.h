#pragma once

#include <atomic>
#include <cstddef>

namespace Device {

/// The memory that the pictures of one page may take together, in pixels of four bytes: what they keep, and
/// what unpacking them takes while it lasts. Shared by the threads that unpack them.
class PictureBudget {
public:
    static constexpr std::size_t kPixels = std::size_t{1} << 24;

    explicit PictureBudget(std::size_t pixels = kPixels) : _left(pixels) {}
    PictureBudget(const PictureBudget&) = delete;
    PictureBudget& operator=(const PictureBudget&) = delete;

    /// False, and nothing is taken, when fewer are left.
    bool take(std::size_t pixels);
    void giveBack(std::size_t pixels) { _left += pixels; }
    std::size_t left() const { return _left; }

private:
    std::atomic<std::size_t> _left;
};

} // namespace Device
