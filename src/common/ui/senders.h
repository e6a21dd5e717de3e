#pragma once

#include "common/game/game_entity.h"
#include "engine/audio/audio_clip.h"

// Controls never call a controller: these components turn what the player does into messages, with themselves
// as the sender. Each sits on its control's object.

namespace Kavo::Common::UI {

class MessageSender : public Engine::Component {
public:
    virtual int messageId() const = 0;

    /// Free for the receiver, which reads it from the sender: a row's index, a button's number.
    int no = 0;
};

/// What buttons and sliders share. The receiver and the sound may be empty.
class ControlSender : public MessageSender {
public:
    bool _isGlobalMsg = false;
    Engine::Handle<Game::GameEntity> _sceneLogic;
    Engine::AudioClipPtr _audioClip;

protected:
    void send(const Game::ExInfoList& extras);
};

class ButtonSender : public ControlSender {
public:
    /// Sounds, sends, and sets the trigger "PressReaction" of the object's animator, if it has one.
    void OnClickEvent();

    void onCreate() override;
    void onUpdate() override;

    /// The back key presses it too, unless the button is locked.
    bool _enableBackButton = false;
};

/// Sends the phase of the drag and the value of a `SliderEx`.
class SliderSender : public ControlSender {
public:
    static constexpr int ON_CHANGE_START = 0;
    static constexpr int ON_CHANGING = 1;
    static constexpr int ON_CHANGE_END = 2;

    void OnDown();
    void OnValueChanging(float val);
    void OnUp();
    void SendMessage(int typ, float val) { send({typ, val}); }

    void onCreate() override;
};

/// Sends its `Ui::InputField` and the new text when an edit ends in one. The receiver then accepts that with
/// `setText`, or refuses it with `Reset`. Texts are trimmed.
class FieldSender : public MessageSender {
public:
    std::string text() const;
    void setText(std::string_view text);
    /// For the field's end-of-edit event.
    void EndEdit();
    /// Shows the accepted text again.
    void Reset();

    void onCreate() override { setText(text()); }

    Engine::Handle<Game::GameEntity> _ctrl;

private:
    std::string _txtPool;
};

/// Sends when it is told to, by another component or by name.
class TriggerSender : public MessageSender {
public:
    void OnTrig() { sceneLogic->MsgSend(messageId(), this); }
    bool onCall(std::string_view method, const std::string& argument) override;

    Engine::Handle<Game::GameEntity> sceneLogic;
};

/// A sender whose id is a value of the game's enumeration `T`.
template <class Sender, class T>
class Typed : public Sender {
public:
    int messageId() const override { return static_cast<int>(_msgType); }

    T _msgType{};
};

template <class T>
using UiButtonHelperCpn = Typed<ButtonSender, T>;
template <class T>
using UiSliderHelperCpn = Typed<SliderSender, T>;
template <class T>
using UiInputFieldCpn = Typed<FieldSender, T>;
template <class T>
using UiTrigHelperCpn = Typed<TriggerSender, T>;

} // namespace Kavo::Common::UI
