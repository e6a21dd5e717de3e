/*
 * Keeps at most one request for a still and answers it once. `Take` notes the area, the deadline
 * and the receiver; after that, rendering answers with a picture, while a passed deadline or being
 * disabled answers with null, whichever comes first.
 */
#include "media/screen_capture.h"

#include "engine/core/screen.h"
#include "engine/core/time.h"

namespace Kavo::Common::Components {

using namespace Engine;

namespace {
constexpr double kPatienceSeconds = 0.5;
}

void ScreenCapture::Take(Receiver cb) {
    const Size screen = Screen::size();
    Take({0, 0, static_cast<float>(screen.width), static_cast<float>(screen.height)}, std::move(cb));
}

void ScreenCapture::Take(const Rect& cap_rect, Receiver cb) {
    if (isSaveScreenCap)
        return;
    isSaveScreenCap = true;
    capTime = Time::now() + kPatienceSeconds;
    capRect = cap_rect;
    resultCallback = std::move(cb);
    // Without a running component no hook can be relied on to answer, so the receiver gets its
    // null at once.
    if (!running())
        deliver(nullptr);
}

bool ScreenCapture::Save(ByteView bytes, const Path& save_path) {
    Files::replace(save_path, bytes);
    return true;
}

void ScreenCapture::onRendered() {
    if (isSaveScreenCap)
        deliver(Texture::create(readPixels(capRect)));
}

void ScreenCapture::onUpdate() {
    if (capTime < Time::now())
        deliver(nullptr);
}

void ScreenCapture::onDisable() {
    deliver(nullptr);
}

void ScreenCapture::deliver(TexturePtr still) {
    // The flag is cleared before the call, so a later hook finds nothing pending and cannot answer
    // twice.
    if (std::exchange(isSaveScreenCap, false))
        resultCallback(std::move(still));
}

} // namespace Kavo::Common::Components
