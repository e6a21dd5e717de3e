#include "engine/audio/audio_output.h"

#include <stdexcept>

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

namespace Engine {
namespace {

unsigned openings = 0;
bool anyOpen = false;

} // namespace

AudioOutput::AudioOutput(Kind kind) {
    if (anyOpen)
        throw std::logic_error("A sound output is open already");
    const bool loopback = kind == Kind::Loopback;
    ALCdevice* device = loopback ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr);
    if (!device)
        return;
    _device = device;

    constexpr ALCint kLoopbackFormat[] = {ALC_FORMAT_CHANNELS_SOFT,
                                          ALC_STEREO_SOFT,
                                          ALC_FORMAT_TYPE_SOFT,
                                          ALC_FLOAT_SOFT,
                                          ALC_FREQUENCY,
                                          kLoopbackRate,
                                          0};
    ALCcontext* context = alcCreateContext(device, loopback ? kLoopbackFormat : nullptr);
    if (!context)
        return;
    _context = context;
    alcMakeContextCurrent(context);
    anyOpen = true;
    ++openings;
}

AudioOutput::~AudioOutput() {
    if (_context) {
        anyOpen = false;
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(static_cast<ALCcontext*>(_context));
    }
    if (_device)
        alcCloseDevice(static_cast<ALCdevice*>(_device));
}

std::vector<float> AudioOutput::hear(int samples) {
    std::vector<float> mix(static_cast<std::size_t>(samples) * 2);
    alcRenderSamplesSOFT(static_cast<ALCdevice*>(_device), mix.data(), samples);
    return mix;
}

unsigned AudioOutput::current() {
    return anyOpen ? openings : 0;
}

} // namespace Engine
