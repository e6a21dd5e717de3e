/*
 * Keeps two switches under their own keys. Reading a missing key stores its default first, so a
 * default changed later does not reach devices that have read it once; a stored value other than
 * PREF_ON reads as off.
 */
#include "shell/prefs.h"

#include "data/const.h"
#include "engine/core/prefs.h"

namespace {

using Kavo::Pomu::App::Const;

void write(const char* key, bool on) {
    Engine::Prefs::setInt(key, on ? Const::PREF_ON : Const::PREF_OFF);
}

bool read(const char* key, bool atFirst) {
    if (!Engine::Prefs::has(key))
        write(key, atFirst);
    return Engine::Prefs::getInt(key) == Const::PREF_ON;
}

} // namespace

bool PowerSavePrefs::isON() {
    return read(KEY, false);
}

void PowerSavePrefs::setIsON(bool on) {
    write(KEY, on);
}

bool PUSHPrefs::isON() {
    return read(KEY, true);
}

void PUSHPrefs::setIsON(bool on) {
    write(KEY, on);
}
