#pragma once

#include "engine/core/math.h"

#include <functional>
#include <string>
#include <vector>

namespace Engine {

class SceneObject;

/// A call by name to the components on the animator's object; see Component::onCall.
struct AnimationEvent {
    /// Seconds into the clip.
    float time = 0;
    std::string name;
    std::string argument;
};

/// Key frames of one property of one node.
struct AnimationTrack {
    enum class Property { Position, Rotation, Scale };

    /// A rotation is x, y, z, w. Needs at least one key.
    Vec4 sample(float time) const;

    /// An index into the animator's nodes.
    std::size_t node = 0;
    Property property = Property::Position;
    /// Whether a key holds until the next.
    bool stepped = false;
    /// Rising.
    std::vector<float> times;
    std::vector<Vec4> values;
    /// For a cubic curve, each key's slope in and slope out.
    std::vector<Vec4> slopes;
};

/// A motion: key frames, a function of time, or both.
struct AnimationClip {
    /// Seconds.
    float length = 0;
    /// Poses the animator's object; `progress` runs from 0 to 1, and reaches 1 exactly unless the state
    /// loops. Clips are shared, so it finds what it moves through the object, or holds handles.
    std::function<void(SceneObject& object, float progress)> pose;
    /// In order of time.
    std::vector<AnimationEvent> events;
    std::vector<AnimationTrack> tracks;
};

} // namespace Engine
