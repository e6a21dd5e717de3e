#pragma once

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/scene/component.h"

namespace Engine {

/// Something that the cameras of its object's layer draw while it is enabled.
class Drawable : public Component {
public:
    struct Shape {
        /// Null draws nothing.
        MeshPtr mesh;
        Mat4 toWorld{1};
    };

    /// A place in a baked light picture. Toon shading has its own light, so this is kept but changes nothing.
    struct BakedLight {
        int index = -1;
        Vec4 scaleOffset{0};
    };

    static const std::vector<Drawable*>& all();

    /// What to draw for a camera that is turned so.
    virtual Shape shape(const Quat& cameraRotation) const = 0;

    /// A change to it shows on everything that shares it.
    const MaterialPtr& sharedMaterial() const { return _material; }
    void setSharedMaterial(MaterialPtr material);
    /// Its own material: the first call copies the shared one.
    Material& material();

    /// See-through things are drawn by the layer's name (the empty one first), then by order, then far to
    /// near.
    std::string sortingLayer;
    int sortingOrder = 0;
    BakedLight bakedLight;

protected:
    void onEnable() override;
    void onDisable() override;

private:
    MaterialPtr _material = std::make_shared<Material>();
    bool _ownsMaterial = false;
};

class MeshDrawable : public Drawable {
public:
    Shape shape(const Quat& cameraRotation) const override;

    MeshPtr mesh;
};

/// A ribbon through points of the world that faces the camera. Its texture runs once from first point to
/// last.
class Line : public Drawable {
public:
    Shape shape(const Quat& cameraRotation) const override;

    std::vector<Vec3> points;
    float startWidth = 1;
    float endWidth = 1;
};

} // namespace Engine
