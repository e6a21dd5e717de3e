#pragma once

#include "engine/render/image_effect.h"

namespace Kavo::Pomu::App::Common::Cpnt {

/// On a camera's object: blurs all that is drawn up to and including that camera.
class BlurEffectCpn : public Engine::ImageEffect {
public:
    enum class BlurType { StandardGauss, SgxGauss };

    /// Whether the effect can run: it needs something to draw on.
    virtual bool CheckResources();
    void apply(Engine::EffectPicture& picture) override;

    /// The blurred picture's sides are the screen's, shifted right by this many bits.
    int downsample = 1;
    float blurSize = 3;
    int blurIterations = 2;
    BlurType blurType = BlurType::StandardGauss;
};

} // namespace Kavo::Pomu::App::Common::Cpnt
