/*
 * Writes a clip's key frames to scene objects, fading from the pose that was shown when the fade
 * began. A node's pose is first worked out in memory from its rest pose, the tracks and the fade;
 * then only the properties marked by bind() reach the transform.
 */
#include "engine/animation/rig.h"

namespace Engine {

using Property = AnimationTrack::Property;

void Rig::setNodes(const std::vector<Handle<SceneObject>>& objects) {
    _nodes.clear();
    for (const Handle<SceneObject>& object : objects) {
        Pose rest{};
        if (object)
            rest = {object->transform().localPosition(), object->transform().localRotation(),
                    object->transform().localScale()};
        // An object that is gone still takes a place, since tracks find their nodes by index.
        _nodes.push_back({object, rest, rest, rest});
    }
}

void Rig::bind(const AnimationGraph& graph) {
    for (const AnimationState& state : graph.states) {
        for (const AnimationTrack& track : state.clip.tracks) {
            if (track.node < _nodes.size())
                _nodes[track.node].driven.set(static_cast<std::size_t>(track.property));
        }
    }
}

void Rig::beginFade(float seconds) {
    _fadeLength = _fadeLeft = seconds;
    // The shown pose includes any blending, so a fade begun during another goes on from what is
    // seen.
    for (Node& node : _nodes)
        node.fading = node.shown;
}

void Rig::pose(const AnimationClip& clip, float time, float elapsed) {
    // A property that another clip moves but this one does not goes back to rest instead of
    // keeping its last value.
    for (Node& node : _nodes)
        node.shown = node.rest;
    for (const AnimationTrack& track : clip.tracks) {
        if (track.node >= _nodes.size())
            continue;
        Pose& pose = _nodes[track.node].shown;
        const Vec4 value = track.sample(time);
        switch (track.property) {
        case Property::Position: pose.position = value; break;
        case Property::Rotation: pose.rotation = glm::normalize(Quat(value.w, Vec3(value))); break;
        case Property::Scale: pose.scale = value; break;
        }
    }

    _fadeLeft -= elapsed;
    // The old pose's weight: with 0.075 of 0.1 seconds left it is about 0.84. A fade of 0 skips
    // smoothstep, which needs two different edges.
    const float old = _fadeLeft > 0 ? glm::smoothstep(0.f, _fadeLength, _fadeLeft) : 0;
    for (Node& node : _nodes) {
        if (node.driven.none() || !node.object)
            continue;
        Pose& pose = node.shown;
        if (old > 0) {
            pose = {glm::mix(pose.position, node.fading.position, old),
                    glm::slerp(pose.rotation, node.fading.rotation, old),
                    glm::mix(pose.scale, node.fading.scale, old)};
        }
        Transform& transform = node.object->transform();
        if (node.drives(Property::Position))
            transform.setLocalPosition(pose.position);
        if (node.drives(Property::Rotation))
            transform.setLocalRotation(pose.rotation);
        if (node.drives(Property::Scale))
            transform.setLocalScale(pose.scale);
    }
}

} // namespace Engine
