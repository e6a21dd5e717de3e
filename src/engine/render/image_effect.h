#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace Engine {

/// The screen's picture while an effect works on it. What the effect leaves is stretched back over the
/// screen.
class EffectPicture {
public:
    enum class Kernel { Gauss, FastGauss };

    /// Shifts the width and the height right by so many bits.
    virtual void shrink(int bits) = 0;
    /// One vertical and one horizontal pass, with samples `spread` pixels of the present size apart.
    virtual void blur(float spread, Kernel kernel) = 0;
    /// Lays a colour over everything, by its alpha.
    virtual void cover(Color color) = 0;

protected:
    ~EffectPicture() = default;
};

/// On a camera's object: while enabled, changes all that is drawn up to and including that camera.
class ImageEffect : public Component {
public:
    virtual void apply(EffectPicture& picture) = 0;
};

/// A flash or a tint.
class ColorOverlay : public ImageEffect {
public:
    void apply(EffectPicture& picture) override { picture.cover(color); }

    Color color{1, 1, 1, 0.85F};
};

} // namespace Engine
