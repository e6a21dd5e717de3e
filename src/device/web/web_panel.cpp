/*
 * Loads a page from an address or from given markup, shows it as a texture with a scroll thumb,
 * and turns drags, the wheel and clicks into scrolling and navigation. A routine fetches the
 * markup, then builds the page and its viewport. Drawing and input first fit the viewport to the
 * box, which lays the page out again only when the size has changed. A failure there drops the
 * viewport and tells the owner.
 */
#include "device/web/web_panel.h"

#include "device/overlay.h"
#include "device/web/address.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/ui/box.h"
#include "engine/ui/brush.h"
#include "engine/ui/canvas.h"

#include <cmath>
#include <malloc.h>

namespace Device {

using namespace Engine;

namespace {

constexpr const char* kFailureNotice =
    "<p style='margin:2em 1em;text-align:center;color:#777'>This page could not be loaded.</p>";
constexpr const char* kUnshowable = "The page could not be shown";
constexpr const char* kTooSlow = "The page did not come in time";
/// How long the page itself may take to come. A host that sends it slowly enough would keep the view blank
/// for good; with the five seconds that its files have after it, the notice or the page is up within 15.
constexpr double kPageSeconds = 8;

std::string withoutFragment(const std::string& address) {
    return address.substr(0, address.find('#'));
}

std::string fragmentOf(const std::string& address) {
    const std::size_t mark = address.find('#');
    return mark == address.npos ? "" : address.substr(mark + 1);
}

} // namespace

WebPanel::~WebPanel() {
    // Members are destroyed after this body, too late for the trim below, so the viewport goes
    // here.
    _viewport.reset();
    // A laid-out page leaves its many small blocks all over the heap, which the allocator keeps once they are
    // free: tens of megabytes after a large page.
    malloc_trim(0);
}

void WebPanel::load(std::string address, std::optional<std::string> html) {
    _viewport.reset();
    // An earlier load that is still running would otherwise replace this page when it finished.
    stopAllRoutines();
    start(loadPage(std::move(address), std::move(html)));
}

Routine WebPanel::loadPage(std::string address, std::optional<std::string> html) {
    co_await NextFrame{};
    std::string base = withoutFragment(address);
    std::string failure;
    if (!html) {
        Downloads downloads(options.userAgent);
        const double deadline = Time::real() + kPageSeconds;
        co_await Until{[&] {
            return downloads.get(base, Downloads::kLargestText) != nullptr || Time::real() > deadline;
        }};
        // The wait also ends when time runs out, so a null here means that no answer came.
        if (const WebResponse* answer = downloads.get(base, Downloads::kLargestText)) {
            failure = answer->error;
            html = failure.empty() ? answer->body : kFailureNotice;
            base = answer->url;
        } else {
            failure = kTooSlow;
            html = kFailureNotice;
        }
    }

    // Whatever goes wrong with the page, the controller hears of it, and the notice takes its place.
    bool shown = false;
    try {
        // The fragment is read from the address, as `base` has lost it.
        co_await showPage(std::move(*html), base, fragmentOf(address));
        shown = true;
    } catch (const std::exception& error) {
        Log::warning(std::string("A page could not be shown: ") + error.what());
        // Replaces an earlier download error, if even the notice for that one failed.
        failure = kUnshowable;
    }
    // C++ allows no co_await inside a handler, so the notice is shown after it.
    if (!shown) {
        try {
            co_await showPage(kFailureNotice, base, "");
        } catch (const std::exception&) {
            _viewport.reset();
        }
    }
    // A notice that was shown without trouble still counts as a failure here, since `failure`
    // keeps the reason.
    if (failure.empty())
        options.onLoaded(address);
    else
        options.onError(failure);
}

Routine WebPanel::showPage(std::string html, std::string base, std::string fragment) {
    // The old page goes only now, after the download, and the view is empty until the new one is
    // ready.
    _viewport.reset();
    const float scale = Ui::Canvas::scale();
    auto page = std::make_unique<Page>(std::move(html), std::move(base), options.userAgent, scale);
    co_await Until{[&] { return page->poll(); }};

    _viewport = std::make_unique<Viewport>(std::move(page),
                                           options.transparent ? Pixel{} : Pixel{255, 255, 255, 255});
    // The scale that the page was made with, even if the canvas has changed its own during the
    // wait.
    _scale = scale;
    _shownAt = Time::real();
    _speed = 0;
    // A box without a size yet gets its layout from a later fitted().
    if (const std::optional<glm::ivec2> size = viewSize()) {
        _viewport->resize(size->x, size->y);
        _viewport->scrollToFragment(fragment);
    }
}

// The box in whole screen pixels: 360 by 200 at scale 1.5 gives 540 by 300. None when a side
// rounds to 0.
std::optional<glm::ivec2> WebPanel::viewSize() const {
    const glm::ivec2 size = glm::min(glm::round(box().size() * _scale), Vec2(Bitmap::kMaxSide));
    return size.x > 0 && size.y > 0 ? std::optional(size) : std::nullopt;
}

// Null when there is no page or no room, or when the layout throws; `_viewport` is then gone too,
// so callers must check before they use it.
Viewport* WebPanel::fitted() {
    const std::optional<glm::ivec2> size = viewSize();
    if (!_viewport || !size)
        return nullptr;
    try {
        _viewport->resize(size->x, size->y);
    } catch (const std::exception& error) {
        fail(error);
        return nullptr;
    }
    return _viewport.get();
}

void WebPanel::fail(const std::exception& error) {
    Log::warning(std::string("A page could not be shown: ") + error.what());
    // With no viewport left, the next draw returns early instead of failing and reporting again.
    _viewport.reset();
    options.onError(kUnshowable);
}

Vec2 WebPanel::toView(Vec2 screenPoint) const {
    const Vec2 local = box().screenToLocal(screenPoint);
    // The box's y runs up and the view's down, so rows are counted from the top edge: 10 units
    // below it at scale 2 is row 20.
    return Vec2(local.x - box().rect().x, box().rect().max().y - local.y) * _scale;
}

std::string WebPanel::readableText() {
    try {
        return visible && fitted() ? _viewport->text() : "";
    } catch (const std::exception& error) {
        fail(error);
        return "";
    }
}

void WebPanel::draw(Ui::Brush& brush) {
    if (!visible || !fitted())
        return;
    // On whole pixels, or the text would blur.
    const Rect screen = box().screenRect();
    // The size is rounded by itself, so that it does not vary with the position: from 10.4, a
    // width of 100.3 stays 100, where rounding both edges would make it 101.
    const Rect area =
        Rect::between(glm::round(screen.min()), glm::round(screen.min()) + glm::round(screen.size()));
    const Texture* painted = nullptr;
    try {
        painted = &_viewport->texture(Time::real() - _shownAt);
    } catch (const std::exception& error) {
        return fail(error);
    }
    const Texture& texture = *painted;
    brush.draw({.corners = Quad::cornersOf(area), .texture = &texture});

    if (_viewport->maxScroll() > 0) {
        // The view's height plus what can be scrolled. For a view of 600 and 1800 more, the thumb
        // is a quarter of the area, and at the end it starts three quarters down, touching the
        // bottom.
        const float pageHeight = static_cast<float>(texture.height()) + _viewport->maxScroll();
        const float length = area.height * static_cast<float>(texture.height()) / pageHeight;
        const float top = area.max().y - area.height * _viewport->scroll() / pageHeight;
        const Rect thumb{area.max().x - 5 * _scale, top - length, 3 * _scale, length};
        brush.draw({.corners = Quad::cornersOf(thumb), .color = {0, 0, 0, .2F}});
    }
}

void WebPanel::onUpdate() {
    // An owner that was never active has not been told of its end.
    if (!_owner)
        return removeOverlay(*object().parent());
    const float seconds = Time::unscaledDelta();
    // The speed below is divided by this time, so a frame without any is skipped.
    if (!_viewport || seconds <= 0)
        return;
    if (_dragging) {
        // Moves 40% of the way to the newest speed, which evens out jerks; holding still before
        // letting go brings it down.
        _speed = std::lerp(_speed, (_viewport->scroll() - _lastScroll) / seconds, .4F);
    } else if (std::abs(_speed) > 10) {
        _viewport->scrollTo(_viewport->scroll() + _speed * seconds);
        // Decays by time and not by frame: after half a second about 14% is left.
        _speed *= std::exp(-4 * seconds);
    }
    _lastScroll = _viewport->scroll();
}

void WebPanel::onBeginDrag(const Ui::PointerEvent& event) {
    _dragging = true;
    _speed = 0;
    // The page's row under the pointer, which onDrag() keeps there. Grabbed at 300 with the scroll
    // at 100 it is 400; moving the pointer up to 250 scrolls to 150.
    _grabbedRow = toView(event.position).y + (_viewport ? _viewport->scroll() : 0);
}

void WebPanel::onDrag(const Ui::PointerEvent& event) {
    if (fitted())
        _viewport->scrollTo(_grabbedRow - toView(event.position).y);
}

void WebPanel::onScroll(const Ui::PointerEvent& event) {
    constexpr float kUnitsPerNotch = 70;
    _speed = 0;
    // A positive notch goes towards the top, by 140 pixels at scale 2.
    if (fitted())
        _viewport->scrollTo(_viewport->scroll() - event.scroll * kUnitsPerNotch * _scale);
}

void WebPanel::onPointerClick(const Ui::PointerEvent& event) {
    _speed = 0;
    if (!fitted())
        return;
    // The view's point plus the scroll is a point on the page, which is what linkAt() takes.
    const Vec2 point = toView(event.position) + Vec2(0, _viewport->scroll());
    const std::optional<std::string> link =
        _viewport->page().linkAt(static_cast<int>(point.x), static_cast<int>(point.y));
    if (!link)
        return;
    // A link within the page scrolls without loading, so no callback runs. One that does not
    // resolve to a web address does nothing.
    if (link->starts_with('#')) {
        _viewport->scrollToFragment(fragmentOf(*link));
    } else if (std::string address = _viewport->page().resolve(*link); isWebAddress(address)) {
        // This page stays in view until the next has arrived.
        stopAllRoutines();
        start(loadPage(std::move(address), std::nullopt));
    }
}

} // namespace Device
