/*
 * Loads a library, preferring a copy beside the program, and looks up one entry in it.
 */
#include "engine/core/shared_library.h"

#include "engine/core/application.h"

#include <dlfcn.h>

namespace Engine {

void* findLibraryEntry(const std::string& library, const std::string& entry) {
    const std::string file = "lib" + library + ".so";
    const Path beside = Application::programFolder() / file;
    // `RTLD_NOW` makes a library with unresolved functions fail here, not at a later call. The
    // handle is not closed, which keeps the returned address valid.
    void* handle = dlopen(std::filesystem::exists(beside) ? beside.c_str() : file.c_str(), RTLD_NOW);
    if (!handle)
        throw MissingEntry("Cannot call " + entry + ": " + dlerror());
    void* address = dlsym(handle, entry.c_str());
    if (!address)
        throw MissingEntry("Cannot call " + entry + ": " + file + " has no such entry");
    return address;
}

} // namespace Engine
