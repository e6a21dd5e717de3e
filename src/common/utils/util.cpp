#include "common/utils/util.h"

#include "common/utils/debug.h"
#include "device/services.h"
#include "engine/core/application.h"
#include "engine/core/md5.h"
#include "engine/net/web_request.h"

namespace Kavo::Common::Utils {

using namespace Engine;

namespace {

std::string fileAddress(const std::string& path) {
    return "file://" + replaceAll(path, "\\", "/");
}

/// For a request, in which some characters of a folder's name would mean something else.
std::string escapedFileAddress(const std::string& path) {
    std::string address = fileAddress(path);
    for (const char special : {'%', ' ', '#', '?'})
        address = replaceAll(address, {&special, 1}, fmt::format("%{:02X}", int{special}));
    return address;
}

void decodeInto(const std::shared_ptr<std::optional<Bitmap>>& picture, const WebResponse& file) {
    *picture = Bitmap::decode(asBytes(file.body));
}

} // namespace

void Util::FinishApp() {
    Debug::Log("App Quit");
    Application::quit();
}

std::string Util::Get_HMAC_Hash(ByteView bytes) {
    return md5Text(bytes);
}

std::string Util::GetDocumentPath() {
    return Application::dataFolder() / "Library/Caches/";
}

std::optional<std::string> Util::ListToTsv(const std::vector<std::string>& list) {
    std::optional<std::string> text;
    for (const std::string& item : list)
        text = text ? std::move(*text) + '\t' + trimmed(item) : trimmed(item);
    return text;
}

std::optional<std::vector<std::string>> Util::TsvToList(std::string_view text) {
    std::vector<std::string> list;
    for (const std::string& piece : split(text, '\t'))
        if (std::string item = trimmed(piece); !item.empty())
            list.push_back(std::move(item));
    return list.empty() ? std::nullopt : std::optional(std::move(list));
}

Routine Util::DetectGps(Callback<void(bool, float, float)> cb) {
    using Status = Device::Location::Status;
    Device::Location& location = *Device::services().location;
    if (!location.isEnabledByUser()) {
        Debug::Log("isEnabledByUser --> NG");
        cb(false, 0, 0);
        co_return;
    }
    Debug::Log("isEnabledByUser --> OK");
    location.start();
    int budget = 20;
    for (; location.status() == Status::Initializing && budget > 0; --budget)
        co_await Seconds{1};

    if (budget > 0 && location.status() != Status::Failed) {
        cb(true, location.lastFix().latitude, location.lastFix().longitude);
        location.stop();
        co_return;
    }
    if (budget > 0)
        Debug::Log("service --> failed");
    cb(false, 0, 0);
}

Bytes Util::SerializeToBytes(const Json& object) {
    return Json::to_cbor(object);
}

Json Util::DeserializeFromBytes(ByteView bytes) {
    return Json::from_cbor(bytes.begin(), bytes.end());
}

Bytes Util::ReadPngFile(const Path& path) {
    return Files::read(path);
}

TexturePtr Util::ReadTexture(const Path& path, int /*width*/, int /*height*/) {
    return ReadPng(path);
}

TexturePtr Util::ReadPng(const Path& path) {
    // The decoder checks the header's size before it allocates anything.
    TexturePtr texture = Texture::decode(ReadPngFile(path));
    if (!texture)
        throw std::runtime_error(path.string() + " is not a usable picture");
    return texture;
}

Routine Util::ReadBytesEnum(std::string path, Callback<void(Bytes)> callback) {
    const WebRequest request(escapedFileAddress(path), {.allowFiles = true});
    co_await request;
    if (request.ok())
        callback(Bytes(request.body().begin(), request.body().end()));
}

Routine Util::ReadPngEnum(std::string path, Callback<void(SpritePtr)> callback) {
    const auto picture = std::make_shared<std::optional<Bitmap>>();
    const WebRequest request(escapedFileAddress(path),
                             {.allowFiles = true, .postProcess = std::bind_front(decodeInto, picture)});
    co_await request;
    if (!request.ok() || !*picture)
        co_return;
    const SpritePtr sprite = Sprite::create(Texture::create(std::move(**picture)));
    sprite->pivot = {0, 0};
    callback(sprite);
}

std::string Util::MakeTempFile(const std::string& text, const std::string& path) {
    const std::string file = Application::cacheFolder().string() + '/' + path;
    try {
        Files::replace(file, text + '\n');
    } catch (const std::filesystem::filesystem_error& failure) {
        Debug::LogWarning(failure.what());
    }
    return fileAddress(file);
}

} // namespace Kavo::Common::Utils
