#pragma once

#include "engine/render/drawable.h"

/// Components that change how an object is drawn.
namespace Kavo::Common::Components {

/// Gives the particle effects on and below its object their place in the drawing order.
class EffectSortingLayerCpn : public Engine::Component {
public:
    std::string _layerName;
    int _sortingOrder = 0;

protected:
    void onStart() override;
};

/// Fades its object's material out, over and over.
class FlashingComp : public Engine::Component {
public:
    /// Thousandths of alpha a frame.
    int Speed = 0;
    /// Frames before each fade.
    int Delay = 0;

protected:
    void onCreate() override;
    void onUpdate() override;

private:
    int mDelayCnt = 0;
    float mAlpha = 0;
};

/// Lets touches through where its object's image is more transparent than this.
class ImageAlphaThreshold : public Engine::Component {
public:
    float threshold = 0.01f;

protected:
    void onStart() override;
};

/// Carries a template's baked lighting to wherever a copy of it is placed.
class LightmapPrefab : public Engine::Component {
public:
    struct LightmapParameter {
        int lightmapIndex = -1;
        Engine::Vec4 scaleOffset{0};
        Engine::Handle<Engine::Drawable> renderer;
    };

    /// Records the present lighting of everything on and below its object.
    void Setup();

    std::vector<LightmapParameter> lightmapParameters;

protected:
    void onStart() override;
};

/// Lays its object's line through points, and runs the texture along it.
class LineRdrCtrl : public Engine::Component {
public:
    /// Uses the first `max` points, or all for 0 or less, in reverse order. Throws if there are fewer.
    void SetPoints(std::vector<Engine::Vec3> pts, int max, float st_scl, float ed_scl);
    void ClearPoints();

    float ScrollSpeed = 10;

protected:
    void onCreate() override;
    void onUpdate() override;

private:
    Engine::Handle<Engine::Line> mLineRdr;
    std::optional<std::vector<Engine::Vec3>> mPtsArr;
};

/// Swaps the shading of a shared material, and so of everything that uses it, until it is destroyed.
class ShaderSelector : public Engine::Component {
public:
    /// The index wraps around.
    void ChangeShader(int idx);
    void SetOriginShader();

    Engine::Handle<Engine::Drawable> _TargetRenderer;
    std::vector<Engine::Shading> _Shaders;

protected:
    void onCreate() override;
    void onDestroy() override { SetOriginShader(); }

private:
    /// Kept, so that it can be put right even if the target goes first.
    Engine::MaterialPtr _material;
    Engine::Shading _ShaderOrig{};
};

} // namespace Kavo::Common::Components
