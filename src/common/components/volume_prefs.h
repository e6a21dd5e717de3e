#pragma once

namespace Kavo::Common::Components {

/// The music's volume, 0 to 1, kept in the preferences as a percentage. The first read stores 100.
struct BGMPrefs {
    static constexpr const char* KEY = "BgmVolume";

    static float volume();
    static void setVolume(float volume);
};

/// The same for the effects.
struct SEPrefs {
    static constexpr const char* KEY = "SeVolume";

    static float volume();
    static void setVolume(float volume);
};

} // namespace Kavo::Common::Components
