#pragma once

#include "engine/animation/animation_graph.h"
#include "engine/scene/scene_object.h"

#include <bitset>

namespace Engine {

/// The nodes that an animator's key frames move. A property that no clip of the graph moves is left to the
/// game.
class Rig {
public:
    /// Their present pose is the rest pose.
    void setNodes(const std::vector<Handle<SceneObject>>& objects);
    /// Takes charge of the properties that the graph's clips move.
    void bind(const AnimationGraph& graph);

    /// The pose shown now gives way to those to come over so many seconds.
    void beginFade(float seconds);
    void pose(const AnimationClip& clip, float time, float elapsed);

private:
    struct Pose {
        Vec3 position;
        Quat rotation;
        Vec3 scale;
    };
    struct Node {
        bool drives(AnimationTrack::Property property) const {
            return driven[static_cast<std::size_t>(property)];
        }

        Handle<SceneObject> object;
        Pose rest;
        Pose shown;
        Pose fading;
        std::bitset<3> driven;
    };

    std::vector<Node> _nodes;
    float _fadeLength = 0;
    float _fadeLeft = 0;
};

} // namespace Engine
