#pragma once

#include "data/calls/answer.h"
#include "data/const.h"
#include "data/pomu_data.h"

namespace Kavo::Pomu::App {

/// One member of a request. A value that is none is left out.
struct Field {
    Field(const char* name, int value) : name(name), value(value) {}
    Field(const char* name, const std::optional<std::string>& text) : name(name) {
        if (text)
            value = *text;
    }

    const char* name;
    Engine::Json value;
};

Field tokenField();
Field osTypeField();

enum class Attempt {
    Failed,  ///< No usable answer, or a code that offers a retry.
    Refused, ///< A code for the error dispatcher.
    Stored,
};

/// All that one server call has of its own. Its functions outlive the caller, so they capture by value.
struct ServerCall {
    /// After `Const::url`.
    const char* path;
    std::vector<Field> fields;
    /// Says what to store of an answer with "status_code" 0.
    std::function<void(Answer&)> store = {};
    /// Shown in the retry popup in place of the failure's own title and message.
    const char* retryText = nullptr;
    /// Hears how each attempt ended, before any popup.
    std::function<void(Attempt)> onAttempt = {};
    /// The whole address, for a call to another server than the game's.
    std::string address = Const::url + path;
};

/// Sends the call until it is answered or the player gives up, and sets `PomuData::isApiError`.
Engine::Routine perform(ServerCall call);

} // namespace Kavo::Pomu::App
