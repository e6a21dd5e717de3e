#pragma once

#include "engine/core/files.h"

namespace App {

/// The folder for everything kept on the device, held by this game alone for as long as the object lives.
class DataFolder {
public:
    /// Makes it if need be, and owner-only. Throws a message for the player when it cannot be written or
    /// another game holds it.
    explicit DataFolder(const Engine::Path& path);
    DataFolder(const DataFolder&) = delete;
    ~DataFolder();

private:
    int _lock = -1;
};

} // namespace App
