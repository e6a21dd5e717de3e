#pragma once

/// Power save lowers the frame rate. Off on a new device; the first read stores that.
struct PowerSavePrefs {
    static constexpr const char* KEY = "power";

    static bool isON();
    static void setIsON(bool on);
};

/// Push notifications. On on a new device; the first read stores that.
struct PUSHPrefs {
    static constexpr const char* KEY = "push";

    static bool isON();
    static void setIsON(bool on);
};
