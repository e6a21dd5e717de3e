/*
 * Opens an OpenAL device and context, for the speakers or as a loopback that renders on request,
 * and closes them on destruction. The constructor may stop early without a device or a context,
 * which leaves an object that is not open. Two variables shared by the whole file record whether
 * an output is open and how many have been, so that a holder of an earlier number can tell whether
 * its output is still the current one.
 */
#include "engine/audio/audio_output.h"

#include "engine/core/log.h"

#include <fcntl.h>
#include <stdexcept>
#include <unistd.h>

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

namespace Engine {
namespace {

// Goes up with each context made and is not reset on closing: the first output is 1, the next 2,
// and 0 is left to mean none.
unsigned openings = 0;
bool anyOpen = false;

/// The system's sound libraries print a screenful for each device that they fail to open. One line will do.
ALCdevice* openSpeakers() {
    // Keeps a copy of the real standard error, because the redirection below overwrites the
    // descriptor itself.
    const int standardError = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    dup2(nowhere, STDERR_FILENO);
    ALCdevice* device = alcOpenDevice(nullptr);
    dup2(standardError, STDERR_FILENO);
    close(nowhere);
    close(standardError);
    if (!device)
        Log::warning("There is no sound device, so the game plays in silence.");
    return device;
}

} // namespace

AudioOutput::AudioOutput(Kind kind) {
    if (anyOpen)
        throw std::logic_error("A sound output is open already");
    const bool loopback = kind == Kind::Loopback;
    ALCdevice* device = loopback ? alcLoopbackOpenDeviceSOFT(nullptr) : openSpeakers();
    if (!device)
        return;
    // Stored before the context is tried, so that the destructor closes the device even if that
    // fails.
    _device = device;

    constexpr ALCint kLoopbackFormat[] = {ALC_FORMAT_CHANNELS_SOFT,
                                          ALC_STEREO_SOFT,
                                          ALC_FORMAT_TYPE_SOFT,
                                          ALC_FLOAT_SOFT,
                                          ALC_FREQUENCY,
                                          kLoopbackRate,
                                          0};
    // The attribute list ends with a 0. A loopback has no hardware to take a format from, so it is
    // given one here.
    ALCcontext* context = alcCreateContext(device, loopback ? kLoopbackFormat : nullptr);
    if (!context)
        return;
    _context = context;
    alcMakeContextCurrent(context);
    anyOpen = true;
    ++openings;
}

AudioOutput::~AudioOutput() {
    // Only an output with a context may clear the flag: one that failed to open can be destroyed
    // while a later one is open. The context must stop being current before it is destroyed, and
    // be destroyed before its device closes.
    if (_context) {
        anyOpen = false;
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(static_cast<ALCcontext*>(_context));
    }
    if (_device)
        alcCloseDevice(static_cast<ALCdevice*>(_device));
}

std::vector<float> AudioOutput::hear(int samples) {
    // Two floats for each sample: 441 samples, 10 ms at the loopback rate, fill 882.
    std::vector<float> mix(static_cast<std::size_t>(samples) * 2);
    alcRenderSamplesSOFT(static_cast<ALCdevice*>(_device), mix.data(), samples);
    return mix;
}

void AudioOutput::setSuspended(bool suspended) {
    if (anyOpen)
        (suspended ? alcDevicePauseSOFT : alcDeviceResumeSOFT)(alcGetContextsDevice(alcGetCurrentContext()));
}

unsigned AudioOutput::current() {
    return anyOpen ? openings : 0;
}

} // namespace Engine
