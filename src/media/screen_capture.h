#pragma once

#include "engine/core/files.h"
#include "engine/render/camera.h"
#include "engine/render/texture.h"

namespace Kavo::Common::Components {

/// On a camera's object: takes a still of the screen as that camera leaves it.
class ScreenCapture : public Engine::CameraHook {
public:
    /// Gets null when the camera has not rendered within half a second of game time.
    using Receiver = Engine::Callback<void(Engine::TexturePtr)>;

    /// Of the next frame that is rendered. Ignored while another request is pending.
    void Take(Receiver cb);
    void Take(const Engine::Rect& cap_rect, Receiver cb);

    /// Throws when the file cannot be written.
    static bool Save(Engine::ByteView bytes, const Engine::Path& save_path);

    bool needsPixels() const override { return isSaveScreenCap; }
    void onRendered() override;
    void onUpdate() override;
    void onDisable() override;

private:
    void deliver(Engine::TexturePtr still);

    bool isSaveScreenCap = false;
    double capTime = 0;
    Engine::Rect capRect;
    Receiver resultCallback;
};

} // namespace Kavo::Common::Components
