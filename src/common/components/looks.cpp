/*
 * Small components that set drawing properties, some once at the start and others every frame.
 * LightmapPrefab and ShaderSelector record a state and write it back later, so what they restore
 * is whatever held at the time of recording.
 */
#include "common/components/looks.h"

#include "engine/core/time.h"
#include "engine/render/particle_emitter.h"
#include "engine/ui/image.h"

namespace Kavo::Common::Components {

using namespace Engine;

void EffectSortingLayerCpn::onStart() {
    for (ParticleEmitter* emitter : object().getAllInChildren<ParticleEmitter>()) {
        emitter->sortingLayer = _layerName;
        emitter->sortingOrder = _sortingOrder;
    }
}

void FlashingComp::onCreate() {
    mDelayCnt = Delay;
    // A Speed of 50 gives 0.05 a frame. The lower bound makes alpha fall even for a Speed of 0 or
    // less, so each fade ends.
    mAlpha = std::clamp(static_cast<float>(Speed) / 1000, 0.001f, 1.f);
}

void FlashingComp::onUpdate() {
    float& alpha = object().require<Drawable>().material().color.a;
    if (alpha < 0) {
        alpha = 1;
        mDelayCnt = Delay;
    } else if (mDelayCnt >= 0) {
        // Counts down past 0: a Delay of 2 goes 2, 1, 0, -1, so three updates pass before alpha
        // falls.
        --mDelayCnt;
    } else {
        alpha -= mAlpha;
    }
}

void ImageAlphaThreshold::onStart() {
    object().require<Ui::Image>().hitAlpha = threshold;
}

void LightmapPrefab::Setup() {
    // Cleared so that a repeated Setup doesn't list drawables twice.
    lightmapParameters.clear();
    for (Drawable* drawable : object().getAllInChildren<Drawable>())
        lightmapParameters.push_back(
            {drawable->bakedLight.index, drawable->bakedLight.scaleOffset, drawable});
}

void LightmapPrefab::onStart() {
    for (const LightmapParameter& parameter : lightmapParameters)
        parameter.renderer->bakedLight = {parameter.lightmapIndex, parameter.scaleOffset};
}

void LineRdrCtrl::onCreate() {
    mLineRdr = object().get<Line>();
}

void LineRdrCtrl::SetPoints(std::vector<Vec3> pts, int max, float st_scl, float ed_scl) {
    // Checked before anything is stored, so a failed call keeps the old line, and rend() - max
    // below stays within the points.
    if (max > std::ssize(pts))
        throw std::out_of_range("A line is to use more points than it was given");
    const std::vector<Vec3>& points = mPtsArr.emplace(std::move(pts));
    if (!mLineRdr)
        return;
    // Of A, B, C and D with a max of 2, the line gets B, then A.
    mLineRdr->points.assign(max > 0 ? points.rend() - max : points.rbegin(), points.rend());
    // This is the length of the scale vector: at 1 on all three axes it is about 1.73, so an
    // st_scl of 2 gives a width of about 3.46.
    const float scale = glm::length(transform().scale());
    mLineRdr->startWidth = st_scl * scale;
    mLineRdr->endWidth = ed_scl * scale;
    mLineRdr->material().textureScale = {std::ssize(points) - 1, 1};
}

void LineRdrCtrl::ClearPoints() {
    mPtsArr.reset();
    if (mLineRdr)
        mLineRdr->points.clear();
}

void LineRdrCtrl::onUpdate() {
    // The stored points serve here as a sign that a line is set; ClearPoints ends the scrolling by
    // dropping them.
    if (mPtsArr && mLineRdr)
        mLineRdr->material().textureOffset = {Time::now() * ScrollSpeed, 0};
}

void ShaderSelector::onCreate() {
    _material = _TargetRenderer->sharedMaterial();
    _ShaderOrig = _material->shading;
}

void ShaderSelector::ChangeShader(int idx) {
    // With three shadings, index 4 picks entry 1. The cast turns a negative index into a large
    // positive one, so it stays in range but need not count back from the end.
    if (_material && !_Shaders.empty())
        _material->shading = _Shaders[static_cast<std::size_t>(idx) % _Shaders.size()];
}

void ShaderSelector::SetOriginShader() {
    if (_material)
        _material->shading = _ShaderOrig;
}

} // namespace Kavo::Common::Components
