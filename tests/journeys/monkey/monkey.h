#pragma once

#include "tools/drive/driver.h"

#include <deque>
#include <map>
#include <random>

namespace Testing {

/// A restless player. It prefers the controls that it has used least, which takes it to every screen, and
/// as often as not acts again before a motion or a load is over.
class Monkey {
public:
    /// It presses no control that answers to one of `shunned`, except by accident.
    Monkey(Drive::Driver& game, std::uint64_t seed, std::vector<std::string> shunned = {});

    /// One action, and the pause after it.
    void act();
    /// One move of a player who wants out: mostly a control that closes something, or the back key.
    void retreat();

    /// The last things that it did, one a line.
    std::string diary() const;
    /// How often it has used each control, by path. The numbered controls of a row count as one.
    const std::map<std::string, int>& uses() const { return _uses; }

private:
    using Control = Drive::Control;

    void operate(const Control& control);
    void fumble(const Control& first, const Control& second);
    void gesture();
    void type();
    void goAway();
    void pause();

    /// Carries out a line of the driver's language.
    void perform(const std::string& line, std::string_view remark = {});
    void tap(const Control& control);
    void note(std::string line);

    std::vector<Control> reachable() const;
    const Control& choose(const std::vector<Control>& controls);
    Engine::Vec2 pointIn(Engine::Rect rect);
    Engine::Vec2 anywhere();
    int between(int low, int high) { return std::uniform_int_distribution(low, high)(_random); }
    bool chance(int percent) { return between(1, 100) <= percent; }

    Drive::Driver& _game;
    std::mt19937_64 _random;
    std::vector<std::string> _shunned;
    std::map<std::string, int> _uses;
    std::deque<std::string> _diary;
};

} // namespace Testing
