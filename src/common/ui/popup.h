#pragma once

#include "common/ui/dimmers.h"
#include "engine/ui/text.h"

namespace Kavo::Common::UI {

/// A modal popup. Its object carries an animator with the states "Open" and "Close". A caller opens it, gets
/// the answer in a callback and closes it: a button never does that by itself. The back key answers cancel.
///
/// The popup itself sees its motions through, so it stays usable when whoever awaited one goes away.
class UiPopupCpn : public Engine::Component {
public:
    static constexpr int BTN_YES = 0;
    static constexpr int BTN_NO = 1;
    static constexpr int BTN_CANCEL = 2;
    static constexpr int TYPE_POP = 0;
    static constexpr int TYPE_SLIDE = 1;

    /// With none, the label keeps the text that it has.
    using Caption = std::optional<std::string>;
    using Answer = Engine::Callback<void(int)>;

    /// Ends when the popup has opened or, given `cb`, when it has been answered and is not closing. Ignored
    /// while the popup is opening or waits for an answer. `pre_cb` runs once the popup is active, to fill it
    /// in.
    Engine::Routine OpenEnum(Engine::Action pre_cb, Caption ttl, Caption msg, Answer cb,
                             Engine::Handle<UiGrayScaleCpn> ext_gray_cpn);
    Engine::Routine OpenEnum(Caption ttl = {}, Caption msg = {}, Answer cb = {},
                             Engine::Handle<UiGrayScaleCpn> ext_gray_cpn = {});
    void Open();

    /// `cb` runs just before the popup is hidden: never if it was not shown, or is opened again meanwhile.
    Engine::Routine CloseEnum(Engine::Action cb = {});
    void Close(Engine::Action cb = {});
    /// Hides it at once; no callback runs.
    void ForceClose();

    /// Only the first answer after the opening motion counts.
    void OnClickBtnYes() { answer(BTN_YES); }
    void OnClickBtnNo() { answer(BTN_NO); }
    void OnClickBtnCancel() { answer(BTN_CANCEL); }

    /// From the start of its opening to the start of its closing, answered or not.
    bool isOpen() const { return object().activeSelf() && !_isHiding; }
    bool isShowing() const { return _isShowing; }
    bool isWaiting() const { return _isWaiting; }
    bool isHiding() const { return _isHiding; }

    void onUpdate() override;
    void onLateUpdate() override;

    /// The answer; -1 from the opening until one is given.
    int status = -1;
    // Each of these may be empty.
    Engine::Handle<UiGrayScaleCpn> _grayCnp;
    Engine::Handle<Engine::Ui::Text> _txtTitle;
    Engine::Handle<Engine::Ui::Text> _txtMsg;

private:
    void answer(int result);
    void play(std::string_view state);

    bool _isShowing = false;
    bool _isHiding = false;
    bool _isWaiting = false;
    Answer _callback;
    Engine::Action _onClosed;
};

} // namespace Kavo::Common::UI
