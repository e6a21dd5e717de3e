#pragma once

#include <SDL.h>

#include <algorithm>
#include <mutex>
#include <unordered_map>

namespace Testing {

/// Watches what SDL and its image decoders allocate while it lives, on every thread. Link SDL.
class SdlMemory {
public:
    SdlMemory() {
        _held = _peak = 0;
        _sizes.clear();
        SDL_GetMemoryFunctions(&_malloc, &_calloc, &_realloc, &_free);
        SDL_SetMemoryFunctions(allocate, allocateZeroed, reallocate, release);
    }
    ~SdlMemory() {
        SDL_SetMemoryFunctions(_malloc, _calloc, _realloc, _free);
        refuse(SIZE_MAX, 0);
    }
    SdlMemory(const SdlMemory&) = delete;
    SdlMemory& operator=(const SdlMemory&) = delete;

    /// The allocation of at least so many bytes that follows `granted` of them fails.
    static void refuse(std::size_t atLeast, int granted) {
        const std::scoped_lock lock(_mutex);
        _refusedSize = atLeast;
        _granted = granted;
    }

    /// The most bytes held at once, counting only what was allocated since this was made.
    static std::size_t peak() {
        const std::scoped_lock lock(_mutex);
        return _peak;
    }
    /// What is still held of that.
    static std::size_t held() {
        const std::scoped_lock lock(_mutex);
        return _held;
    }

private:
    static void* note(void* block, std::size_t bytes) {
        const std::scoped_lock lock(_mutex);
        if (block) {
            _held += bytes;
            _sizes[block] = bytes;
            _peak = std::max(_peak, _held);
        }
        return block;
    }
    static void forget(void* block) {
        const std::scoped_lock lock(_mutex);
        if (const auto known = _sizes.find(block); known != _sizes.end()) {
            _held -= known->second;
            _sizes.erase(known);
        }
    }

    static bool refused(std::size_t bytes) {
        const std::scoped_lock lock(_mutex);
        return bytes >= _refusedSize && _granted-- == 0;
    }

    static void* allocate(std::size_t bytes) {
        return refused(bytes) ? nullptr : note(_malloc(bytes), bytes);
    }
    static void* allocateZeroed(std::size_t count, std::size_t each) {
        return refused(count * each) ? nullptr : note(_calloc(count, each), count * each);
    }
    static void* reallocate(void* block, std::size_t bytes) {
        if (refused(bytes))
            return nullptr;
        forget(block);
        return note(_realloc(block, bytes), bytes);
    }
    static void release(void* block) {
        forget(block);
        _free(block);
    }

    static inline SDL_malloc_func _malloc = nullptr;
    static inline SDL_calloc_func _calloc = nullptr;
    static inline SDL_realloc_func _realloc = nullptr;
    static inline SDL_free_func _free = nullptr;
    static inline std::mutex _mutex;
    static inline std::unordered_map<void*, std::size_t> _sizes;
    static inline std::size_t _held = 0, _peak = 0;
    static inline std::size_t _refusedSize = SIZE_MAX;
    static inline int _granted = 0;
};

} // namespace Testing
