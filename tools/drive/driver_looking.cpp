/*
 * Answers what the running game shows and builds waiting and pressing on those answers. Each query
 * reads the live interface afresh, so a result holds only until the next step. The waiting calls
 * share waitUntil, which alternates a test with one step of the game. press also waits for its
 * target to come to rest, then hands the point last seen to tap.
 */
#include "tools/drive/driver.h"

#include "common/ui/covers.h"
#include "common/ui/senders.h"
#include "engine/core/screen.h"
#include "engine/core/text.h"
#include "engine/scene/world.h"
#include "engine/ui/inspect.h"

namespace Drive {

using namespace Engine;
using namespace Kavo::Common;

namespace {

constexpr int kPatience = 3600;

// The enumerator's value is the index, so the names must keep the order of Kind.
const char* kindName(Ui::ControlInfo::Kind kind) {
    constexpr const char* kNames[] = {"button", "slider", "field", "scroll", "object"};
    return kNames[static_cast<int>(kind)];
}

Control describe(const Ui::ControlInfo& info) {
    // The y axis is flipped between the two spaces, so the top left corner pairs the least x with
    // the greatest y.
    const Vec2 topLeft = Screen::toDevice({info.rect.x, info.rect.max().y});
    const Vec2 bottomRight = Screen::toDevice({info.rect.max().x, info.rect.y});
    const auto* sender = info.object->get<UI::MessageSender>();
    return {.path = info.object->path(),
            .name = info.object->name(),
            .kind = kindName(info.kind),
            .label = info.label,
            .message = sender ? std::optional(sender->messageId()) : std::nullopt,
            .rect = Rect::between(topLeft, bottomRight),
            .point = Screen::toDevice(info.point)};
}

bool faderHasCleared() {
    const auto* fader = World::findComponent<UI::FadeCpn>();
    return !fader || !fader->object().activeInHierarchy();
}

} // namespace

// Matches whole strings only, unlike Driver::shows; message 120 answers to "120".
bool Control::answersTo(std::string_view what) const {
    return label == what || name == what || (message && std::to_string(*message) == what);
}

std::string Driver::scene() const {
    const std::vector<std::string> scenes = World::loadedScenes();
    return scenes.empty() ? "" : scenes.back();
}

std::vector<std::string> Driver::texts() const {
    return Ui::visibleTexts();
}

std::vector<Control> Driver::controls() const {
    std::vector<Control> all;
    std::ranges::transform(Ui::operableControls(), std::back_inserter(all), describe);
    return all;
}

bool Driver::shows(std::string_view text) const {
    return std::ranges::any_of(texts(),
                               [&](const std::string& label) { return label.find(text) != label.npos; });
}

std::optional<Control> Driver::find(std::string_view what) const {
    // The first match wins when several controls share a name.
    for (Control& control : controls()) {
        if (control.answersTo(what))
            return std::move(control);
    }
    return std::nullopt;
}

void Driver::waitUntil(const std::function<bool()>& done, std::string_view what) {
    // Testing before stepping means that a condition already met costs no frame.
    for (int frame = 0; frame < kPatience; ++frame) {
        if (done())
            return;
        step();
    }
    std::vector<std::string> names;
    for (const Control& control : controls())
        names.push_back(control.name);
    throw Failure(fmt::format("waited in vain for {}; {} shows [{}] and offers [{}]", what, scene(),
                              fmt::join(texts(), " | "), fmt::join(names, ", ")));
}

void Driver::see(std::string_view text) {
    waitUntil([&] { return shows(text); }, fmt::format("the text '{}'", text));
}

void Driver::until(std::string_view scene) {
    waitUntil([&] { return World::isLoaded(std::string(scene)) && faderHasCleared(); },
              fmt::format("the scene {}", scene));
}

void Driver::press(std::string_view what) {
    // Like a player, it lets a control that is flying in come to rest, but won't wait on one that bobs.
    constexpr int kStillFrames = 4;
    constexpr int kLongestSettling = 45;
    std::optional<Control> target;
    int still = 0;
    int present = 0;
    const auto settled = [&] {
        // The exchange keeps the previous frame's sighting in `before`, so the two rectangles can
        // be compared.
        const std::optional<Control> before = std::exchange(target, find(what));
        present = target ? present + 1 : 0;
        still = target && before && before->rect == target->rect ? still + 1 : 0;
        // A missing control sets both counts to zero, so true implies that target is set, which
        // the tap below relies on. A resting control passes on its fifth sighting, a moving one on
        // its 45th.
        return still >= kStillFrames || present >= kLongestSettling;
    };
    waitUntil(settled, fmt::format("the control '{}'", what));
    tap(target->point);
}

} // namespace Drive
