#pragma once

#include "engine/physics/ray.h"
#include "engine/render/bitmap.h"
#include "engine/scene/component.h"

namespace Engine {

/// Draws the objects of some layers while it is enabled. It looks along its -z, over whatever the cameras of
/// lower depth drew: their objects never hide its own.
class Camera : public Component {
public:
    /// The enabled cameras, lowest depth first.
    static std::vector<Camera*> all();
    /// The first enabled camera that is marked `isMain`, or null.
    static Camera* main();

    /// The viewport in screen pixels.
    Rect pixelRect() const;
    float aspect() const;
    Mat4 viewMatrix() const;
    Mat4 projectionMatrix(float aspect) const;

    /// Screen points are pixels, y up; their z is the distance in front of the camera.
    Vec3 screenToWorld(Vec3 point) const;
    Vec3 worldToScreen(Vec3 point) const;
    /// Starts on the near plane.
    Ray rayThrough(Vec2 screenPoint) const;

    /// Draws only this camera's 3D objects into a picture of any size, over `clearColor` or over nothing.
    /// The camera may be disabled. Throws without a Surface.
    Bitmap renderPicture(int width, int height) const;

    float depth = 0;
    bool isMain = false;
    /// Bit n shows layer n.
    std::uint32_t layerMask = ~0U;
    /// Fills the viewport first. The screen starts each frame black.
    std::optional<Color> clearColor;
    /// As shares of the screen, y up.
    Rect viewport{0, 0, 1, 1};

    bool orthographic = true;
    /// Half the height of what an orthographic camera sees.
    float orthographicSize = 5;
    /// From bottom to top, in degrees, of a perspective camera.
    float fieldOfView = 60;
    float nearPlane = 0.3F;
    float farPlane = 1000;

protected:
    void onEnable() override;
    void onDisable() override;
};

/// On a camera's object: looks at the screen right after that camera and its effects have drawn.
class CameraHook : public Component {
public:
    /// Frames are sure to be drawn, and onRendered sure to be called, only while this is true.
    virtual bool needsPixels() const = 0;
    virtual void onRendered() = 0;

protected:
    /// For onRendered: as Surface::readPixels.
    static Bitmap readPixels(const Rect& area);
};

} // namespace Engine
