#include "screens/book/chara_profile_item.h"

#include "common/utils/util.h"
#include "data/pomu_data.h"
#include "engine/assets/resources.h"
#include "home/photo/album.h"
#include "shell/assets/icon_of.h"

namespace Kavo::Pomu::App::Home::Cpnt {

using namespace Engine;

namespace {

/// Nothing for an id below 1.
void showGoodsIcon(Ui::Image& image, int id) {
    image.setEnabled(id > 0);
    image.sprite = iconOf(PomuData::propSprDic(), id);
}

} // namespace

void CharaProfileItemCpn::onEnable() {
    _isChangedTab = true;
    _tabState = TAB_STATE_DESC;
    SwitchTab();
}

void CharaProfileItemCpn::onDisable() {
    _tabState = TAB_STATE_DESC;
    _loadAlbumImageCorn.stop();
    for (int no = 0; no < kAlbumSlots; ++no)
        dropPicture(no);
}

void CharaProfileItemCpn::UpdateItem(int /*count*/, const std::any& dat) {
    const auto& info = std::any_cast<const MyCharaInfo&>(dat);
    if (std::exchange(_charaId, info.charaId) != info.charaId) {
        _isChangedTab = true;
        _tabState = TAB_STATE_DESC;
    }
    showPanel(TAB_STATE_DESC);
    showDescription(info);
    showGoods(info);
    for (int no = 0; no < kAlbumSlots; ++no)
        frameSlot(no, false, false);
    if (std::exchange(_isChangedTab, false))
        SwitchTab();
}

void CharaProfileItemCpn::showDescription(const MyCharaInfo& info) {
    const CharaMst::Param& row = PomuData::charaDic().at(info.charaId);
    showGoodsIcon(*_imgFavPropIcon, info.favPropId);
    showFavourite(info.isFav);
    _txtCharaName->setText(info.name);
    _txtCharaVisited->setText(std::to_string(info.visitedCnt));
    _txtCharaFound->setText(std::to_string(info.stayCnt));
    _txtCharaSkill->setText(row.skill);
    _txtCharaSkillVal->setText(row.value);

    const std::array lines{row.description1, row.description2, row.description3};
    for (int no = 0; no < kDescLines; ++no) {
        const bool isKnown = no < info.descLv && info.descLv <= kDescLines;
        _txtCharaDesc[no]->setText(isKnown ? lines[no] : "");
        _imgCharaDescQ[no]->setEnabled(!isKnown);
    }
}

void CharaProfileItemCpn::showGoods(const MyCharaInfo& info) {
    for (int no = 0; no < kGoodsSlots; ++no) {
        const int id = info.havePropIds[no];
        _btnProps[no]->object().setActive(no < info.maxPropCnt);
        _btnProps[no]->setInteractable(id > 0);
        showGoodsIcon(*_imgPropIcons[no], id);
        _imgPropQuestions[no]->setEnabled(id <= 0);
    }
}

void CharaProfileItemCpn::showFavourite(bool isFav) {
    _btnCharaFav->object().setActive(isFav);
    _btnCharaNonFav->object().setActive(!isFav);
}

void CharaProfileItemCpn::OnFavClick() {
    showFavourite(!_btnCharaFav->object().activeSelf());
    _mainCtrl->MsgSend(CHARA_BOOK_ON_FAVORITE, this, {_charaId});
}

void CharaProfileItemCpn::PerformTabChange(int type) {
    _tabState = type;
    _isChangedTab = true;
    _mainCtrl->MsgSend(CHARA_BOOK_ON_PROFILE_TAB_CHANGE, this);
}

void CharaProfileItemCpn::showPanel(int tab) {
    _pnlCharaDesc->setActive(tab == TAB_STATE_DESC);
    _pnlCharaGoods->setActive(tab == TAB_STATE_GOODS);
    _pnlCharaAlbum->setActive(tab == TAB_STATE_ALBUM);
}

void CharaProfileItemCpn::SwitchTab() {
    showPanel(_tabState);
    _loadAlbumImageCorn.stop();
    if (_tabState == TAB_STATE_ALBUM)
        _loadAlbumImageCorn = start(LoadAlbumImage(_charaId));
}

Routine CharaProfileItemCpn::LoadAlbumImage(int id) {
    const std::vector<Album::Photo> photos = Album::list(id);
    _AlbumPathLst.clear();
    for (int no = 0; no < kAlbumSlots; ++no) {
        const bool hasPhoto = no < std::ssize(photos);
        frameSlot(no, hasPhoto, hasPhoto && photos[no].file.extension() == ".gif");
        if (hasPhoto)
            _AlbumPathLst.push_back(photos[no].file);
        // What it shows may be a deleted photo, or another creature's.
        if (!hasPhoto || photos[no].thumbnail != _poolThumbPath[no])
            dropPicture(no);
    }
    co_await NextFrame{};
    Resources::releaseUnused();

    for (int no = 0; no < std::ssize(photos); ++no) {
        if (!_poolThumbPath[no].empty())
            continue;
        const Reply<SpritePtr> picture;
        co_await Kavo::Common::Utils::Util::ReadPngEnum(photos[no].thumbnail, picture);
        co_await NextFrame{};
        if (picture) {
            _imgPhoto[no]->sprite = *picture;
            _poolThumbPath[no] = photos[no].thumbnail;
        }
    }
}

void CharaProfileItemCpn::frameSlot(int no, bool hasPhoto, bool isMovie) {
    _imgPicFrame[no]->sprite = hasPhoto ? _spriteNormalFrame : _spriteDsiableFrame;
    _imgButtons[no]->setEnabled(hasPhoto);
    _imgTypeMovie[no]->setEnabled(isMovie);
}

void CharaProfileItemCpn::dropPicture(int no) {
    _imgPhoto[no]->sprite = nullptr;
    _poolThumbPath[no].clear();
}

void CharaProfileItemCpn::OnAlbumIconClick(int no) {
    _mainCtrl->MsgSend(CHARA_BOOK_ON_PHOTO_DETAIL, this, {_AlbumPathLst.at(no)});
}

} // namespace Kavo::Pomu::App::Home::Cpnt
