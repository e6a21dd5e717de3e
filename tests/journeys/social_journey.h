#pragma once

#include "engine/core/json.h"
#include "tests/journeys/journey.h"

#include <map>
#include <mutex>

namespace Testing {

/// A journey that counts the game's calls and can spoil them, each by its address, such as "/friend/".
class SocialJourney : public Journey {
protected:
    /// Call it once the player has arrived.
    void watchCalls() {
        server().setFaultHook([calls = _calls](const Standins::Request& request) {
            const std::lock_guard lock(calls->mutex);
            ++calls->counts[request.path];
            return calls->faults[request.path];
        });
    }

    int callsTo(const std::string& address) const {
        const std::lock_guard lock(_calls->mutex);
        return _calls->counts["/api" + address];
    }

    void spoil(const std::string& address, Standins::Fault fault) {
        spoilFile("/api" + address, std::move(fault));
    }
    /// The same for any path that the server answers, such as "/icons/100010001.png".
    void spoilFile(const std::string& path, Standins::Fault fault) {
        const std::lock_guard lock(_calls->mutex);
        _calls->faults[path] = std::move(fault);
    }
    void mend(const std::string& address) { spoil(address, {}); }
    void rewrite(const std::string& address, const std::function<void(Engine::Json&)>& edit) {
        spoil(address, {.rewrite = [edit](const std::string& body) {
                  Engine::Json answer = Engine::Json::parse(body);
                  edit(answer);
                  return answer.dump();
              }});
    }

    /// Waits until a finger could operate that control.
    void await(std::string_view control) {
        game().waitUntil([&] { return game().find(control).has_value(); }, control);
    }

    /// Presses the button `what` of the row, counted from the top of those on the screen.
    void pressInRow(int row, std::string_view what) {
        await(what);
        std::vector<Drive::Control> buttons = game().controls();
        std::erase_if(buttons, [&](const Drive::Control& control) { return !control.answersTo(what); });
        std::ranges::sort(buttons, {}, [](const Drive::Control& control) { return control.point.y; });
        game().tap(buttons.at(row).point);
    }

private:
    struct Calls {
        std::mutex mutex;
        std::map<std::string, int> counts;
        std::map<std::string, Standins::Fault> faults;
    };
    std::shared_ptr<Calls> _calls = std::make_shared<Calls>();
};

} // namespace Testing
