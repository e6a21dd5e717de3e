#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace Device {

class AndroidObject;
using AndroidObjectPtr = std::shared_ptr<AndroidObject>;
using AndroidValue = std::variant<std::monostate, bool, std::string, AndroidObjectPtr>;

/// A proxy of an object on the Android side.
class AndroidObject {
public:
    virtual ~AndroidObject() = default;

    /// Calls a method, static or not. Throws when the object has none of that name.
    virtual AndroidValue call(const std::string& method, const std::vector<std::string>& arguments = {}) = 0;
};

/// The bridge to the Android classes. This form is a device without radios, whose gallery is a folder.
class AndroidBridge {
public:
    /// Its "SavePNG" and "SaveGIF" take (file path, file name, answer object, answer method) and copy the
    /// file into the gallery, never over another, and return whether they did. In the next frame the named
    /// scene object is called by name (see `Component::onCall`) with the stored file's path, or with "error:
    /// " and the reason.
    static constexpr const char* kGalleryClass = "kavo.pomu.media.Image";

    /// Without a folder the gallery is `gallery` in the data folder.
    explicit AndroidBridge(std::filesystem::path galleryFolder = {})
        : _galleryFolder(std::move(galleryFolder)) {}
    virtual ~AndroidBridge() = default;

    /// Calls the constructor without arguments. Throws for an unknown class.
    virtual AndroidObjectPtr create(const std::string& className);
    virtual AndroidObjectPtr currentActivity();

    std::filesystem::path galleryFolder() const;

private:
    std::filesystem::path _galleryFolder;
};

} // namespace Device
