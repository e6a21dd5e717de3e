/*
 * Turns a named recipe into a Model by running its commands against state that the builder holds.
 * The constructor teaches the interpreter the commands; `build` then runs the recipe's body, and
 * the commands add to `_model` at the place and in the manner that `_context` describes. A block
 * swaps in a context of its own while its body runs, so placings, fineness and material pass down
 * to what it encloses. Placed models, and the goods items a creature is cast in, are built by
 * further builders one level deeper.
 */
#include "tools/content/model/builder.h"

#include <fmt/format.h>

namespace Content {
namespace {

// Stops a recipe that places itself, directly or through others, from recursing without end:
// depths 0 to 8 build, and 9 throws.
constexpr int kDeepestPlacing = 8;

} // namespace

std::string motionState(int number) {
    return fmt::format("State{:02}", number);
}

Model buildModel(const Cookbook& cookbook, const Casting& casting, const std::string& name, float detail) {
    return Builder(cookbook, casting, detail).build(name);
}

Builder::Builder(const Cookbook& cookbook, const Casting& casting, float detail, int depth)
    : _cookbook(cookbook),
      _casting(casting),
      _depth(depth),
      _interpreter(cookbook),
      _context{.detail = detail} {
    teachNodes();
    teachExtras();
    teachSolids();
    teachDecals();
    teachMotion();
}

// Callable only on an expiring builder, because the finished model is moved out of it.
Model Builder::build(const std::string& name, std::optional<Rider> rider) && {
    const auto recipe = _cookbook.models.find(name);
    if (recipe == _cookbook.models.end())
        throw std::runtime_error(fmt::format("there is no model '{}'", name));
    if (_depth > kDeepestPlacing)
        throw std::runtime_error(fmt::format("'{}' is placed in itself", name));
    _rider = std::move(rider);
    _model.nodes.push_back({.name = name});
    _interpreter.run(recipe->second.body);

    // Checked once the whole body has run, so that a state may lead to one written further down.
    for (const State& state : _model.states)
        if (!state.next.empty() && !_model.state(state.next))
            throw SourceError(recipe->second.where,
                              fmt::format("'{}' leads to no state '{}'", state.name, state.next));
    // Each role's goods item is built with this model as its rider. The goods model that comes
    // back is dropped: what counts is the state added to `_model` through the pointer.
    if (const auto roles = _casting.find(name); roles != _casting.end())
        for (const auto& [number, role] : roles->second)
            Builder(_cookbook, _casting, 1, _depth + 1)
                .build(role.goods, Rider{&_model, role, motionState(number)});
    return std::move(_model);
}

Pose Builder::takePose(Call& call) {
    // Angles are in degrees. The quaternion product below applies the turn about z first, then y,
    // then x.
    const glm::vec3 turn = glm::radians(call.take("turn", 0.f).point());
    return {call.take("at", 0.f).point(),
            glm::angleAxis(turn.x, glm::vec3(1, 0, 0)) * glm::angleAxis(turn.y, glm::vec3(0, 1, 0)) *
                glm::angleAxis(turn.z, glm::vec3(0, 0, 1)),
            call.take("size", 1.f).point(1)};
}

void Builder::within(Call& call, const std::function<void()>& action) {
    Context inner = _context;
    // Placing and fineness build on the outer block's, so `fine` 2 within `fine` 3 gives 6, while
    // `flat` replaces the outer setting.
    inner.frame *= takePose(call).matrix();
    inner.detail *= call.take("fine", 1.f).number();
    inner.flat = call.take("flat", float(inner.flat)).number() != 0;
    if (const auto swatch = call.take("swatch")) {
        if (_model.palettes.empty())
            throw std::runtime_error("a swatch needs a palette");
        inner.material = kPalette;
        // Aims at the middle of a swatch, counted from 0: swatch 2 of 8 gives (2 + .5) / 8 =
        // .3125. The first palette sets the count.
        inner.uv = {(swatch->number() + .5f) / float(_model.palettes[0].colours.size()), .5f};
    }
    within(std::move(inner), action);
}

void Builder::within(Context context, const std::function<void()>& action) {
    // After the swap `context` holds the outer context, which is put back when the action returns.
    std::swap(_context, context);
    action();
    _context = std::move(context);
}

void Builder::teachNodes() {
    _interpreter.teach("group", [this](Call& call) { within(call, call.body); });
    _interpreter.teach("node", [this](Call& call) { addNode(call); });
    _interpreter.teach("place", [this](Call& call) { place(call); });
    _interpreter.teach("palette", [this](Call& call) {
        Palette& palette = _model.palettes.emplace_back(Palette{call[0].name(), {call[1].colour()}});
        for (std::size_t i = 2; i < call.values.size(); ++i)
            palette.colours.push_back(call[i].colour());
    });
    _interpreter.teach("icon", [this](Call& call) {
        // The span grows with the length of the x axis, so an icon in a group of size 2 covers
        // twice as much.
        const glm::mat4 toRoot = Frame(_model).toRoot(_context.node) * _context.frame;
        _model.icon = {toRoot * glm::vec4(call[0].point(), 1), call[1].number() * glm::length(toRoot[0]),
                       call.take("turn", 0.f).number()};
    });
}

void Builder::addNode(Call& call) {
    const std::string name = call[0].name();
    // `_extras` points into a node of `_model.nodes`, which growing the vector could move, and a
    // state's body runs once for each frame.
    if (_extras || _frame)
        throw std::runtime_error("a node cannot be made here");
    if (_model.find(name))
        throw std::runtime_error(fmt::format("there is already a node '{}'", name));
    if (glm::determinant(_context.frame) <= 0)
        throw std::runtime_error("a node cannot be mirrored");
    // The pivot is what the node turns about; its contents keep their coordinates.
    const glm::mat4 pivot = glm::translate(glm::mat4(1), call.take("pivot", 0.f).point());
    _model.nodes.push_back({name, _context.node, Pose::of(_context.frame * takePose(call).matrix() * pivot),
                            call.take("hidden", 0.f).number() != 0});
    Context inner = _context;
    inner.node = int(_model.nodes.size()) - 1;
    // Takes off the pivot that the node's pose has put on. With a pivot of (0, 2, 0), a point at
    // (0, 3, 0) is stored as (0, 1, 0) and lands where it was written.
    inner.frame = glm::inverse(pivot);
    within(std::move(inner), call.body);
}

void Builder::place(Call& call) {
    within(call, [&] {
        // Built afresh at the fineness reached here, so a larger `fine` around the placing refines
        // the other model too.
        const Model other = Builder(_cookbook, _casting, _context.detail, _depth + 1).build(call[0].name());
        const State* playing = call.values.size() > 1 ? other.state(call[1].name()) : nullptr;
        if (call.values.size() > 1 && !playing)
            throw std::runtime_error(fmt::format("'{}' has no state '{}'", call[0].name(), call[1].name()));
        _model.embed(other, _context.node, Pose::of(_context.frame), playing);
    });
}

} // namespace Content
