#include "engine/audio/audio_clip.h"

#include "engine/assets/resources.h"
#include "engine/audio/audio_output.h"
#include "engine/core/log.h"

#include <AL/al.h>
#include <SDL.h>

#include <cstring>
#include <map>

namespace Engine {

AudioClipPtr AudioClip::load(const std::string& path) {
    static std::map<std::string, std::weak_ptr<AudioClip>> loaded;
    if (AudioClipPtr known = loaded[path].lock())
        return known;
    const auto bytes = Resources::bytes(path + ".wav");
    if (!bytes)
        return nullptr;
    AudioClipPtr clip = decode(*bytes);
    if (clip)
        clip->_name = path;
    else
        Log::error("The sound " + path + " is damaged");
    loaded[path] = clip;
    return clip;
}

AudioClipPtr AudioClip::decode(std::span<const std::uint8_t> wav) {
    SDL_AudioSpec format;
    Uint8* data = nullptr;
    Uint32 size = 0;
    if (!SDL_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1, &format, &data,
                        &size))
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

AudioClip::AudioClip(std::vector<std::int16_t> values, int rate) : _values(std::move(values)), _rate(rate) {}

AudioClip::~AudioClip() {
    if (_output != 0 && _output == AudioOutput::current())
        alDeleteBuffers(1, &_buffer);
}

} // namespace Engine
