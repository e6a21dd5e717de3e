/*
 * Tracks open popups on a stack and notices by polling in `onUpdate` that the top one has closed.
 * `Register` pushes a popup and brings it forward; a closed top is popped, one per frame, and the
 * one below takes its place. The blur and restrict variants also move elements between two
 * canvases.
 */
#include "common/ui/dimmers.h"

#include "common/utils/debug.h"
#include "engine/core/time.h"

namespace Kavo::Common::UI {

using namespace Engine;

namespace {

void moveOnto(const Handle<Ui::Canvas>& canvas, const Handle<SceneObject>& element) {
    if (!element)
        return;
    element->setParent(&canvas->object());
    element->moveToLast();
}

} // namespace

void UiGrayScaleCpn::onUpdate() {
    if (_popTranStack.empty()) {
        object().setActive(false);
    } else if (isTopClosed()) {
        _popTranStack.pop_back();
        raiseTop();
    }
}

void UiGrayScaleCpn::Register(SceneObject& t) {
    _popTranStack.emplace_back(t);
    object().setActive(true);
    raiseTop();
}

bool UiGrayScaleCpn::isTopClosed() const {
    // An empty handle counts as closed, just like an inactive object.
    return !_popTranStack.empty() && !(_popTranStack.back() && _popTranStack.back()->activeSelf());
}

void UiGrayScaleCpn::raiseTop() {
    if (_popTranStack.empty() || !_popTranStack.back())
        return;
    // The order matters: the element goes last, which leaves the dimmer directly beneath it.
    object().moveToLast();
    _popTranStack.back()->moveToLast();
}

void UiBlurScaleCpn::onCreate() {
    _blur = _camUi->object().require<Pomu::App::Common::Cpnt::BlurEffectCpn>();
}

void UiBlurScaleCpn::Register(SceneObject& t) {
    // The former top returns to the source canvas first, so that only the newest element is drawn
    // after the blur.
    if (!_popTranStack.empty())
        moveOnto(_srcCanvas, _popTranStack.back());
    moveOnto(_dstCanvas, t);
    UiGrayScaleCpn::Register(t);

    _blur->setEnabled(true);
    blurTo(_blurSize, _blurDuration);
    _closing = false;
}

// Does not call the base version, which would deactivate the object as soon as the stack is empty
// and cut off the closing blur.
void UiBlurScaleCpn::onUpdate() {
    if (isTopClosed()) {
        const auto closed = _popTranStack.back();
        _popTranStack.pop_back();
        if (_popTranStack.empty())
            moveOnto(_srcCanvas, closed);
        else
            moveOnto(_dstCanvas, _popTranStack.back());
    } else if (_popTranStack.empty() && !_closing) {
        blurTo(0, BLUR_DURATION_CLOSE);
        _closing = true;
    }

    if (!_blur->enabled())
        return;
    const auto elapsed = static_cast<float>(Time::now() - _curBlurStartTime);
    // Opening from 0 to 3 over 0.2 seconds gives 1.5 after 0.1. The comparison also keeps a
    // duration of 0 from being divided by.
    _blur->blurSize = elapsed >= _curBlurDuration
                          ? _curBlurSizeTo
                          : Engine::lerp(_curBlurSizeFrom, _curBlurSizeTo, elapsed / _curBlurDuration);
    // Tests `_closing` as well, because an opening blur may also start at 0.
    if (_closing && _blur->blurSize <= 0) {
        _blur->setEnabled(false);
        object().setActive(false);
    }
}

void UiBlurScaleCpn::blurTo(float size, float duration) {
    // Starts from the present size, so a change of direction midway does not jump.
    _curBlurSizeFrom = _blur->blurSize;
    _curBlurSizeTo = size;
    _curBlurStartTime = Time::now();
    _curBlurDuration = duration;
}

void UiRestrictCpn::Register(SceneObject& t) {
    UiGrayScaleCpn::Register(t);
    Debug::Log(std::string(24, '-'));
    // Loops over a copy, since `moveOnto` changes the canvas's children.
    for (SceneObject* focused : std::vector(_dstCanvas->object().children())) {
        _TempStack.emplace_back(focused);
        Debug::Log(focused->name());
        moveOnto(_srcCanvas, focused);
    }
    moveOnto(_dstCanvas, t);
}

void UiRestrictCpn::Reset() {
    Stack moved = std::exchange(_TempStack, {});
    // Empty handles go first because the loops below read names through them.
    std::erase(moved, nullptr);
    std::ranges::reverse(moved);
    for (const auto& element : moved)
        Debug::Log(element->name());
    for (const auto& element : moved)
        Debug::Log("stack.Pop():" + element->name());
}

} // namespace Kavo::Common::UI
