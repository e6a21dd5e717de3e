/*
 * Builds an animation graph from a node's JSON, reading the keyframes of each state's clip out of
 * the file's accessors. readAnimator goes through the states, readClip finds the animation that a
 * state names, and readTrack turns one channel and its sampler into times, values and slopes.
 * Names that link states are checked once the graph is filled. Memory is charged to the file's
 * budget along the way, and unsound data throws.
 */
#include "engine/assets/model_readers.h"

namespace Engine::Glb {
namespace {

AnimationTrack readTrack(GlbFile& file, const Json& target, const Json& sampler) {
    using enum AnimationTrack::Property;
    const std::string path = target.value("path", "");
    require(path == "translation" || path == "rotation" || path == "scale",
            "an animation's target is not supported");
    const std::string interpolation = sampler.value("interpolation", "");
    // Nodes keep their numbers from the file. These also fit the handles given to the Animator,
    // since readNodes keeps the order and adds its extra node, if any, at the end.
    AnimationTrack track{.node = index(target.at("node"), list(file.json(), "nodes").size()),
                         .property = path == "translation" ? Position
                                     : path == "rotation"  ? Rotation
                                                           : Scale,
                         .stepped = interpolation == "STEP"};

    for (const Vec4& time : file.read(sampler.at("input")))
        track.times.push_back(time.x);
    // Equal neighbours pass but a fall throws, so the last time is the largest, and readClip can
    // take the clip's length from it.
    require(track.times.front() >= 0 && std::ranges::is_sorted(track.times),
            "an animation's times do not rise");

    // A cubic key is three values: slope in, value, slope out.
    const bool cubic = interpolation == "CUBICSPLINE";
    const std::vector<Vec4> output = file.read(sampler.at("output"));
    require(output.size() == track.times.size() * (cubic ? 3 : 1),
            "an animation's times and values differ in number");
    // Two cubic keys give outputs 0 to 5: 1 and 4 become values, while 0, 2, 3 and 5 become
    // slopes. Key k thus has values[k], slopes[2k] and slopes[2k + 1]. Without cubic keys every
    // output is a value.
    for (std::size_t i = 0; i < output.size(); ++i)
        (cubic && i % 3 != 1 ? track.slopes : track.values).push_back(output[i]);
    return track;
}

AnimationClip readClip(GlbFile& file, const std::string& name) {
    const Json& animations = list(file.json(), "animations");
    // The first animation of that name wins; one without a name matches an empty string.
    const auto animation =
        std::ranges::find(animations, name, [](const Json& json) { return json.value("name", ""); });
    require(animation != animations.end(), "a state names an animation that is not there");

    AnimationClip clip;
    const Json& samplers = list(*animation, "samplers");
    for (const Json& channel : list(*animation, "channels")) {
        clip.tracks.push_back(
            readTrack(file, channel.at("target"), samplers[index(channel.at("sampler"), samplers.size())]));
        clip.length = std::max(clip.length, clip.tracks.back().times.back());
        file.spend(sizeof(AnimationTrack));
    }
    for (const Json& event : list(record(*animation, "extras"), "events")) {
        // An argument is kept as text: "hit" stays as it is, 5 becomes "5", and a missing value
        // becomes an empty string.
        const Json value = event.value("value", Json(""));
        clip.events.push_back({std::max(number(event, "time", 0), 0.f), event.at("name"),
                               value.is_string() ? value.get<std::string>() : value.dump()});
        file.spend(sizeof(AnimationEvent) + clip.events.back().name.size() +
                   clip.events.back().argument.size());
    }
    // A stable sort keeps events of the same time in the order of the file.
    std::ranges::stable_sort(clip.events, {}, &AnimationEvent::time);
    return clip;
}

} // namespace

AnimationGraph readAnimator(GlbFile& file, const Json& animator) {
    // An animator keeps a few poses for every node of the model.
    file.spend(list(file.json(), "nodes").size() * 4 * sizeof(Mat4));
    AnimationGraph graph;
    for (const Json& state : list(animator, "states")) {
        // A clip named by two states is read, and charged, twice. A negative speed becomes 0.
        graph.states.push_back(
            {.name = state.at("name"),
             .clip = state.contains("clip") ? readClip(file, state["clip"]) : AnimationClip{},
             .loop = state.value("loop", false),
             .next = state.value("next", ""),
             .speed = std::max(number(state, "speed", 1), 0.f)});
    }
    for (const Json& json : list(animator, "transitions"))
        graph.transitions.push_back(
            {json.at("trigger"), json.at("to"), json.value("from", ""), number(json, "blend", 0)});

    // Runs after all states are read, because a state may name one that comes later. An empty name
    // passes.
    const auto check = [&](const std::string& name) {
        require(name.empty() || std::ranges::count(graph.states, name, &AnimationState::name) > 0,
                "an animator names a state that is not there");
    };
    for (const AnimationState& state : graph.states)
        check(state.next);
    for (const AnimationTransition& transition : graph.transitions) {
        check(transition.from);
        check(transition.to);
    }
    return graph;
}

} // namespace Engine::Glb
