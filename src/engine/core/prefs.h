#pragma once

#include "engine/core/files.h"

/// Small values kept on the device. They are on disk by the end of the frame that changed them, and
/// changes made in one frame are stored together or not at all.
namespace Engine::Prefs {

/// Reads the preferences from `file` and keeps them there. A damaged file is set aside, and the game
/// starts without any. Until this is called they live in memory only.
void open(const Path& file);

bool has(const std::string& key);
/// A key that is missing or holds the other kind of value gives `fallback`.
int getInt(const std::string& key, int fallback = 0);
std::string getString(const std::string& key, const std::string& fallback = "");

void setInt(const std::string& key, int value);
void setString(const std::string& key, const std::string& value);
void remove(const std::string& key);
void removeAll();

/// Writes any changes now. False when that failed; it is logged, and tried again after each frame.
bool save();

} // namespace Engine::Prefs
