#pragma once

#include "engine/render/material.h"
#include "engine/render/program.h"

namespace Engine {

/// The shaders of one kind of material.
class MaterialProgram {
public:
    /// Materials with the same variant share a program.
    static int variantOf(const Material& material);

    explicit MaterialProgram(const Material& material);

    /// Makes the next mesh be drawn with this material and in this place.
    void use(const Material& material, const Mat4& toClip, const glm::mat3& normalsToView) const;

private:
    Program _program;
    int _toClip;
    int _normalsToView;
    int _tint;
    int _uvTransform;
};

} // namespace Engine
