/*
 * Evaluates a track by finding the keys on either side of a time and holding, blending or curving
 * between them; outside the keys the nearest value stands.
 */
#include "engine/animation/animation_clip.h"

namespace Engine {

Vec4 AnimationTrack::sample(float time) const {
    const std::size_t next = std::ranges::upper_bound(times, time) - times.begin();
    if (next == 0)
        return values.front();
    const Vec4 from = values[next - 1];
    if (next == times.size() || stepped)
        return from;

    const Vec4 to = values[next];
    const float span = times[next] - times[next - 1];
    const float t = (time - times[next - 1]) / span;
    if (!slopes.empty()) {
        // Slopes lie in, out for each key, so between keys 0 and 1 these are slopes[1] and
        // slopes[2]. The span turns them from per second into per interval.
        const Vec4 bend = (slopes[2 * next - 1] * (1 - t) - slopes[2 * next] * t) * (span * t * (1 - t));
        return glm::mix(from, to, t * t * (3 - 2 * t)) + bend;
    }
    if (property != Property::Rotation)
        return glm::mix(from, to, t);
    const Quat turn = glm::slerp(Quat(from.w, Vec3(from)), Quat(to.w, Vec3(to)), t);
    return {turn.x, turn.y, turn.z, turn.w};
}

} // namespace Engine
