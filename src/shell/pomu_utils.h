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

    /// Hides the image, fetches an http(s) address into it and fades it in. After a failure, or when
    /// `check_cb` no longer wants that address, it stays hidden and `cb` is not called.
    static Engine::Routine LoadImg(std::string url, Engine::Handle<Engine::Ui::Image> img,
                                   Engine::Callback<void(const std::string&, Engine::Ui::Image&)> cb = {},
                                   Engine::Callback<bool(const std::string&)> check_cb = {});
};

} // namespace Kavo::Pomu::App::Common
