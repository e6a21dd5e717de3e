#pragma once

#include "common/utils/int_random.h"
#include "engine/core/callback.h"
#include "engine/core/files.h"
#include "engine/core/json.h"
#include "engine/render/sprite.h"
#include "engine/routine/routine.h"

namespace Kavo::Common::Utils {

struct Util {
    static void FinishApp();

    /// Despite its name, the plain MD5 digest, in lower-case hexadecimal.
    static std::string Get_HMAC_Hash(Engine::ByteView bytes);
    static std::string GetDocumentPath();

    /// The items trimmed and joined by tabs; nothing for an empty list.
    static std::optional<std::string> ListToTsv(const std::vector<std::string>& list);
    /// The pieces that are not blank, trimmed; nothing for a blank text.
    static std::optional<std::vector<std::string>> TsvToList(std::string_view text);

    /// Calls back with (true, latitude, longitude), or with (false, 0, 0) when there is no fix within 20
    /// seconds.
    static Engine::Routine DetectGps(Engine::Callback<void(bool, float, float)> cb);

    /// A copy with its first `lim` elements shuffled, or all for a `lim` below 1. Throws when there are not
    /// so many.
    template <class T>
    static std::vector<T> ShuffleArray(std::vector<T> array, int lim) {
        for (int k = (lim >= 1 ? lim : static_cast<int>(array.size())) - 1; k >= 1; --k)
            std::swap(array.at(IntRandom::Range(0, k)), array.at(k));
        return array;
    }

    /// An object is anything that converts to JSON. Reading damaged bytes throws.
    static Engine::Bytes SerializeToBytes(const Engine::Json& object);
    static Engine::Json DeserializeFromBytes(Engine::ByteView bytes);

    /// These three throw when the file cannot be read, and the textures when it is damaged or absurdly large.
    static Engine::Bytes ReadPngFile(const Engine::Path& path);
    /// The picture's own size holds over the one given.
    static Engine::TexturePtr ReadTexture(const Engine::Path& path, int width, int height);
    static Engine::TexturePtr ReadPng(const Engine::Path& path);

    /// These two read aside from the frame, and do not call back after a failure.
    static Engine::Routine ReadBytesEnum(std::string path, Engine::Callback<void(Engine::Bytes)> callback);
    static Engine::Routine ReadPngEnum(std::string path, Engine::Callback<void(Engine::SpritePtr)> callback);

    /// Writes the line below the cache folder and gives its file address, even when writing failed.
    static std::string MakeTempFile(const std::string& text, const std::string& path);
};

} // namespace Kavo::Common::Utils
