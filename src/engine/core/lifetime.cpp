/*
 * Words the error for an empty handle, turning the compiler's encoded type name into a readable
 * one.
 */
#include "engine/core/lifetime.h"

#include <cxxabi.h>

#include <cstdlib>

namespace Engine {

EmptyHandle::EmptyHandle(const std::type_info& pointerType)
    : std::logic_error("used an empty handle (" + typeName(pointerType) + ")") {}

std::string typeName(const std::type_info& type) {
    // The demangler allocates with `malloc`, hence `free`. It gives null on failure, and the
    // encoded name is returned instead.
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    return name ? name.get() : type.name();
}

} // namespace Engine
