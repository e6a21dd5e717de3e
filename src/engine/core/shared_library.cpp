#include "engine/core/shared_library.h"

#include <dlfcn.h>
#include <filesystem>
#include <stdexcept>

namespace Engine {

void* findLibraryEntry(const std::string& library, const std::string& entry) {
    const std::string file = "lib" + library + ".so";
    const auto beside = std::filesystem::read_symlink("/proc/self/exe").replace_filename(file);
    void* handle = dlopen(std::filesystem::exists(beside) ? beside.c_str() : file.c_str(), RTLD_NOW);
    if (!handle)
        throw std::runtime_error("Cannot call " + entry + ": " + dlerror());
    void* address = dlsym(handle, entry.c_str());
    if (!address)
        throw std::runtime_error("Cannot call " + entry + ": " + file + " has no such entry");
    return address;
}

} // namespace Engine
