#pragma once

#include "engine/ui/image.h"
#include "scenes/kit/widget.h"

namespace Scenes {

struct FaceParts {
    /// By a food's colour number. Only the first is shown until a controller chooses.
    std::vector<Handle<SceneObject>> frames;
};
/// A person's picture in a frame. While the image is clear, as when it could not be fetched, a stand-in
/// shows.
Widget<Ui::Image, FaceParts> face(Node parent, float size);

/// A speech balloon with a heart, for the picture of somebody's favourite creature.
Widget<Ui::Image> favourite(Node parent, float height);

} // namespace Scenes
