#pragma once

namespace Kavo::Common::UI {

/// The shell's light loading cover, as the layers below it reach it.
class LightLoading {
public:
    /// The shell installs itself, and is taken off by its destructor.
    static void install(LightLoading& shell) { sInstalled = &shell; }
    /// Null without a shell.
    static LightLoading* installed() { return sInstalled; }

    virtual void openLightLoading() = 0;
    virtual void closeLightLoading() = 0;

protected:
    ~LightLoading() {
        if (sInstalled == this)
            sInstalled = nullptr;
    }

private:
    static inline LightLoading* sInstalled = nullptr;
};

} // namespace Kavo::Common::UI
