/*
 * Turns a description of a control's effect into components on its object. `send`, `call`,
 * `answer` and the like only fill in a `Press`; nothing is wired until `pressable` reads it. A
 * message goes out through a trigger component, which also carries the sound, while a press
 * without one gets a separate sound component. The button's click is then connected to the popup's
 * answer or, without a reply, to the action.
 */
#include "scenes/kit/press.h"

#include "common/ui/popup.h"
#include "common/ui/small_parts.h"
#include "engine/core/time.h"
#include "engine/ui/events.h"
#include "scenes/kit/pictures.h"

namespace Scenes {

using Kavo::Common::UI::UiPopupCpn;

namespace {

/// Presses its button only while that is in front, so that the key closes one screen at a time.
class BackKey : public Engine::Component {
public:
    // Needs a `BtnTrigCpn` on the same object, so `pressable` adds this only to a press with a
    // message.
    void onUpdate() override {
        if (Ui::backPressedFor(object()) && object().require<Ui::Button>().isOperable())
            object().require<BtnTrigCpn>().OnClickEvent();
    }
};

/// Shows that a button is held. Even the shortest tap goes all the way down.
class PressMotion : public Engine::Component {
public:
    PressMotion(Ui::Button& button, Handle<Ui::Box> face) : _face(std::move(face)) {
        button.onPressedChanged.connect(this, [this](bool pressed) {
            _held = pressed;
            // A release leaves this set, so a tap shorter than the way down goes on sinking until
            // `onUpdate` sees full depth.
            _sinking = _sinking || pressed;
        });
    }

    void onUpdate() override {
        const float step = Engine::Time::unscaledDelta() / Theme::kPressSeconds;
        show(Engine::clamp01(_depth + (_sinking ? step : -step)));
        // The clamp lands on exactly 1, so the comparison holds. From here a held button stays
        // down and a released one rises.
        if (_depth == 1)
            _sinking = _held;
    }

    void onDisable() override {
        _sinking = false;
        show(0);
    }

private:
    void show(float depth) {
        constexpr float kSqueeze = 0.07F;
        // Stores the new depth and compares the old one, so a button at rest touches no transform.
        if (std::exchange(_depth, depth) == depth)
            return;
        if (_face)
            _face->setAnchoredPosition({0, -Theme::kPressDepth * depth});
        else
            transform().setLocalScale(Engine::Vec3(1 - kSqueeze * depth));
    }

    Handle<Ui::Box> _face;
    float _depth = 0;
    bool _held = false;
    bool _sinking = false;
};

Engine::Action answering(Node node, Answer reply) {
    // Indexed by `Answer`, so the order must stay yes, no, cancel; `at` throws for a value beyond
    // them.
    constexpr std::array kHandlers{&UiPopupCpn::OnClickBtnYes, &UiPopupCpn::OnClickBtnNo,
                                   &UiPopupCpn::OnClickBtnCancel};
    // Looked up while the control is built, not when it is clicked, so the control must already
    // lie under its popup.
    auto* popup = node.object().getInParents<UiPopupCpn>();
    if (!popup)
        throw std::logic_error(node.object().path() + " answers, but is in no popup");
    return {popup, kHandlers.at(reply)};
}

} // namespace

Press Press::orBackKey() const {
    Press press = *this;
    press.takesBackKey = true;
    return press;
}

Press Press::sounding(std::string effect) const {
    Press press = *this;
    press.sound = std::move(effect);
    return press;
}

Press send(Handle<GameEntity> receiver, MsgType message, int no) {
    return {.message = message, .receiver = std::move(receiver), .no = no};
}

Press sendGlobal(Handle<GameEntity> receiver, MsgType message, int no) {
    return {.message = message, .receiver = std::move(receiver), .no = no, .isGlobal = true};
}

Press call(Engine::Action action) {
    return {.action = std::move(action)};
}

Press answer(Answer reply) {
    return {.reply = reply};
}

Engine::AudioClipPtr effect(const std::string& name) {
    return name.empty() ? nullptr : Engine::AudioClip::load("SoundSe/" + name);
}

Widget<Ui::Button> pressable(Node node, const Press& press) {
    auto& button = node.add<Ui::Button>();
    button.disabledTint = Theme::kWhite;
    const bool hasFace = &node.content() != &node.object();
    node.object().add<PressMotion>(button, hasFace ? &Ui::Box::of(node.content()) : nullptr);

    // A press without a reply counts as yes here: it sounds "button", while no, cancel and the
    // back key sound "back". `sounding` overrides either.
    const bool retreats = press.takesBackKey || press.reply.value_or(kYes) != kYes;
    const std::string sound = retreats ? "back" : "button";
    if (press.message) {
        addTrigger<BtnTrigCpn>(node, press, sound);
        if (press.takesBackKey)
            node.add<BackKey>();
    } else {
        auto& speaker = node.add<Kavo::Common::UI::UiSoundTriggerCpn>();
        speaker._trigOnClick = true;
        speaker._audioClip = effect(press.sound.value_or(sound));
    }
    button.onClick.connect(press.reply ? answering(node, *press.reply) : press.action);
    return {node, button};
}

void paleWhileLocked(const Widget<Ui::Button>& button, float radius) {
    constexpr float kOutline = 1.5F;
    constexpr float kDiscRadius = 62;
    // The veil reaches 1.5 beyond the button on each side, so its radius grows as much: for 22 the
    // scale is 23.5 / 62, about 0.38.
    const Handle<SceneObject> veil = skin(button, "veil", Theme::kLocked, (radius + kOutline) / kDiscRadius)
                                         .fill(Ui::Insets::all(-kOutline))
                                         .hidden();
    button->onInteractableChanged.connect(*button, [veil](bool isUsable) { veil->setActive(!isUsable); });
}

} // namespace Scenes
