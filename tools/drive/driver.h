#pragma once

#include "app/game.h"
#include "engine/frame.h"
#include "engine/render/bitmap.h"

#include <functional>

namespace Engine {
class Surface;
}

namespace Drive {

/// A command that could not be carried out; the text says why.
struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Something that a finger could operate right now. Places are device pixels from the top left.
struct Control {
    std::string path;
    std::string name;
    std::string kind;
    std::string label;
    std::optional<int> message;
    Engine::Rect rect;
    /// A finger put here reaches it.
    Engine::Vec2 point;

    /// Whether `what` is its label, its object's name or its message id.
    bool answersTo(std::string_view what) const;
};

/// The real game on an offscreen surface and a stepped clock. It acts only as a player can: all input
/// takes the window's path. One to a process.
class Driver {
public:
    /// Throws a message for the user when the game cannot start. No frame has run yet when it returns, so
    /// a test may still replace the device's services or set the server's faults.
    explicit Driver(const App::Options& options);
    ~Driver();

    Standins::LocalServer* server() const { return _game.server(); }

    // Looking

    /// The newest loaded scene.
    std::string scene() const;
    std::vector<std::string> texts() const;
    std::vector<Control> controls() const;
    bool shows(std::string_view text) const;
    std::optional<Control> find(std::string_view what) const;
    /// Runs and draws one frame, and gives it at the device's size.
    Engine::Bitmap shot();

    // Waiting. Each throws `Failure` after 3,600 frames.

    void waitUntil(const std::function<bool()>& done, std::string_view what);
    void see(std::string_view text);
    void until(std::string_view scene);
    void press(std::string_view what);

    // Acting

    void tap(Engine::Vec2 point);
    void drag(Engine::Vec2 from, Engine::Vec2 to);
    /// Two fingers about `center` that end up `pixels` further apart.
    void pinch(Engine::Vec2 center, float pixels);
    void back();
    void type(const std::string& text);
    void away(double seconds);
    void run(int frames);
    /// How many milliseconds each frame took, drawn to completion.
    std::vector<double> draw(int frames);

private:
    struct Stroke {
        Engine::Vec2 from, to;
    };

    void step(Engine::Draw draw = Engine::Draw::IfNeeded);
    void stroke(const std::vector<Stroke>& fingers, int frames);

    std::shared_ptr<Engine::SteppedClock> _clock = std::make_shared<Engine::SteppedClock>();
    /// Follows the frames only: the server keeps its own, lasting count of the time away.
    std::shared_ptr<Engine::SteppedClock> _serverClock = std::make_shared<Engine::SteppedClock>();
    std::unique_ptr<Engine::Surface> _surface;
    App::Game _game;
};

} // namespace Drive
