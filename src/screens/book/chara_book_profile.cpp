#include "data/pomu_data.h"
#include "engine/core/text.h"
#include "engine/ui/input_field.h"
#include "screens/book/chara_book_ctrl.h"
#include "screens/book/chara_profile_item.h"
#include "screens/flow.h"
#include "shell/triggers.h"

namespace Kavo::Pomu::App::Home::Ctrl {

using namespace Engine;
using Kavo::Common::Game::GameMsg;

namespace {

/// The input whose edit the message reports, if it names one.
Handle<Common::InputFieldCpn> editedInput(const GameMsg& message) {
    const auto field = message.ExInfos.empty() ? nullptr : message.ExInfos[0].as<Handle<Ui::InputField>>();
    return field ? field->object().get<Common::InputFieldCpn>() : nullptr;
}

/// What the player ended the edit with. The field itself may show the stored name again by now.
std::string editedText(const GameMsg& message, const Common::InputFieldCpn& input) {
    return message.ExInfos.size() > 1 ? message.ExInfos[1].as<std::string>() : input.text();
}

} // namespace

Routine CharaBookCtrl::CharaProfilePopupState() {
    _camSwitchCpn->SwitchCamera(kBookCamera);
    _chargeHeaderTran->setActive(false);
    _pnlPaging->object().setActive(false);
    SetTouchEnable(true);
    co_await OpenCharaPopupEnum();
    deleteNewIcon(_lastSelectCharaid);
    _restartBan.emplace();

    // A name or a favourite is its own page's: the book may be turned on while a message waits behind a call.
    for (;; co_await NextFrame{}) {
        const auto taken = takeMsg(*this, {ON_TOUCH, CHARA_BOOK_ON_NAME_EDIT, CHARA_BOOK_ON_FAVORITE,
                                           CHARA_BOOK_ON_PROFILE_TAB_CHANGE, CAMERA_ON_GOTO_CHARA_BOOK_ALBUM,
                                           CHARA_BOOK_ON_FAV_GOODS, CHARA_BOOK_ON_GOODS,
                                           CHARA_BOOK_ON_PHOTO_DETAIL, CHARA_BOOK_ON_CLOSE_PANEL});
        if (!taken)
            continue;
        switch (const GameMsg& message = *taken; message.type<MsgType>()) {
        case ON_TOUCH: PerformTouchChara(message.ExInfos[1].as<Vec3>()); break;
        case CHARA_BOOK_ON_NAME_EDIT:
            if (const auto input = editedInput(message))
                co_await rename(input, editedText(message, *input));
            break;
        case CHARA_BOOK_ON_FAVORITE:
            co_await PomuData::CallCharaFavoliteEdit(message.ExInfos[0].as<int>());
            refresh();
            break;
        case CHARA_BOOK_ON_PROFILE_TAB_CHANGE:
        case CAMERA_ON_GOTO_CHARA_BOOK_ALBUM: refresh(); break;
        case CHARA_BOOK_ON_FAV_GOODS:
        case CHARA_BOOK_ON_GOODS:
            if (const int goods = goodsLinkedBy(message); goods > 0) {
                _sceneLogic->MsgSend(CHARA_BOOK_ON_GOTO_GOODS_DESC, this, {goods});
                co_return StateChange(&CharaBookCtrl::WaitingState);
            }
            break;
        case CHARA_BOOK_ON_PHOTO_DETAIL:
            _targetImgPath = message.ExInfos[0].as<std::string>();
            co_return StateChange(&CharaBookCtrl::SavePhotoState);
        case CHARA_BOOK_ON_CLOSE_PANEL:
            _restartBan.reset();
            SetTouchEnable(false);
            co_await CloseCharaPopupEnum();
            co_return StateChange(&CharaBookCtrl::CharaBookState);
        default: break;
        }
    }
}

Routine CharaBookCtrl::rename(Handle<Common::InputFieldCpn> input, std::string typed) {
    const std::string name = PerformCharaNameEdit(typed);
    const Engine::Handle page = input->object().getInParents<Cpnt::CharaProfileItemCpn>();
    co_await PomuData::CallCharaNameEdit(page->charaId(), name);
    if (PomuData::isApiError)
        co_return input->Reset();
    input->setText(name);
    refresh();
}

std::string CharaBookCtrl::PerformCharaNameEdit(std::string_view str) {
    // The limit counts 16-bit units. A character of two is kept whole or left out.
    std::u32string name;
    int room = PomuData::confMst()->charaNameMaxLength;
    for (const char32_t character : decodeUtf8(trimmed(str))) {
        room -= character > 0xFFFF ? 2 : 1;
        if (room < 0)
            break;
        name += character;
    }
    return trimmed(encodeUtf8(name));
}

int CharaBookCtrl::goodsLinkedBy(const GameMsg& message) const {
    const MyCharaInfo& info = _myCharaDic.at(_lastSelectCharaid);
    if (message.id == CHARA_BOOK_ON_FAV_GOODS)
        return info.favPropId;
    return info.havePropIds.at(senderNo(message));
}

void CharaBookCtrl::refresh() {
    MakeItemListData();
    updatePages();
}

} // namespace Kavo::Pomu::App::Home::Ctrl
