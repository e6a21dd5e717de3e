#pragma once

#include "tools/drive/driver.h"

namespace Testing {

/// Whether the player is at home, past the tutorial, with the menu button in reach.
bool looksIdle(const Drive::Driver& game);

/// What is not as it should be on an idle home screen: a header that differs from the server, a window or a
/// cover left up, a controller that is still busy, a dome that takes no touch.
std::vector<std::string> idleFlaws(const Drive::Driver& game);

/// The goods positions that show other than the server has there: a model missing, hidden or left behind.
std::vector<std::string> domeFlaws(const Drive::Driver& game);

/// The scene's texts, its controls and the states of its controllers.
std::string situation(const Drive::Driver& game);

} // namespace Testing
