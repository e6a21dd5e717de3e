#pragma once

#include "tools/drive/driver.h"

namespace Testing {

/// Plays by real taps, and copes with whatever the game says about a failure on the way.
class PatientPlayer {
public:
    /// What it says to a failure. `GiveUp` is "Cancel" or the back key.
    enum class Answer { Retry, GiveUp };

    struct Temper {
        bool isOnPlatform = false;
        Answer answer = Answer::Retry;
        /// Whether something has gone wrong, so that a line which cannot be played is no surprise.
        std::function<bool()> expectsTrouble = [] { return false; };
        /// A text to keep an eye out for.
        std::string watchFor;
    };

    PatientPlayer(Drive::Driver& game, Temper temper) : _game(game), _temper(std::move(temper)) {}

    /// Plays lines of the driver's language, and two more: `wait`, for the server's answer, and `home`.
    /// False when a failure made it stop short. Throws `Drive::Failure` when it is stuck for any other
    /// reason.
    bool follow(std::string_view script);

    /// From anywhere to the idle home screen: through the title, a sign-in and the tutorial if need be.
    void goHome();

    bool sawText() const { return _sawText; }
    /// Whether the game has reported a failure with a popup.
    bool wasTold() const { return _wasTold; }
    /// Whether the failed call was left undone: cancelled, or refused for good.
    bool gaveUp() const { return _gaveUp; }

private:
    bool play(const std::string& line);
    bool reach(const std::string& line, const std::function<bool()>& isThere);
    /// Lets a few frames pass and reads the screen.
    void look();
    bool answerFailure();
    const Drive::Control* find(std::string_view what) const;
    bool isAtRest(const Drive::Control* control);
    /// Taps a control once it has come to rest. False while it has not.
    bool tap(const Drive::Control* control);
    bool shows(std::string_view text) const;
    [[noreturn]] void stuck(std::string_view what) const;

    Drive::Driver& _game;
    Temper _temper;
    std::vector<std::string> _texts;
    std::vector<Drive::Control> _controls;
    std::optional<Drive::Control> _aim;
    int _looksAtAim = 0;
    bool _sawText = false;
    bool _wasTold = false;
    bool _gaveUp = false;
};

} // namespace Testing
