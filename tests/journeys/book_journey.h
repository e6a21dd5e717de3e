#pragma once

#include "tests/journeys/journey.h"

#include <gmock/gmock.h>

namespace Testing {

/// A player who has met four creatures, and what can be seen of the book beyond its texts.
class BookJourney : public Journey {
protected:
    /// The last is on the list's second page.
    static constexpr int kPomi = 100010001, kLopple = 100020001, kTuftle = 100040001, kDozy = 100120001;
    static constexpr int kSwing = 300010001;

    static void meetCreatures(Standins::Player& player);

    /// From the idle home screen to the profile in that slot of the list, with its creature standing.
    void openProfile(int slot, const std::string& model);
    /// Waits until that model stands on the book and the loading cover has gone, and checks that it stays so.
    void expectAloneOnBook(const std::string& model);
    /// The names of all creatures in the book's scene.
    static std::vector<std::string> creatures();
    static bool isLoading();
    static bool plays(const std::string& object, const std::string& state);
    /// The object of the control that answers to `what`, once there is one.
    Engine::SceneObject& control(const std::string& what);
    /// Requests whose path contains `part` suffer `fault`.
    void spoil(std::string part, Standins::Fault fault);
};

} // namespace Testing
