/*
 * Puts encoded pictures into a folder or the device's gallery, going by their first bytes and not
 * by a name. `extensionOf` is the filter for both ways: an empty result means that the picture is
 * not written. Failures travel as filesystem errors, which `stored` turns into a yes or no for
 * callers that only need that.
 */
#include "media/photo_album.h"

#include "device/services.h"
#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

const char* const PhotoAlbum::JAVA_CLASS_NAME = Device::AndroidBridge::kGalleryClass;

bool PhotoAlbum::stored(const std::function<void()>& write) {
    // Only filesystem errors are turned into false; any other exception passes through to the
    // caller.
    try {
        write();
        return true;
    } catch (const std::filesystem::filesystem_error& failure) {
        Engine::Log::error(failure.what());
        return false;
    }
}

PhotoAlbum::ImageFormat PhotoAlbum::formatOf(Engine::ByteView bytes) {
    using enum ImageFormat;
    // Input shorter than a signature does not match it, so empty input is UNKNOWN. So is a JPEG
    // whose fourth byte is neither E0 nor E1.
    static constexpr std::pair<std::string_view, ImageFormat> kSignatures[] = {
        {"BM", BMP}, {"GIF", GIF}, {"\x89PNG", PNG}, {"\xFF\xD8\xFF\xE0", JPEG}, {"\xFF\xD8\xFF\xE1", JPEG}};
    for (const auto& [signature, format] : kSignatures)
        if (Engine::asText(bytes).starts_with(signature))
            return format;
    return UNKNOWN;
}

std::string PhotoAlbum::extensionOf(Engine::ByteView bytes) {
    const ImageFormat format = formatOf(bytes);
    return format == ImageFormat::PNG ? ".png" : format == ImageFormat::GIF ? ".gif" : "";
}

std::string PhotoAlbum::stamp(int secondsAhead) {
    return Engine::Time::localText(Engine::Time::calendar() + std::chrono::seconds(secondsAhead),
                                   "%Y%m%d%H%M%S");
}

void PhotoAlbum::SaveImageInApp(Engine::ByteView bytes, const std::string& fileName,
                                const Engine::Path& path) {
    create_directories(path);
    // The extension is appended as text, so a dot in the name survives: "a.b" becomes "a.b.png".
    if (const std::string extension = extensionOf(bytes); !extension.empty())
        Engine::Files::replace(path / (fileName + extension), bytes);
}

void PhotoAlbum::SaveImage(Engine::ByteView bytes, const std::string& cb_obj, const std::string& cb_meth) {
    const std::string extension = extensionOf(bytes);
    if (extension.empty())
        return;
    // The gallery is given a path and not the bytes, so the file must be complete before the call.
    const Engine::Path file = Engine::Application::cacheFolder() / (stamp() + extension);
    Engine::Files::replace(file, bytes);

    const auto gallery = Device::services().android->create(JAVA_CLASS_NAME);
    const auto stored =
        gallery->call(extension == ".png" ? "SavePNG" : "SaveGIF", {file, file.filename(), cb_obj, cb_meth});
    // Only a returned false counts as a refusal. It is thrown as the same type as a disk failure,
    // so `stored` handles both.
    if (stored == Device::AndroidValue(false))
        throw std::filesystem::filesystem_error("the gallery did not take the picture", file,
                                                std::make_error_code(std::errc::io_error));
}
