/*
 * Shows one photo of a creature's album in detail and carries out what the player asks for:
 * saving, sharing, posting or deleting. SavePhotoState opens the popup for a PNG or a GIF and
 * handles one request at a time, handing it to passOnPhoto or askToDeletePhoto and waiting for the
 * result. It ends on close or after a deletion, and goes back to the profile. All of it works on
 * the file named by _targetImgPath, which must be set before the state is entered.
 */
#include "common/utils/util.h"
#include "data/pomu_data.h"
#include "engine/assets/resources.h"
#include "engine/core/log.h"
#include "home/photo/album.h"
#include "home/photo/sharing.h"
#include "media/photo_album.h"
#include "screens/book/chara_book_ctrl.h"
#include "screens/book/gif_view.h"
#include "screens/flow.h"
#include "shell/main.h"

namespace Kavo::Pomu::App::Home::Ctrl {

using namespace Engine;

namespace {

// The plain numbers are turned into text here with messageText; the MessageCode values below go to
// Main's alert as they are.
constexpr int kAskToDelete = 802001;
constexpr int kDeleted = 802002;
constexpr MessageCode kUnreadable{802021};
constexpr MessageCode kNotDeleted{802022};

/// Empty when the file has vanished or holds no photo.
Bytes readPhoto(const Path& file) {
    try {
        Bytes photo = Kavo::Common::Utils::Util::ReadPngFile(file);
        // The content decides, not the file's name. GIFs are read through here too, despite the
        // name of the function above.
        return PhotoAlbum::extensionOf(photo).empty() ? Bytes() : photo;
    } catch (const std::filesystem::filesystem_error& failure) {
        Log::warning(failure.what());
        return {};
    }
}

} // namespace

Routine CharaBookCtrl::SavePhotoState() {
    // The comparison is exact, so a file ending in ".GIF" counts as neither kind and leads
    // straight back to the profile.
    const bool isGif = _targetImgPath.extension() == ".gif";
    if (!isGif && _targetImgPath.extension() != ".png")
        co_return StateChange(&CharaBookCtrl::CharaProfilePopupState);

    Resources::releaseUnused();
    Sharing::offerTimeline(_btnsVeskTimeline);
    _camSwitchCpn->object().setActive(false);

    const Handle<Popup> detail = isGif ? _popSaveGif : _popSavePhoto;
    Cpnt::GifView gif;
    if (isGif) {
        // Cleared before the popup opens, or the GIF shown last time could appear until the new
        // one plays.
        _popSaveGifImage->texture = nullptr;
        gif.play(object(), readPhoto(_targetImgPath));
    } else {
        _popSavePhotoImage->texture = Texture::decode(readPhoto(_targetImgPath));
    }
    co_await detail->OpenEnum();

    for (bool isDeleted = false; !isDeleted; co_await NextFrame{}) {
        const auto message =
            takeMsg(*this, {PHOTO_DETAIL_ON_SAVE, PHOTO_DETAIL_ON_SHARE, PHOTO_DETAIL_ON_CLOSE,
                            PHOTO_DETAIL_ON_DELETE, PHOTO_DETAIL_ON_TIMELINE, PHOTO_DETAIL_ON_TWITTER});
        if (!message)
            continue;
        if (message->id == PHOTO_DETAIL_ON_CLOSE)
            break;

        // The GIF stays up for sharing and the timeline. For the other requests, such as the
        // question before deleting, it is hidden until the routine has finished.
        gif.setVisible(message->id == PHOTO_DETAIL_ON_SHARE || message->id == PHOTO_DETAIL_ON_TIMELINE);
        // The routine writes through a pointer to a local of this one, which is sound because it
        // is awaited here and the local outlives it.
        co_await (message->id == PHOTO_DETAIL_ON_DELETE ? askToDeletePhoto(&isDeleted)
                                                        : passOnPhoto(message->id));
        gif.setVisible(true);
        if (isDeleted)
            co_await _pnlToast->ShowEnum(PomuData::messageText(kDeleted));
    }

    gif.setVisible(false);
    co_await detail->CloseEnum();
    // Let go after the popup has closed, so that the picture does not vanish while it is still in
    // view.
    _popSavePhotoImage->texture = nullptr;
    StateChange(&CharaBookCtrl::CharaProfilePopupState);
}

Routine CharaBookCtrl::passOnPhoto(int messageId) {
    // Read afresh for each request, so a file that has vanished since the popup opened ends in the
    // alert. That covers sharing too, which passes on the path and not these bytes.
    Bytes photo = readPhoto(_targetImgPath);
    if (photo.empty())
        co_await Main::AlertPopupYes(kUnreadable);
    else if (messageId == PHOTO_DETAIL_ON_SAVE)
        co_await Sharing::saveToGallery(std::move(photo), _pnlToast);
    else if (messageId == PHOTO_DETAIL_ON_SHARE)
        co_await Sharing::share(_targetImgPath);
    else if (messageId == PHOTO_DETAIL_ON_TIMELINE)
        co_await Sharing::postToTimeline(_targetImgPath.filename(), std::move(photo), _uiWaitingCpn);
    else
        co_await Sharing::postToNetwork(std::move(photo));
}

// Sets the flag just when the player says yes and the removal succeeds; after a no it keeps the
// caller's false.
Routine CharaBookCtrl::askToDeletePhoto(bool* isDeleted) {
    const Reply<int> answer;
    _popAlert->_txtMsg->setText(PomuData::messageText(kAskToDelete));
    co_await ask(_popAlert, answer);
    if (!answer.is(Popup::BTN_YES))
        co_return;

    *isDeleted = PhotoAlbum::stored([this] { Album::remove(_targetImgPath); });
    // Runs whether or not the removal succeeded, and before the alert that reports a failure.
    updatePages();
    if (!*isDeleted)
        co_await Main::AlertPopupYes(kNotDeleted);
}

} // namespace Kavo::Pomu::App::Home::Ctrl
