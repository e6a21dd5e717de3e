#pragma once

#include "engine/assets/glb_file.h"
#include "engine/assets/model_data.h"

/// The stages of Model::parse. Each throws at what is not sound.
namespace Engine::Glb {

/// The images, materials and meshes.
void readMeshes(GlbFile& file, ModelData& model);
/// The nodes with their extras, and the root. Needs the meshes.
void readNodes(GlbFile& file, ModelData& model);
/// A node's "animator" extra.
AnimationGraph readAnimator(GlbFile& file, const Json& animator);

} // namespace Engine::Glb
