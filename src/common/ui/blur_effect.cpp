/*
 * Blurs the camera's picture on a shrunken copy, in passes that widen by one each time.
 */
#include "common/ui/blur_effect.h"

#include "engine/render/surface.h"

namespace Kavo::Pomu::App::Common::Cpnt {

bool BlurEffectCpn::CheckResources() {
    return Engine::Surface::current() != nullptr;
}

void BlurEffectCpn::apply(Engine::EffectPicture& picture) {
    if (!CheckResources())
        return;
    using Kernel = Engine::EffectPicture::Kernel;
    const Kernel kernel = blurType == BlurType::StandardGauss ? Kernel::Gauss : Kernel::FastGauss;
    // Divides by two per halving, to suit the smaller picture: 3 at downsample 1 gives 1.5, so two
    // passes use 1.5 and 2.5.
    const float spread = std::ldexp(blurSize, -downsample);
    picture.shrink(downsample);
    for (int i = 0; i < blurIterations; ++i)
        picture.blur(spread + static_cast<float>(i), kernel);
}

} // namespace Kavo::Pomu::App::Common::Cpnt
