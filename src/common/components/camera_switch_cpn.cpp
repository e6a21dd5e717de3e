/*
 * Enables one camera of a list and disables the others.
 */
#include "common/components/camera_switch_cpn.h"

namespace Kavo::Common::Components {

Engine::Handle<Engine::Camera> CameraSwitchCpn::SwitchCamera(int cam_idx) {
    if (cam_idx < 0 || cam_idx >= std::ssize(_cams))
        return {};
    // Comparing cameras, not indices, keeps one that is listed twice on.
    for (const auto& camera : _cams)
        camera->setEnabled(camera == _cams[cam_idx]);
    return _cams[cam_idx];
}

} // namespace Kavo::Common::Components
