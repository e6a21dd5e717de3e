/*
 * Turns .wav data into 16-bit stereo samples, either at once from bytes in memory or on a
 * background job from a packaged file. A loaded clip is handed back before its samples exist: they
 * stay in the job's result, while a clip made from samples keeps them itself. The accessors for
 * rate, length and values go through one private function that picks between the two.
 */
#include "engine/audio/audio_clip.h"

#include "engine/assets/resources.h"
#include "engine/core/log.h"

#include <SDL.h>

#include <cstring>
#include <map>

namespace Engine {
namespace {

/// Closes the stream.
AudioClipPtr decodeStream(SDL_RWops* wav) {
    SDL_AudioSpec format;
    Uint8* data = nullptr;
    Uint32 size = 0;
    if (!SDL_LoadWAV_RW(wav, 1, &format, &data, &size))
        return nullptr;
    const std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> owner(data, SDL_FreeWAV);

    SDL_AudioCVT conversion;
    // The target rate is the file's own, so only the sample format and the number of channels
    // change.
    if (size == 0 || SDL_BuildAudioCVT(&conversion, format.format, format.channels, format.freq, AUDIO_S16SYS,
                                       2, format.freq) < 0)
        return nullptr;
    // SDL converts in place, so the buffer must hold the size times `len_mult` in bytes, rounded
    // up to whole 16-bit values: 3 bytes at a multiplier of 1 need (3 + 1) / 2 = 2 values.
    std::vector<std::int16_t> values((std::size_t{size} * conversion.len_mult + 1) / 2);
    std::memcpy(values.data(), data, size);
    conversion.buf = reinterpret_cast<Uint8*>(values.data());
    conversion.len = static_cast<int>(size);
    if (SDL_ConvertAudio(&conversion) < 0)
        return nullptr;
    // `len_cvt` is in bytes: 4000 of them leave 2000 values, or 1000 stereo pairs.
    values.resize(conversion.len_cvt / 2);
    return std::make_shared<AudioClip>(std::move(values), format.freq);
}

} // namespace

AudioClipPtr AudioClip::load(const std::string& path) {
    // Weak references, so that the table alone does not keep a clip in memory; an expired entry is
    // loaded again.
    static std::map<std::string, std::weak_ptr<AudioClip>> loaded;
    if (AudioClipPtr known = loaded[path].lock())
        return known;
    const auto file = Resources::locate(path + ".wav");
    if (!file)
        return nullptr;
    // Music runs to megabytes: reading it on the main thread would stall the frame that starts it.
    AudioClipPtr clip(new AudioClip(path));
    clip->_decoding.emplace([path, file = *file]() -> Sound {
        const AudioClipPtr whole = decodeStream(SDL_RWFromFile(file.c_str(), "rb"));
        if (!whole) {
            Log::error("The sound " + path + " is damaged");
            return {};
        }
        // Nothing else holds this temporary clip, so its samples can be moved out instead of
        // copied.
        return std::move(whole->_sound);
    });
    loaded[path] = clip;
    return clip;
}

AudioClipPtr AudioClip::decode(std::span<const std::uint8_t> wav) {
    return decodeStream(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())));
}

AudioClip::AudioClip(std::vector<std::int16_t> values, int rate) : _sound{std::move(values), rate} {}

AudioClip::AudioClip(std::string name) : _name(std::move(name)) {}

const AudioClip::Sound& AudioClip::sound() const {
    return _decoding ? _decoding->result() : _sound;
}

} // namespace Engine
