/*
 * Shows the last shot in the popup for its kind, saves or shares it as often as the player asks,
 * and goes back to CameraState when the popup is closed. Saving and sharing read the shot from
 * _saveBytes and _saveThumbBytes, which keepShot filled, so it has to stay until the popup is
 * gone. The albums concerned follow from _selectNo through creaturesAt. While a recording is held,
 * onFixedUpdate plays its frames in the popup.
 */
#include "common/utils/debug.h"
#include "data/pomu_data.h"
#include "engine/core/application.h"
#include "engine/core/time.h"
#include "home/photo/album.h"
#include "home/photo/camera_ctrl.h"
#include "home/photo/sharing.h"
#include "media/photo_album.h"
#include "screens/flow.h"
#include "shell/main.h"

namespace Kavo::Pomu::App::Home::Ctrl {

using namespace Engine;

namespace {
constexpr int kSaved = 802006;
constexpr int kNowFull = 802007;
const std::string kShareName = "share";
} // namespace

Routine CameraCtrl::PhotoPopupState() {
    Sharing::offerTimeline(_btnsVeskTimeline);
    // Kept in a local so that the popup closed at the end is the one opened here, whatever happens
    // to _cameraRecord meanwhile.
    const Popup popup = _cameraRecord == CameraRecord::IMAGE ? _popSavePhoto : _popSaveGif;
    co_await popup->OpenEnum();

    while (true) {
        const auto pressed =
            take(*this, {CAMERA_ON_PHOTO_POP_CLOSE, CAMERA_ON_PHOTO_SAVE, CAMERA_ON_PHOTO_SHARE,
                         CAMERA_ON_PHOTO_VESK_TIMELINE, CAMERA_ON_PHOTO_TWITTER});
        if (pressed == CAMERA_ON_PHOTO_POP_CLOSE)
            break;
        if (pressed == CAMERA_ON_PHOTO_SAVE) {
            co_await saveToAlbums();
        } else if (pressed == CAMERA_ON_PHOTO_SHARE) {
            Debug::Log("start share");
            PomuData::disableRestart = true;
            // Must name the file that writeShareFile stores, hence the same name and folder, with
            // the extension taken from the same bytes.
            const Path file = Application::dataFolder() / (kShareName + PhotoAlbum::extensionOf(_saveBytes));
            co_await (writeShareFile() ? Sharing::share(file) : Main::AlertPopupYes(PhotoAlbum::kNotSaved));
        } else if (pressed == CAMERA_ON_PHOTO_VESK_TIMELINE) {
            Debug::Log("is_timeline");
            writeShareFile(); // The upload does not depend on it.
            co_await Sharing::postToTimeline(kShareName, _saveBytes, _uiWaitingCpn);
        } else if (pressed == CAMERA_ON_PHOTO_TWITTER) {
            co_await Sharing::postToNetwork(_saveBytes);
        }
        co_await NextFrame{};
    }

    co_await popup->CloseEnum();
    // Comes after closing because it takes the picture out of the popup, and before the message
    // below because it skips whatever is waiting.
    readyForNextShot();
    StateChange(&CameraCtrl::CameraState);
    // A save may have taken the last place. The message then makes CameraState close the screen
    // just as the button does.
    if (!albumsHaveSpace())
        MsgSend(CAMERA_ON_CLOSE, this);
}

Routine CameraCtrl::saveToAlbums() {
    if (albumsHaveSpace()) {
        if (!PhotoAlbum::stored([this] { savePhoto(_saveBytes, _saveThumbBytes, _selectNo); })) {
            co_await Main::AlertPopupYes(PhotoAlbum::kNotSaved);
            co_return;
        }
        co_await _pnlToast->ShowEnum(PomuData::messageText(kSaved));
    }
    // Tested afresh after saving: a shot that takes the last place gives both messages, one that
    // found the album full only this one.
    if (!albumsHaveSpace())
        co_await _pnlToast->ShowEnum(PomuData::messageText(kNowFull));
}

bool CameraCtrl::writeShareFile() const {
    return PhotoAlbum::stored(
        [this] { PhotoAlbum::SaveImageInApp(_saveBytes, kShareName, Application::dataFolder()); });
}

// Gives two entries in every case, so callers may use front(). A position past the table or
// without motion counts as two empty slots; it must not be negative.
std::vector<int> CameraCtrl::creaturesAt(int position) {
    const MotionSlots slots = PomuData::motionInfos();
    if (position >= std::ssize(slots) || !slots[position])
        return {Album::kNoCreature, Album::kNoCreature};
    return {slots[position]->charaId01, slots[position]->charaId02};
}

bool CameraCtrl::hasAlbumSpace(int charaId) {
    return Album::hasSpace(charaId);
}

bool CameraCtrl::albumsHaveSpace() const {
    // One full album is enough to refuse, because a shot goes to both creatures or to neither.
    return std::ranges::all_of(creaturesAt(_selectNo), hasAlbumSpace);
}

void CameraCtrl::savePhoto(ByteView bytes, ByteView thumbBytes, int position) {
    Album::save(creaturesAt(position), bytes, thumbBytes);
}

void CameraCtrl::onFixedUpdate() {
    // Stills leave the list empty, so only recordings are animated; the test also keeps the modulo
    // below from dividing by zero.
    if (_previewFrames.empty())
        return;
    const auto step = static_cast<std::size_t>(Time::now() * _recorder->captureTime);
    _popSaveGifImg->texture = _previewFrames[step % _previewFrames.size()];
}

void CameraCtrl::OnSavePhoto(const std::string& message) {
    Debug::Log("OnSavePhoto: " + message);
}

bool CameraCtrl::onCall(std::string_view method, const std::string& argument) {
    if (method != "OnSavePhoto")
        return false;
    OnSavePhoto(argument);
    return true;
}

} // namespace Kavo::Pomu::App::Home::Ctrl
