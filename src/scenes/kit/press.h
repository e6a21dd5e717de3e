#pragma once

#include "engine/ui/button.h"
#include "scenes/kit/widget.h"
#include "shell/triggers.h"

namespace Scenes {

using Kavo::Common::Game::GameEntity;
using Kavo::Pomu::App::MsgType;
using Kavo::Pomu::App::Common::BtnTrigCpn;
using enum Kavo::Pomu::App::MsgType;

/// A popup's answers.
enum Answer { kYes, kNo, kCancel };

/// What operating a control does. Make one with `send`, `sendGlobal`, `call` or `answer`; `{}` only sounds.
struct Press {
    /// The back key sends the message too, unless another popup or a cover lies above. (Every waiting popup
    /// takes that key as its cancel answer by itself.)
    Press orBackKey() const;
    /// One of content/sound's effects in place of the control's own; with "", none.
    Press sounding(std::string effect) const;

    std::optional<MsgType> message;
    Handle<GameEntity> receiver;
    int no = 0;
    bool isGlobal = false;
    bool takesBackKey = false;
    Engine::Action action;
    std::optional<Answer> reply;
    std::optional<std::string> sound;
};

/// Queues a message. The sender is the control's trigger component, whose `no` the receiver may read.
Press send(Handle<GameEntity> receiver, MsgType message, int no = 0);
Press sendGlobal(Handle<GameEntity> receiver, MsgType message, int no = 0);
/// `call({&row, &Row::OnIconClick})`
Press call(Engine::Action action);
/// Answers the popup that the control is in.
Press answer(Answer reply);

/// Makes a button of any widget, such as a picture. It is squeezed while held or, if it has a face, that
/// sinks.
Widget<Ui::Button> pressable(Node node, const Press& press);

/// Veils what is on the button so far while it cannot be pressed. `radius` is that of its corners.
void paleWhileLocked(const Widget<Ui::Button>& button, float radius);

/// For the kit: an effect of content/sound, or none for "".
Engine::AudioClipPtr effect(const std::string& name);

/// For the kit: adds a `Trigger` that sends the press's message.
template <class Trigger>
Trigger& addTrigger(Node node, const Press& press, const std::string& sound) {
    Trigger& trigger = node.add<Trigger>();
    trigger._msgType = press.message.value();
    trigger._sceneLogic = press.receiver;
    trigger.no = press.no;
    trigger._isGlobalMsg = press.isGlobal;
    trigger._audioClip = effect(press.sound.value_or(sound));
    return trigger;
}

} // namespace Scenes
