#pragma once

#include "engine/core/prefs.h"

#include <string>

// What the player has not looked at yet. The server knows nothing of it: it lives in the preferences.

namespace Kavo::Pomu::App {

/// A "new" mark for each id, under the key that `Keys::createKey` makes.
template <class Keys>
struct NewIcon {
    static void SetNewIcon(int id) { Engine::Prefs::setInt(Keys::createKey(id), 1); }
    static bool HasNewIcon(int id) { return Engine::Prefs::has(Keys::createKey(id)); }
    static void DeleteNewIcon(int id) { Engine::Prefs::remove(Keys::createKey(id)); }
};

struct GoodsNewIcon : NewIcon<GoodsNewIcon> {
    static std::string createKey(int id) { return "new_icon_" + std::to_string(id); }
};

struct CharaNewIcon : NewIcon<CharaNewIcon> {
    static std::string createKey(int id) { return "new_chara_" + std::to_string(id); }
};

/// The friendly points that the book last showed for each creature.
struct FriendlyPointLogger {
    static std::string createKey(int id) { return "friendlypoint_" + std::to_string(id); }
    static void SetPoint(int id, int param) { Engine::Prefs::setInt(createKey(id), param); }
    static int getPoint(int id) { return Engine::Prefs::getInt(createKey(id)); }
    static bool HasPoint(int id) { return Engine::Prefs::has(createKey(id)); }
    static void DeletePoint(int id) { Engine::Prefs::remove(createKey(id)); }
};

} // namespace Kavo::Pomu::App
