/*
 * Plays at random, one action at a time, through the driver and the input queue. act lists the
 * controls in reach, picks a kind of action by a chain of chances and pauses for a random while;
 * retreat looks for a way out instead. choose weighs controls by the use counts that operate
 * keeps, so what was used often grows less likely. The draws come from one seeded generator, so a
 * change in their order changes the whole run. Actions are noted in the diary, and a command that
 * the driver refuses ends in a Drive::Failure.
 */
#include "tests/journeys/monkey/monkey.h"

#include "engine/core/screen.h"
#include "engine/core/text.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "tools/drive/commands.h"

namespace Testing {

using namespace Engine;
using Drive::Control;

namespace {

constexpr std::size_t kDiaryLines = 80;
/// Enough for a window to open or close.
constexpr int kMotionFrames = 24;
/// Most wanted first.
constexpr std::array kWaysOut{"Skip", "Collect", "Next",  "Close", "Later", "Go home", "Home",
                              "Back", "OK",      "Start", "Agree", "Tap",   "No",      "Cancel"};

/// Doors to much else stay attractive however often they were used, and what merely closes a screen is not.
double appealOf(const Control& control) {
    // A name that is not listed weighs 1.
    static const std::map<std::string, double, std::less<>> kAppeal{
        {"Menu", 25},    {"Camera", 3},  {"Book", 3},    {"Goods", 2},
        {"Lottery", 2},  {"Shutter", 3}, {"Save", 2},    {"treasure_box_clone", 5},
        {"Album", 3},    {"Draw", 4},    {"Close", 0.4}, {"Back", 0.4},
        {"WebPage", 0.3}};
    const auto found = kAppeal.find(control.name);
    return found == kAppeal.end() ? 1 : found->second;
}

// Drops the digits anywhere in a path, so that paths ending in Ring0 and Ring1 count as one kind.
std::string kindOf(const Control& control) {
    std::string path = control.path;
    std::erase_if(path, [](char letter) { return letter >= '0' && letter <= '9'; });
    return path;
}

std::string coordinates(Vec2 point) {
    return fmt::format("{:.0f} {:.0f}", point.x, point.y);
}

} // namespace

// Keeps a reference to the driver, which must outlive the monkey.
Monkey::Monkey(Drive::Driver& game, std::uint64_t seed, std::vector<std::string> shunned)
    : _game(game), _random(seed), _shunned(std::move(shunned)) {}

void Monkey::act() {
    if (_game.find("CloseVideo"))
        pause(); // Or it would hardly ever see a reward video to its end.
    // Listed after the pause, which may have changed the screen. Each chance below applies to what
    // the earlier branches left over: with controls in reach and no text field open, about 74 in
    // 100 actions come down to operate. An empty list ends at gesture at the latest, since choose
    // needs something to choose from.
    const std::vector<Control> controls = reachable();
    if (!Input::textInputArea().empty() && chance(70))
        type();
    else if (between(1, 150) == 1)
        goAway();
    else if (chance(6))
        perform("back");
    else if (controls.empty() || chance(12))
        gesture();
    else if (chance(10))
        fumble(choose(controls), choose(controls));
    else
        operate(choose(controls));

    // Something is loading or playing: at most the banner page is in reach.
    if (controls.size() <= 1)
        _game.run(kMotionFrames);
    pause();
}

void Monkey::retreat() {
    const std::vector<Control> controls = reachable();
    // The names are the outer loop, so Close is preferred to Cancel wherever the two stand in the
    // list.
    const auto wayOut = [&]() -> const Control* {
        for (const char* name : kWaysOut) {
            for (const Control& control : controls)
                if (control.answersTo(name))
                    return &control;
        }
        return nullptr;
    }();
    // With a way out, about 5 in 100 moves are still the back key and 15 a tap on a random
    // control, so one that leads nowhere is not pressed for ever.
    if (wayOut && chance(80))
        tap(*wayOut);
    else if (chance(25))
        perform("back");
    else if (!controls.empty())
        tap(choose(controls));
    _game.run(kMotionFrames);
}

void Monkey::operate(const Control& control) {
    ++_uses[kindOf(control)];
    if (control.kind == "scroll" || control.kind == "slider") {
        const Vec2 to = chance(70) ? pointIn(control.rect) : anywhere();
        return perform(fmt::format("drag {} {}", coordinates(control.point), coordinates(to)), control.path);
    }
    tap(control);
    // A second tap follows 15 times in 100, a third about twice. They go to the same point,
    // whatever is there by then.
    while (chance(15))
        tap(control);
}

/// A finger rests on one control while another finger, or the back key, does something else. It lifts in the
/// very same frame, or a little later.
void Monkey::fumble(const Control& first, const Control& second) {
    using enum Input::FingerEvent::Kind;
    const bool usesKey = chance(40);
    const int lag = chance(50) ? 0 : between(1, kMotionFrames);
    // These events bypass perform, so the diary gets a remark in place of a command.
    note(fmt::format("# {}, and {} frames later {}", usesKey ? "back" : second.path, lag, first.path));

    Input::post(Input::FingerEvent{Down, first.point, 0});
    if (!usesKey)
        Input::post(Input::FingerEvent{Down, second.point, 1});
    // The presses get frames of their own before anything is lifted.
    _game.run(2);
    Input::post(usesKey ? Input::Event(Input::BackEvent{}) : Input::FingerEvent{Up, second.point, 1});
    _game.run(lag);
    Input::post(Input::FingerEvent{Up, first.point, 0});
    _game.run(3);
}

void Monkey::gesture() {
    const std::string at = coordinates(anywhere());
    // Values 3 and 4 both tap, so a tap comes twice as often as each other gesture.
    switch (between(0, 4)) {
    case 0: return perform(fmt::format("drag {} {}", at, coordinates(anywhere())));
    case 1: return perform(fmt::format("pinch {} {}", at, between(-400, 400)));
    case 2: {
        const Input::WheelEvent wheel{static_cast<float>(between(-5, 5)), anywhere()};
        note(fmt::format("# wheel {} at {}", wheel.notches, coordinates(wheel.position)));
        Input::post(wheel);
        return _game.run(1);
    }
    default: return perform("tap " + at);
    }
}

void Monkey::type() {
    static const std::vector<std::string> kPieces{"",        " ",         "\u3000",
                                                  "Pompom",  "ぽむぽむ",  "김민수",
                                                  "Иван",    "مرحبا",     "🌸👩‍👩‍👧",
                                                  "e\u0301", "\t",        "\"\\'--",
                                                  "{0}{",    "%s%n",      "<b>",
                                                  "../../",  "\xff\xc3(", std::string(2000, 'W')};
    std::string text;
    for (int pieces = between(1, 3); pieces > 0; --pieces)
        text += kPieces[between(0, static_cast<int>(kPieces.size()) - 1)];
    // Three pieces can make 6000 letters, too many for the diary.
    note("type " + text.substr(0, 60));
    if (chance(75))
        return _game.type(text);
    Input::post(TextInput{TextInput::Kind::Insert, text}); // The edit is left open.
    _game.run(1);
}

void Monkey::goAway() {
    // From a minute on the game restarts; hours bring visitors and empty the bowl.
    constexpr std::array kSeconds{1, 5, 59, 61, 2 * 3600, 30 * 3600};
    perform(fmt::format("away {}", kSeconds[between(0, kSeconds.size() - 1)]));
}

// Without a video, half the pauses last kMotionFrames, a quarter have a random length and a
// quarter are skipped, so that the next action can land in the middle of a motion.
void Monkey::pause() {
    constexpr int kVideoFrames = 480;
    if (_game.find("CloseVideo") && chance(50))
        _game.run(kVideoFrames);
    else if (chance(50))
        _game.run(kMotionFrames);
    else if (chance(50))
        _game.run(between(1, kMotionFrames));
}

void Monkey::perform(const std::string& line, std::string_view remark) {
    // Noted before it runs, so that the diary ends with the line that failed. The remark is not
    // sent to the driver.
    note(remark.empty() ? line : fmt::format("{} # {}", line, remark));
    if (const Json answer = Drive::execute(_game, line).value(); answer.at("ok") == false)
        throw Drive::Failure(answer.at("why").get<std::string>());
}

void Monkey::tap(const Control& control) {
    perform("tap " + coordinates(control.point), control.path);
}

void Monkey::note(std::string line) {
    _diary.push_back(fmt::format("{:>7}  {}", Time::frame(), line));
    if (_diary.size() > kDiaryLines)
        _diary.pop_front();
}

std::string Monkey::diary() const {
    return fmt::format("{}", fmt::join(_diary, "\n"));
}

std::vector<Control> Monkey::reachable() const {
    std::vector<Control> controls = _game.controls();
    std::erase_if(controls, [&](const Control& control) {
        return std::ranges::any_of(_shunned,
                                   [&](const std::string& name) { return control.answersTo(name); });
    });
    return controls;
}

// Returns a reference into the list, which must not be empty and must outlive the result.
const Control& Monkey::choose(const std::vector<Control>& controls) {
    std::map<std::string, int> alike;
    for (const Control& control : controls)
        ++alike[kindOf(control)];
    std::vector<double> weights;
    for (const Control& control : controls) {
        const std::string kind = kindOf(control);
        // Menu used three times weighs 25 / 4^0.7, about 9.5. Four controls of one kind weigh half
        // each, so together they get twice the share of a single one, not four times. The lookup
        // in _uses also enters kinds that were never used, with 0.
        weights.push_back(appealOf(control) / std::pow(1.0 + _uses[kind], 0.7) / std::sqrt(alike[kind]));
    }
    return controls[std::discrete_distribution<std::size_t>(weights.begin(), weights.end())(_random)];
}

Vec2 Monkey::pointIn(Rect rect) {
    std::uniform_real_distribution<float> share;
    // Braces fix the order of the two draws, x before y.
    return rect.min() + rect.size() * Vec2{share(_random), share(_random)};
}

Vec2 Monkey::anywhere() {
    const Size screen = Screen::deviceSize();
    return pointIn(Rect::between({0, 0}, Vec2(screen.width, screen.height)));
}

} // namespace Testing
