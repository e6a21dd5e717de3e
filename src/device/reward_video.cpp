/*
 * Plays a bundled movie as a stand-alone advertisement, driven by one state. `load` and `show`
 * each check and change the state at once, then start a routine that does the work from the next
 * frame on and raises the signals. `fetch` ends in Loaded or Empty; `present` builds an overlay,
 * waits for the end or a dismissal, and finishes in Empty.
 */
#include "device/reward_video.h"

#include "device/host.h"
#include "device/overlay.h"
#include "device/video/movie_screen.h"
#include "engine/assets/resources.h"
#include "engine/input/input.h"
#include "engine/ui/box.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

#include <cmath>

namespace Device {

using namespace Engine;

namespace {

constexpr const char* kHouseVideo = "movies/house";
constexpr Vec2 kDiscSize{52, 52};
constexpr float kDiscInset = 16;

/// A dark disc in a top corner, with `mark` drawn on it.
SceneObject& addDisc(SceneObject& overlay, std::string name, Vec2 corner, const std::string& mark) {
    SceneObject& disc = overlay.createChild(std::move(name));
    // The inset points inwards: a left corner, where x is 0, moves right by 16, a right corner
    // moves left, and both move down.
    Ui::Box::of(disc).place(corner, kDiscSize, {corner.x == 0 ? kDiscInset : -kDiscInset, -kDiscInset});
    disc.add<Ui::Image>().sprite = Resources::spriteFromSvg(
        "<svg xmlns='http://www.w3.org/2000/svg' width='52' height='52' stroke='#fff' stroke-linecap='round'>"
        "<circle cx='26' cy='26' r='24' fill='#000' fill-opacity='.45' stroke-width='3'/>" +
        mark + "</svg>");
    return disc;
}

Ui::Text& addCountdown(SceneObject& overlay) {
    auto& text = addDisc(overlay, "Countdown", Ui::kTopLeft, "").createChild("Seconds").add<Ui::Text>();
    text.style.size = 22;
    return text;
}

Ui::Button& addCloseButton(SceneObject& overlay) {
    return addDisc(overlay, "CloseVideo", Ui::kTopRight,
                   "<path d='M18 18 34 34M34 18 18 34' stroke-width='5'/>")
        .add<Ui::Button>();
}

} // namespace

void RewardVideo::load(const std::string& /*unitId*/) {
    // A second call during loading or playing is dropped, so two routines never work on the state
    // together. A loaded video may be loaded again.
    if (_state == State::Loading || _state == State::Showing)
        return;
    _state = State::Loading;
    runAside(fetch());
}

Routine RewardVideo::fetch() {
    co_await NextFrame{};
    try {
        // Opened only to learn whether it can be played; the reader is gone again at the end of
        // this block.
        const VideoReader playable(MovieScreen::fileOf(kHouseVideo));
    } catch (const std::runtime_error& failure) {
        // Set before the signal, so that a handler may call `load` again straight away.
        _state = State::Empty;
        failedToLoad(failure.what());
        co_return;
    }
    _state = State::Loaded;
    loaded();
}

void RewardVideo::show() {
    if (!isLoaded())
        return;
    // Leaving Loaded here, not in the routine, makes a second `show` in the same frame do nothing.
    _state = State::Showing;
    runAside(present());
}

Routine RewardVideo::present() {
    co_await NextFrame{};
    // Handles, since the overlay may be destroyed by others while the video plays.
    const Handle<SceneObject> overlay = createOverlay("RewardVideo", kSortOrder);
    overlay->add<Ui::Image>().color.a = 0; // Keeps fingers off the game underneath.
    Handle<MovieScreen> screen;
    try {
        screen = overlay->add<MovieScreen>(kHouseVideo);
    } catch (const std::runtime_error& failure) {
        failedToLoad(failure.what());
    }

    if (screen) {
        const Handle<Ui::Text> countdown = addCountdown(*overlay);
        // Turns true once the button's click signal reaches it, which the loop below polls each
        // frame.
        const Reply<> dismissed;
        addCloseButton(*overlay).onClick.connect(dismissed);
        opened();
        started();
        // The handle is tested first on every pass, since the screen may have gone during the wait
        // for the frame.
        while (screen && !screen->hasEnded() && !dismissed && !Input::backPressed()) {
            if (countdown)
                countdown->setText(
                    std::to_string(std::lround(std::ceil(screen->duration() - screen->position()))));
            co_await NextFrame{};
        }
        // The loop also ends on dismissal or a lost screen, so the reward depends on the movie
        // itself having ended.
        if (screen && screen->hasEnded())
            rewarded("video", 1);
    }
    if (overlay)
        removeOverlay(*overlay);
    // Reached after a failure as well, so `closed` follows every `show` that was accepted. The
    // state is Empty by then, which lets its handler call `load`.
    _state = State::Empty;
    closed();
}

} // namespace Device
