#pragma once

#include "engine/render/camera.h"

namespace Kavo::Common::Components {

class CameraSwitchCpn : public Engine::Component {
public:
    /// Leaves only that camera on, and returns it. An index out of range changes nothing and returns none.
    Engine::Handle<Engine::Camera> SwitchCamera(int cam_idx);

    std::vector<Engine::Handle<Engine::Camera>> _cams;
};

} // namespace Kavo::Common::Components
