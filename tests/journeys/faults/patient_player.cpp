/*
 * Plays a script, or finds the way home, by looking at the screen over and over and pressing at
 * most one thing per look. `look()` runs a few frames and replaces the texts and controls that the
 * other methods consult, so a pointer from `find()` is good only until the next look. `follow()`
 * hands lines to `play()`, which turns presses and waits into a condition for `reach()` to repeat;
 * `goHome()` has a loop of its own. Both loops let `answerFailure()` go first, so nothing is
 * pressed past an alert about a failure.
 */
#include "tests/journeys/faults/patient_player.h"

#include "data/pomu_data.h"
#include "engine/core/text.h"
#include "shell/main.h"
#include "tools/drive/commands.h"

namespace Testing {

using namespace Engine;
using Kavo::Pomu::App::Main, Kavo::Pomu::App::PomuData;

namespace {

constexpr int kFramesPerLook = 5;
constexpr int kMostLooks = 2000;
/// After a failure that no popup reports, such as a page's.
constexpr int kLooksBeforeGivingUp = 240;
constexpr int kQuietLooks = 6;
/// A control that bobs never comes to rest.
constexpr int kLongestAim = 9;

/// Parts of the alerts that report a failure.
constexpr std::string_view kBadNews[] = {"try again", "sign in again", "Load Data Error"};

// In each list, the first control that is on offer is pressed.
using Ways = std::vector<std::string_view>;
const Ways kGuestWays = {"Carry on", "Yes", "Guest", "Play as a guest", "OK", "Agree", "Start"};
const Ways kPlatformWays = {"OK", "Sign in with Vesk", "Agree", "Start"};
// `Menu` comes last, so it is pressed only when nothing else in the list is on offer.
const Ways kTutorialWays = {"OK",  "Skip",  "Collect", "Next",  "Look away", "Refill",
                            "Yes", "Ring3", "Place",   "Slot3", "Goods",     "Menu"};
const Ways kWaysOut = {"OK",    "Collect", "Hooray!", "Later", "Not now",    "No",
                       "Close", "Back",    "Home",    "Tap",   "Draw again", "Go home"};

// Starts the game's own waiting routine and asks whether it is still running; one that is already
// over means that no call is awaited.
bool isCallUnderWay() {
    return Main::_sInst->start(Main::WaitLoadingApi()).running();
}

} // namespace

// A `home` line counts as played even if a call was given up on the way, hence the second check.
bool PatientPlayer::follow(std::string_view script) {
    return std::ranges::all_of(split(script, '\n'), std::bind_front(&PatientPlayer::play, this)) && !_gaveUp;
}

bool PatientPlayer::play(const std::string& line) {
    const std::string what = line.substr(line.find(' ') + 1);
    if (line.starts_with("press "))
        return reach(line, [&] { return tap(find(what)); });
    if (line.starts_with("see "))
        return reach(line, [&] { return shows(what); });
    if (line.starts_with("until "))
        return reach(line, [&] { return _game.scene() == what; });
    if (line == "wait") {
        // Six looks in a row without a call make 30 frames, so a short gap between two calls does
        // not end the wait.
        int quiet = 0;
        return reach(line, [&] { return (quiet = isCallUnderWay() ? 0 : quiet + 1) == kQuietLooks; });
    }
    if (line == "home")
        goHome();
    else if (Drive::execute(_game, line).value().at("ok") == false)
        stuck(line);
    return true;
}

// `isThere` may tap, so it is asked only on looks without a failure to answer. Looks in expected
// trouble add up without being reset; with the default temper none do, and the loop ends by
// success, by giving up or by the throw.
bool PatientPlayer::reach(const std::string& line, const std::function<bool()>& isThere) {
    for (int looks = 0, inTrouble = 0; !_gaveUp && inTrouble < kLooksBeforeGivingUp; ++looks) {
        if (looks == kMostLooks)
            stuck(line);
        look();
        if (!answerFailure() && isThere())
            return true;
        inTrouble += _temper.expectsTrouble();
    }
    return false;
}

void PatientPlayer::goHome() {
    for (int looks = 0, quiet = 0; quiet < kQuietLooks; ++looks) {
        if (looks == kMostLooks)
            stuck("the idle home screen");
        look();
        ++quiet;
        if (answerFailure()) {
            quiet = 0;
            continue;
        }
        const bool isAtTitle = _game.scene() == "Title";
        const Ways& ways = isAtTitle                ? (_temper.isOnPlatform ? kPlatformWays : kGuestWays)
                           : PomuData::isTutorial() ? kTutorialWays
                                                    : kWaysOut;
        const Drive::Control* way = shows("Tap the bowl") && !find("Refill") ? find("Esa01(Clone)") : nullptr;
        for (const std::string_view name : ways)
            way = way ? way : find(name);
        if (way || !find("Menu") || isCallUnderWay())
            quiet = 0;
        // Passed on even when null, which makes `isAtRest()` forget its last aim.
        tap(way);
    }
}

void PatientPlayer::look() {
    _game.run(kFramesPerLook);
    _texts = _game.texts();
    _controls = _game.controls();
    _sawText |= !_temper.watchFor.empty() && shows(_temper.watchFor);
}

bool PatientPlayer::answerFailure() {
    if (!Main::isPopupOpen())
        return false;
    const bool retries = _temper.answer == Answer::Retry;
    if (shows("Can't connect")) {
        _wasTold = true;
        _gaveUp |= tap(find(retries ? "Try again" : "Cancel")) && !retries;
        return true;
    }
    if (std::ranges::none_of(kBadNews, [&](std::string_view news) { return shows(news); }))
        return false;
    _wasTold = true;
    if (retries) {
        // This alert is closed without another try, so even a player who retries has given up once
        // `OK` is tapped.
        _gaveUp |= tap(find("OK"));
    } else if (isAtRest(find("OK"))) {
        _game.back();
        _gaveUp = true;
    }
    return true;
}

const Drive::Control* PatientPlayer::find(std::string_view what) const {
    const auto found =
        std::ranges::find_if(_controls, [&](const auto& each) { return each.answersTo(what); });
    return found == _controls.end() ? nullptr : &*found;
}

// Compares a control with the one aimed at on the look before, so it is to be asked about one
// control per look. The first sight never counts; an unmoved control passes on the second, and one
// that keeps moving passes on the tenth, when the count reaches 9.
bool PatientPlayer::isAtRest(const Drive::Control* control) {
    const auto before = std::exchange(_aim, control ? std::optional(*control) : std::nullopt);
    _looksAtAim = control && before && before->path == control->path ? _looksAtAim + 1 : 0;
    if (_looksAtAim == 0 || (before->rect != control->rect && _looksAtAim < kLongestAim))
        return false;
    _aim.reset();
    return true;
}

bool PatientPlayer::tap(const Drive::Control* control) {
    if (!isAtRest(control))
        return false;
    _game.tap(control->point);
    return true;
}

bool PatientPlayer::shows(std::string_view text) const {
    return std::ranges::any_of(_texts, [&](const std::string& each) { return each.find(text) != each.npos; });
}

void PatientPlayer::stuck(std::string_view what) const {
    std::vector<std::string> names;
    std::ranges::transform(_controls, std::back_inserter(names), &Drive::Control::name);
    throw Drive::Failure(fmt::format("stuck at '{}': {} shows [{}] and offers [{}]", what, _game.scene(),
                                     fmt::join(_texts, " | "), fmt::join(names, ", ")));
}

} // namespace Testing
