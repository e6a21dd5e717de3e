#include "engine/audio/audio_clip.h"

#include "engine/assets/resources.h"
#include "engine/core/log.h"

#include <SDL.h>

#include <cstring>
#include <map>

namespace Engine {
namespace {

/// A longer clip is music: megabytes, of which the output makes its own copy.
constexpr int kLongestKeptSeconds = 10;

/// Closes the stream.
AudioClipPtr decodeStream(SDL_RWops* wav) {
    SDL_AudioSpec format;
    Uint8* data = nullptr;
    Uint32 size = 0;
    if (!SDL_LoadWAV_RW(wav, 1, &format, &data, &size))
        return nullptr;
    const std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> owner(data, SDL_FreeWAV);

    SDL_AudioCVT conversion;
    if (size == 0 || SDL_BuildAudioCVT(&conversion, format.format, format.channels, format.freq, AUDIO_S16SYS,
                                       2, format.freq) < 0)
        return nullptr;
    std::vector<std::int16_t> values((std::size_t{size} * conversion.len_mult + 1) / 2);
    std::memcpy(values.data(), data, size);
    conversion.buf = reinterpret_cast<Uint8*>(values.data());
    conversion.len = static_cast<int>(size);
    if (SDL_ConvertAudio(&conversion) < 0)
        return nullptr;
    values.resize(conversion.len_cvt / 2);
    return std::make_shared<AudioClip>(std::move(values), format.freq);
}

AudioClipPtr read(const std::string& path) {
    const auto file = Resources::locate(path + ".wav");
    AudioClipPtr clip = file ? decodeStream(SDL_RWFromFile(file->c_str(), "rb")) : nullptr;
    if (file && !clip)
        Log::error("The sound " + path + " is damaged");
    return clip;
}

} // namespace

AudioClipPtr AudioClip::load(const std::string& path) {
    static std::map<std::string, std::weak_ptr<AudioClip>> loaded;
    if (AudioClipPtr known = loaded[path].lock())
        return known;
    AudioClipPtr clip = read(path);
    if (!clip)
        return nullptr;
    clip->_name = path;
    if (clip->_samples / kLongestKeptSeconds > clip->_rate)
        clip->_values = std::vector<std::int16_t>();
    loaded[path] = clip;
    return clip;
}

AudioClipPtr AudioClip::decode(std::span<const std::uint8_t> wav) {
    return decodeStream(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())));
}

AudioClip::AudioClip(std::vector<std::int16_t> values, int rate)
    : _values(std::move(values)), _samples(static_cast<int>(_values.size() / 2)), _rate(rate) {}

std::vector<std::int16_t> AudioClip::values() const {
    if (!_values.empty() || _name.empty())
        return _values;
    const AudioClipPtr whole = read(_name);
    return whole ? std::move(whole->_values) : std::vector<std::int16_t>();
}

} // namespace Engine
