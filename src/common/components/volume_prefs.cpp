#include "common/components/volume_prefs.h"

#include "engine/core/prefs.h"

#include <cmath>

namespace Kavo::Common::Components {
namespace {

float read(const char* key) {
    if (!Engine::Prefs::has(key))
        Engine::Prefs::setInt(key, 100);
    return static_cast<float>(Engine::Prefs::getInt(key, 100)) / 100;
}

void write(const char* key, float volume) {
    // As a float 0.53 lies a hair below 53 %, and would lose a percent each time it is read and written back.
    constexpr float kRoundingError = 1e-3F;
    Engine::Prefs::setInt(key, static_cast<int>(std::floor(volume * 100 + kRoundingError)));
}

} // namespace

float BGMPrefs::volume() {
    return read(KEY);
}

void BGMPrefs::setVolume(float volume) {
    write(KEY, volume);
}

float SEPrefs::volume() {
    return read(KEY);
}

void SEPrefs::setVolume(float volume) {
    write(KEY, volume);
}

} // namespace Kavo::Common::Components
