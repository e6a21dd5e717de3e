#pragma once

#include "engine/core/callback.h"
#include "engine/routine/routine.h"
#include "engine/ui/image.h"

namespace Kavo::Pomu::App::Common {

struct PomuUtils {
    /// Keeps a dome within the camera's range at that zoom, from 0 (out) to 1. Needs the master data.
    static void AdjustDomePos(Engine::SceneObject& tran, float zoom);
    /// The same for its offset from `pos0`.
    static void AdjustDomePos(Engine::SceneObject& tran, Engine::Vec3 pos0, float zoom);

    /// The most that an icon may hold. Icons are shown at most 116 pixels wide, and made 256 by 256.
    static constexpr std::size_t kIconPixels = 512 * 512;
    /// Of an icon's file; the real ones are smaller by far.
    static constexpr std::size_t kIconBytes = std::size_t{1} << 20;

    /// Hides the image, fetches an http(s) address into it and fades it in. After a failure, when the picture
    /// is past kIconPixels or kIconBytes, or when `check_cb` no longer wants that address, it stays hidden
    /// and `cb` is not called. The picture is unpacked on a loading thread.
    static Engine::Routine LoadImg(std::string url, Engine::Handle<Engine::Ui::Image> img,
                                   Engine::Callback<void(const std::string&, Engine::Ui::Image&)> cb = {},
                                   Engine::Callback<bool(const std::string&)> check_cb = {});
};

} // namespace Kavo::Pomu::App::Common
