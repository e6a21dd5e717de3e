#include "common/utils/on_screen_debug.h"

#include "engine/core/screen.h"
#include "engine/core/text.h"
#include "engine/core/time.h"
#include "engine/ui/immediate.h"
#include "engine/ui/text.h"
#include "engine/ui/world_text.h"

namespace Kavo::Common::Dbg {

using namespace Engine;

void OnGuiUtil::Print(std::string str, int col, int row) {
    if (!_isEnabled)
        return;
    const glm::ivec2 cell{Screen::size().width / 2, Screen::size().height / 40};
    const glm::ivec2 corner = cell * glm::ivec2(col, row);
    Ui::Immediate::label(
        Rect::between(corner, corner + cell), std::move(str),
        {.fontSize = std::trunc(cell.y * 0.8f), .color = {0, 1, 0, 1}, .background = {0, 0, 0, 0.5f}});
}

void DebugFps::onStart() {
    _lastTime = Time::real();
}

void DebugFps::onUpdate() {
    const double now = Time::real();
    const double delta = now - std::exchange(_lastTime, now);
    // The frame in which it starts has no length yet.
    if (delta < 1e-4)
        return;
    _timeUntilNextInterval -= delta;
    _accumulated += Time::settings().scale / delta;
    ++_numFrames;
    if (_timeUntilNextInterval > 0)
        return;
    _fpsStr = fmt::format("FPS: {:.2f}", std::exchange(_accumulated, 0) / std::exchange(_numFrames, 0));
    _timeUntilNextInterval = UPDATE_INTERVAL;
}

void ui::DebugFpsText::onUpdate() {
    DebugFps::onUpdate();
    if (_fpsStr.empty())
        return;
    if (auto* label = object().get<Ui::Text>())
        label->setText(_fpsStr);
    else if (auto* worldLabel = object().get<Ui::WorldText>())
        worldLabel->setText(_fpsStr);
}

} // namespace Kavo::Common::Dbg
