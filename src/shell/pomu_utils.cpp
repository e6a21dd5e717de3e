/*
 * Holds a dome within the camera's range and fills images from the net. Both AdjustDomePos
 * overloads end in confine and do nothing while the master data is absent. LoadImg waits several
 * times, and meanwhile its image can go or be wanted for another address, so it asks again after
 * the download and after the unpacking.
 */
#include "shell/pomu_utils.h"

#include "data/pomu_data.h"
#include "engine/assets/background_job.h"
#include "engine/core/files.h"
#include "engine/net/web_request.h"

namespace Kavo::Pomu::App::Common {

using namespace Engine;

namespace {

constexpr int kFadeFrames = 10;

void confine(SceneObject& dome, const ConfigMst::Param& config, Vec3 centre, float zoom, float ratio) {
    // The range slides from the plain one at zoom 0 to the zoomed one at 1. With 4 and 2 across,
    // zoom 0.5 and ratio 1 it is 3, so an offset of 5 is cut to 3. The depth is left as it is.
    const Vec2 range = ratio * lerp(Vec2(config.camMoveRangeX, config.camMoveRangeY),
                                    Vec2(config.camZoomMoveRangeX, config.camZoomMoveRangeY), zoom);
    const Vec3 offset = dome.transform().position() - centre;
    const Vec3 allowed(glm::clamp(Vec2(offset), -range, range), offset.z);
    if (allowed != offset) // Moving it dates the matrices of everything in it.
        dome.transform().setPosition(centre + allowed);
}

} // namespace

void PomuUtils::AdjustDomePos(SceneObject& tran, float zoom) {
    if (const auto* config = PomuData::confMst())
        confine(tran, *config, Vec3(0), zoom, 1);
}

void PomuUtils::AdjustDomePos(SceneObject& tran, Vec3 pos0, float zoom) {
    if (const auto* config = PomuData::confMst())
        confine(tran, *config, pos0, zoom, config->camMoveDiffRatio);
}

Routine PomuUtils::LoadImg(std::string url, Handle<Ui::Image> img,
                           Callback<void(const std::string&, Ui::Image&)> cb,
                           Callback<bool(const std::string&)> check_cb) {
    // Used before any check, so the image must exist when the routine starts.
    img->color.a = 0;
    WebRequest request(url, {.maxSize = kIconBytes}); // Without `allowFiles`, nothing but http(s).
    co_await request;
    if (!request.ok() || !img || (check_cb && !check_cb(url)))
        co_return;
    // The job owns its copy: a routine that ends meanwhile does not wait for it.
    const BackgroundJob<std::optional<Bitmap>> unpacking(
        [bytes = request.body()] { return Bitmap::decode(asBytes(std::string_view(bytes)), kIconPixels); });
    co_await Until{[&unpacking] { return unpacking.isDone(); }};
    std::optional<Bitmap> picture = unpacking.result();
    if (!picture || !img || (check_cb && !check_cb(url)))
        co_return;

    img->sprite = Sprite::create(Texture::create(std::move(*picture)));
    // Called before the fade, while the image is still fully transparent.
    cb(url, *img);
    // Opacity climbs from 0.1 to 1 in ten frames, and the loop ends early if the image goes.
    for (int frame = 1; frame <= kFadeFrames && img; ++frame) {
        img->color.a = static_cast<float>(frame) / kFadeFrames;
        co_await NextFrame{};
    }
}

} // namespace Kavo::Pomu::App::Common
