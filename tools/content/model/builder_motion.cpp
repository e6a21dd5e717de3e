// The commands that make states. A state's lines are run once for every frame of its clip.

#include "tools/content/model/builder.h"

#include <fmt/format.h>

namespace Content {
namespace {

constexpr float kFramesPerSecond = 30;
/// The creature's node that is carried along by a seat.
constexpr std::string_view kCarried = "Stand";

int require(const Model& model, std::string_view name) {
    const auto node = model.find(name);
    if (!node)
        throw std::runtime_error(fmt::format("'{}' has no node '{}'", model.nodes[0].name, name));
    return *node;
}

} // namespace

// A move is in the node's own axes: at a rest size of 2, moving by (1, 0, 0) shifts it 2 along its
// turned x. The position comes first because it needs the rotation and scale of the rest.
Pose Builder::Frame::pose(int node) const {
    Pose pose = model->nodes[node].rest;
    if (const auto move = moves.find(node); move != moves.end()) {
        pose.position += pose.rotation * (move->second.position * pose.scale);
        pose.rotation *= move->second.rotation;
        pose.scale *= move->second.scale;
    }
    return pose;
}

// The root's own pose is left out, so node 0 gives the identity.
glm::mat4 Builder::Frame::toRoot(int node) const {
    return node <= 0 ? glm::mat4(1) : toRoot(model->nodes[node].parent) * pose(node).matrix();
}

Builder::Frame& Builder::frame() const {
    if (!_frame)
        throw std::runtime_error("this belongs in a state or a play");
    return *_frame;
}

void Builder::teachMotion() {
    _interpreter.teach("state", [this](Call& call) { addState(call[0].name(), call, nullptr); });
    // The rider goes along only for the play that its role names; other plays count as the goods
    // item's own.
    _interpreter.teach("play", [this](Call& call) {
        const int number = int(call[0].number());
        addState(motionState(number), call, _rider && _rider->role.play == number ? &*_rider : nullptr);
    });
    _interpreter.teach("move", [this](Call& call) {
        // Taken before the node is looked for, so the arguments are used up even when an optional
        // node is absent.
        const Pose by = takePose(call);
        if (call.take("optional", 0.f).number() != 0 && !frame().model->find(call[0].name()))
            return;
        // Several moves of one node within a frame combine: positions add, while turns and sizes
        // multiply, so two sizes of 2 give 4.
        Pose& move = frame().moves[require(*frame().model, call[0].name())];
        move = {move.position + by.position, move.rotation * by.rotation, move.scale * by.scale};
    });
    _interpreter.teach("show", [this](Call& call) {
        frame().shown[require(*frame().model, call[0].name())] = call[1].number() != 0;
    });
    _interpreter.teach("event", [this](Call& call) {
        Json& event = frame().events.emplace_back(Json{{"time", call[0].number()}, {"name", call[1].name()}});
        if (call.values.size() > 2)
            event["value"] = int(call[2].number());
    });
    _interpreter.teach("rider", [this](Call& call) {
        Frame& goods = frame();
        // `_ridersFrame` is set only while a rider's play runs, so testing it first guards the use
        // of `_rider`.
        if (!_ridersFrame || _rider->role.seat != int(call[0].number()))
            return;
        _frame = _ridersFrame;
        call.body();
        _frame = &goods;
        // The creature stands beside the goods item, not in it, so it is given the seat's whole way.
        const int carried = require(*_rider->creature, kCarried);
        // Reads the seat as moved so far in this frame; lines that move it after the `rider` block
        // do not carry the creature.
        const glm::mat4 seat = goods.toRoot(require(_model, fmt::format("Seat{}", _rider->role.seat)));
        // A move is applied on top of the rest, so the rest is divided out first. This replaces a
        // move of the same node made in the body.
        _ridersFrame->moves[carried] =
            Pose::of(glm::inverse(_rider->creature->nodes[carried].rest.matrix()) * seat);
    });
}

// Runs the body once for each frame and records the result in the goods item, or in the creature
// when a rider is given. States that a rider does not need keep only their names, which is enough
// for the check of `then` in `build`.
void Builder::addState(const std::string& name, Call& call, const Rider* rider) {
    const auto next = call.take("then");
    // Without `then` the third field is true. `then hold` makes it false and names no next state;
    // another name is the state to go to.
    State state{rider ? rider->state : name, call[1].number(), !next,
                next && next->name() != "hold" ? next->name() : ""};
    if (_frame || _model.state(name) || !(state.seconds > 0))
        throw std::runtime_error(
            "a state needs a name of its own and a length, and stands outside other states");
    // When only a rider's state is wanted, the goods item's own are not worked out.
    if (_rider && !rider)
        return _model.states.push_back({name});

    Model& posed = rider ? *rider->creature : _model;
    // Rounded up, with a frame at both ends: .5 seconds gives 15 steps and 16 frames.
    const int steps = int(std::ceil(state.seconds * kFramesPerSecond));
    std::vector<Frame> frames;
    for (int step = 0; step <= steps; ++step) {
        // Frames start empty, so nothing carries over from the one before; the body works out its
        // moves from `t`, which runs from 0 to 1.
        Frame own(_model), riders(posed);
        _frame = &own;
        _ridersFrame = rider ? &riders : nullptr;
        const float along = float(step) / float(steps);
        _interpreter.with({{"t", along}, {"time", along * state.seconds}, {"seconds", state.seconds}},
                          call.body);
        frames.push_back(std::move(rider ? riders : own));
    }
    // Must be cleared, as a set `_frame` means being inside a state and would refuse the next one.
    _frame = _ridersFrame = nullptr;
    // A play without this rider's part gives no state, which the check of the tables reports.
    if (!rider || !frames[0].moves.empty())
        posed.states.push_back(record(std::move(state), frames));
}

State Builder::record(State state, const std::vector<Frame>& frames) {
    // The body repeats its events in each frame, so one frame's list is enough.
    state.events = frames[0].events;
    for (const Frame& frame : frames) {
        // A node touched in any frame gets a track, and the loop below fills it from all frames,
        // so the tracks are equally long.
        for (const auto& [node, move] : frame.moves)
            state.tracks.try_emplace(node);
        for (const auto& [node, shown] : frame.shown)
            state.tracks[node].switches = true;
    }
    for (auto& [node, track] : state.tracks)
        for (const Frame& frame : frames) {
            // Being out of sight is recorded as a size of 0. A `show` in this frame decides;
            // without one, a node hidden at rest stays so unless this frame moves it.
            const auto shown = frame.shown.find(node);
            Pose& pose = track.poses.emplace_back(frame.pose(node));
            // Moving a hidden node brings it out, so that it can grow from nothing.
            if (shown != frame.shown.end() ? !shown->second
                                           : frame.model->nodes[node].hidden && !frame.moves.contains(node))
                pose.scale = glm::vec3(0);
        }
    return state;
}

} // namespace Content
