#pragma once

#include "data/message_code.h"
#include "engine/core/files.h"

#include <functional>

/// Stores encoded pictures. Only PNG and GIF are ever stored; anything else is dropped. A file that cannot be
/// written throws `std::filesystem::filesystem_error`, and leaves nothing half done.
struct PhotoAlbum {
    enum class ImageFormat { BMP, JPEG, GIF, PNG, UNKNOWN };

    static const char* const JAVA_CLASS_NAME;
    // What the player is told.
    static constexpr int kSavedToGallery = 802003;
    static constexpr Kavo::Pomu::App::MessageCode kNotSaved{802009};

    /// Runs `write`, and says whether the disk took it. A failure is logged.
    static bool stored(const std::function<void()>& write);

    static ImageFormat formatOf(Engine::ByteView bytes);
    /// ".png" or ".gif"; empty for what is not stored.
    static std::string extensionOf(Engine::ByteView bytes);
    /// What pictures are named after: the local time as "20240131235959", so many seconds from now.
    static std::string stamp(int secondsAhead = 0);

    /// Writes `fileName`, with the content's extension, into the folder `path`, which is made in any case.
    static void SaveImageInApp(Engine::ByteView bytes, const std::string& fileName, const Engine::Path& path);
    /// Hands the picture to the device's gallery, which later calls that method of that object, if any.
    static void SaveImage(Engine::ByteView bytes, const std::string& cb_obj, const std::string& cb_meth);

    // This platform has no such permissions to report.
    static bool AuthorizedCamera() { return false; }
    static bool AuthorizedAlbum() { return false; }
};

struct Setting {
    /// This platform reports none.
    static std::string GetSettingProxy() { return {}; }
};
