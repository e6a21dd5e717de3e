/*
 * Runs the title scene as a chain of states, each a routine that waits for what it needs and names
 * its successor with StateChange. Start picks the way in: a resumed game goes straight to
 * GameStartState, a set _skipTitle to the sign-in, and otherwise the title is shown. Buttons and
 * the back key both arrive as messages, which TitleState and TermsOfServicesState take from the
 * entity's queue.
 */
#include "shell/title.h"

#include "common/utils/util.h"
#include "data/const.h"
#include "data/pomu_data.h"
#include "device/web/web_view.h"
#include "engine/assets/bundle_cache.h"
#include "engine/core/prefs.h"
#include "engine/input/input.h"
#include "shell/main.h"
#include "shell/messages.h"
#include "shell/web_page.h"
#include "signin/account.h"

namespace Kavo::Pomu::App::Title {

using namespace Engine;

namespace {

constexpr float kOpeningEnd = 0.9F;
constexpr int kViewerDownloads = 5;

} // namespace

void Title::onUpdate() {
    // Or the press that closes the exit question would ask it again.
    if (Input::backPressed() && !Main::isPopupOpen())
        MsgSend(TITLE_ON_EXIT, this);
}

Routine Title::Start() {
    if (PomuData::isResume()) {
        // Lowered before the boot call: if that fails, GameStartState comes back to Start, which
        // must then show the title and not try to resume again.
        PomuData::setIsResume(false);
        _uiRoot->setActive(false);
        StateChange(&Title::GameStartState);
    } else {
        StateChange(_skipTitle ? &Title::CheckLoginHistoryState : &Title::TitleState);
    }
    co_return;
}

Routine Title::TitleState() {
    // From now on Start goes directly to the sign-in, until a failed platform sign-in or boot call
    // lowers this again.
    _skipTitle = true;
    _uiRoot->setActive(true);
    _pnlTitleBtn->setActive(true);
    _pnlIosBtn->setActive(false);
    _pnlAndroidBtn->setActive(false);
    showUserId();
    SkipMsg(); // What was tapped during a sign-in that has failed since.
    Main::MaxLoadingProgress();
    Main::FadeIn();

    co_await Until{[&] { return _openingAnimator->state().normalizedTime > kOpeningEnd; }};
    _openingAnimator->setEnabled(false);

    while (true) {
        const auto pressed =
            take(*this, {TITLE_ON_CLICK_START, TITLE_ON_CAHCE_CLEAR, TITLE_ON_VIEWER, TITLE_ON_EXIT});
        // A press without the master data first offers the load. If that works, the same press
        // goes on to its own branch below, because isInitEnd is asked anew. Exit is left out, so
        // the player can leave without the data.
        if (pressed && pressed != TITLE_ON_EXIT && !Main::isInitEnd())
            co_await Main::OfferToLoadData();

        if (pressed == TITLE_ON_EXIT) {
            co_await askToExit();
        } else if (!Main::isInitEnd()) {
            // Nothing else can work without the master data.
        } else if (pressed == TITLE_ON_CAHCE_CLEAR) {
            co_await askToClearData();
        } else if (pressed == TITLE_ON_CLICK_START) {
            StateChange(PomuData::isAgreeTermsOfService() ? &Title::CheckLoginHistoryState
                                                          : &Title::TermsOfServicesState);
            co_return;
        } else if (pressed == TITLE_ON_VIEWER) {
            Main::MinLoadingProgress(kViewerDownloads);
            Main::SceneChange("", Const::SCENE_VIEWER);
            co_return;
        }
        co_await NextFrame{};
    }
}

Routine Title::askToClearData() {
    const Reply<> confirmed;
    co_await Main::AlertPopupYesNo(MessageCode::NOTICE_CACHE_CLEAR, confirmed);
    if (!confirmed)
        co_return;
    Common::Account::Drop(Common::AccountType::NONE);
    BundleCache::clear();
    Prefs::removeAll();
    // The id on show came from the prefs just removed.
    showUserId();
}

Routine Title::askToExit() {
    // The message table may be what failed to load.
    const auto fallback = Main::isInitEnd() ? std::nullopt : std::optional<std::string>("Leave the game?");
    return Main::AlertPopup(Main::kYesNoButtons, MessageCode::EXIT_ALERT,
                            &Kavo::Common::Utils::Util::FinishApp, {}, {}, {}, fallback);
}

Routine Title::TermsOfServicesState() {
    OpenWebview();
    std::optional<MsgType> answer;
    // Only the two answers count here. A back press sends TITLE_ON_EXIT, which is used up without
    // effect.
    while (!(answer = take(*this, {TITLE_ON_AGREE_TERMS_OF_SERVICE, TITLE_ON_DISAGREE_TERMS_OF_SERVICE})))
        co_await NextFrame{};

    // The page goes with its pictures; the next Start loads it afresh.
    _webView->setVisible(false);
    _webView->destroy();
    _termsOfServiceBackground->setActive(false);
    if (answer == TITLE_ON_AGREE_TERMS_OF_SERVICE) {
        // Stored, so the next press of start skips this page.
        PomuData::setIsAgreeTermsOfService(true);
        StateChange(&Title::CheckLoginHistoryState);
    } else {
        StateChange(&Title::TitleState);
    }
}

void Title::OpenWebview() {
    _termsOfServiceBackground->setActive(true);
    _webView = object().getOrAdd<Device::WebView>();
    _webView->init({.userAgent = kUserAgent});
    _webView->setVisible(true);
    // Whole hundredths, rounded down: a height of 1920 gives 19, and so margins of 190 and 285.
    const int percent = Main::DeviceHeight() / 100;
    _webView->setMargins(0, percent * 10, 0, percent * 15);
    _webView->loadUrl(replaceAll(Const::PAGE_TERMS_OF_SERVICE, " ", "%20"));
}

void Title::PickNextServer() {
    // Wraps round: with three entries, index 2 goes to 3 % 3 = 0. The list must not be empty, or
    // this divides by zero.
    Const::url_index = (Const::url_index + 1) % static_cast<int>(Const::URL_LIST.size());
    Const::url = Const::URL_LIST.at(Const::url_index);
    _txtServer->setText(Const::url);
}

void Title::showUserId() {
    _txtUserId->setText(Prefs::getString(PomuData::kUserIdPref));
}

} // namespace Kavo::Pomu::App::Title
