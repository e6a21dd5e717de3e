/*
 * Turns a std::exception from the body into a line and an exit status; anything else thrown passes
 * through.
 */
#include "app/failure.h"

#include "data/settings.h"

#include <iostream>

namespace App {

int reportingFailure(const std::function<int()>& body) {
    try {
        return body();
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return dynamic_cast<const Kavo::Pomu::App::SettingsError*>(&error) ? 2 : 1;
    }
}

} // namespace App
