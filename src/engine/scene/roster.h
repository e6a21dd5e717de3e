#pragma once

#include <vector>

namespace Engine {

/// The list in which the `T`s that are at work enter themselves, oldest first.
template <class T>
std::vector<T*>& roster() {
    // Never destroyed: a member may leave it while the program ends.
    static auto& members = *new std::vector<T*>;
    return members;
}

} // namespace Engine
