/*
 * Turns lines of text into calls on the driver and the results into JSON. `converse` reads the
 * lines, `execute` strips comments and splits off the command word, and `carryOut` picks the
 * driver call. A `Failure` thrown on the way becomes an answer with `ok` false, while other
 * exceptions pass through to the caller.
 */
#include "tools/drive/commands.h"

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/core/time.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"

#include <fstream>
#include <sstream>
#include <unistd.h>

namespace Drive {

using namespace Engine;

namespace {

/// Exactly `Count` numbers, and nothing else.
template <std::size_t Count>
std::array<float, Count> numbers(const std::string& text) {
    std::istringstream words(text);
    std::array<float, Count> values{};
    for (float& value : values)
        words >> value;
    // Reading the last number has to reach the end of the text, so `5x` and a surplus number fail,
    // and so would a trailing space. Callers pass trimmed text.
    if (words.fail() || !words.eof())
        throw Failure(fmt::format("expected {} number(s), not '{}'", Count, text));
    return values;
}

float amount(const std::string& text, float least) {
    const float value = numbers<1>(text)[0];
    // The upper limit keeps the casts to `int` in `carryOut` within range. They cut off fractions,
    // so `run 2.9` runs 2 frames.
    if (value < least || value > 1e9f)
        throw Failure(fmt::format("{} is out of range", text));
    return value;
}

const std::string& required(const std::string& text) {
    if (text.empty())
        throw Failure("the command needs an argument");
    return text;
}

Json look(const Driver& driver) {
    Json controls = Json::array();
    for (const Control& control : driver.controls()) {
        const Rect& r = control.rect;
        Json& entry = controls.emplace_back(Json{
            {"path", control.path},
            {"kind", control.kind},
            {"label", control.label},
            {"rect", {std::lround(r.x), std::lround(r.y), std::lround(r.width), std::lround(r.height)}}});
        if (control.message)
            entry["message"] = *control.message;
    }
    return {{"texts", driver.texts()}, {"controls", controls}};
}

Json draw(Driver& driver, int frames) {
    std::vector<double> times = driver.draw(frames);
    std::ranges::sort(times);
    const auto percentile = [&](std::size_t p) {
        // Needs at least one time, or `size() - 1` would wrap round; `carryOut` asks for one frame
        // or more. The index is rounded down: of 10 sorted times, p50 is at 4, p99 at 8 and the
        // maximum at 9. Results are rounded to hundredths.
        return std::round(times[(times.size() - 1) * p / 100] * 100) / 100;
    };
    return {{"ms", {{"p50", percentile(50)}, {"p99", percentile(99)}, {"max", percentile(100)}}}};
}

Json stats() {
    long pages = 0;
    long resident = 0;
    // The first two fields count pages, total and resident. If the file cannot be opened, both
    // stay 0.
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return {{"objects", SceneObject::count()},
            {"routines", Runner::count()},
            {"textures", Texture::liveCount()},
            {"resident_mb", resident * sysconf(_SC_PAGESIZE) >> 20}};
}

void saveShot(Driver& driver, const std::string& file) {
    // A plain write, not a replacement: the file may be a pipe or a device.
    std::ofstream out(file, std::ios::binary);
    // The flush belongs to the condition, so that an error which only shows when the buffer is
    // written out is caught too.
    if (!(out << asText(driver.shot().encodePng()) << std::flush))
        throw Failure("cannot write " + file);
}

/// Gives what the command adds to its answer.
Json carryOut(Driver& driver, const std::string& command, const std::string& rest) {
    if (command == "look")
        return look(driver);
    if (command == "stats")
        return stats();
    if (command == "draw")
        return draw(driver, static_cast<int>(amount(rest, 1)));

    if (command == "press") {
        driver.press(required(rest));
    } else if (command == "see") {
        driver.see(required(rest));
    } else if (command == "until") {
        driver.until(required(rest));
    } else if (command == "tap") {
        const auto [x, y] = numbers<2>(rest);
        driver.tap({x, y});
    } else if (command == "drag") {
        const auto [x0, y0, x1, y1] = numbers<4>(rest);
        driver.drag({x0, y0}, {x1, y1});
    } else if (command == "pinch") {
        const auto [x, y, pixels] = numbers<3>(rest);
        driver.pinch({x, y}, pixels);
    } else if (command == "back") {
        driver.back();
    } else if (command == "type") {
        // Unlike `press`, this accepts an empty text.
        driver.type(rest);
    } else if (command == "run") {
        driver.run(static_cast<int>(amount(rest, 0)));
    } else if (command == "away") {
        driver.away(amount(rest, 0));
    } else if (command == "shot") {
        saveShot(driver, required(rest));
    } else {
        throw Failure("there is no command '" + command + "'");
    }
    return Json::object();
}

/// A comment begins with a # that starts a word.
std::string_view withoutComment(std::string_view line) {
    // `find` gives the largest `size_t` when there is no match, so `min` takes the earlier mark or
    // keeps the whole line. `press a#b # note` leaves `press a#b`. A typed text cannot contain a
    // word that starts with #.
    return line.starts_with('#') ? "" : line.substr(0, std::min(line.find(" #"), line.find("\t#")));
}

} // namespace

std::optional<Json> execute(Driver& driver, std::string_view line) {
    const std::string text = trimmed(withoutComment(line));
    if (text.empty())
        return std::nullopt;
    // Without a gap this is the text's length, so the second `substr` gives an empty argument
    // instead of throwing.
    const std::size_t gap = std::min(text.find_first_of(" \t"), text.size());

    Json added;
    try {
        added = carryOut(driver, text.substr(0, gap), trimmed(text.substr(gap)));
    } catch (const Failure& failure) {
        added = {{"ok", false}, {"why", failure.what()}};
    }
    // Read after the command, so the scene and frame are those it led to.
    Json answer{{"ok", true},
                {"scene", driver.scene()},
                {"frame", Time::frame()},
                {"errors", Log::faultCount()},
                {"quit", Application::quitRequested()}};
    // Overwrites equal keys, which is how a failure turns `ok` to false.
    answer.update(added);
    return answer;
}

bool converse(Driver& driver, std::istream& commands, std::ostream& answers, bool isScript) {
    bool allWell = true;
    // After a failure a script reads no further line. Other input goes on, but the result stays
    // false.
    for (std::string line; (allWell || !isScript) && std::getline(commands, line);) {
        if (const auto answer = execute(driver, line)) {
            // Invalid UTF-8 is replaced instead of making `dump` throw. `std::endl` flushes, so a
            // program waiting at the other end gets each answer at once.
            answers << answer->dump(-1, ' ', false, Json::error_handler_t::replace) << std::endl;
            allWell &= answer->at("ok").get<bool>();
        }
    }
    return allWell;
}

} // namespace Drive
