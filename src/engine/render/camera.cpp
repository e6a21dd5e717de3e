/*
 * Turns a camera's fields and its object's transform into matrices, rays and conversions between
 * screen pixels and world points. The conversions share halfExtent, which gives what is visible at
 * a distance, and pixelRect, which places that on the screen. Enabling a camera puts it in a
 * shared roster and disabling takes it out; all and main read that roster. Drawing a picture and
 * reading pixels are passed on to the current Surface, and throw when there is none.
 */
#include "engine/render/camera.h"

#include "engine/core/screen.h"
#include "engine/render/surface.h"
#include "engine/scene/roster.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Engine {
namespace {

Surface& requireSurface() {
    if (!Surface::current())
        throw std::logic_error("There is no surface to draw on");
    return *Surface::current();
}

/// Half the width and half the height of what the camera sees at a distance.
Vec2 halfExtent(const Camera& camera, float distance) {
    const float height = camera.orthographic ? camera.orthographicSize
                                             : distance * std::tan(glm::radians(camera.fieldOfView) / 2);
    return {height * camera.aspect(), height};
}

} // namespace

std::vector<Camera*> Camera::all() {
    std::vector<Camera*> cameras = roster<Camera>();
    // Stable, so cameras of equal depth keep their order in the roster.
    std::ranges::stable_sort(cameras, {}, &Camera::depth);
    return cameras;
}

Camera* Camera::main() {
    const auto found = std::ranges::find_if(roster<Camera>(), &Camera::isMain);
    return found != roster<Camera>().end() ? *found : nullptr;
}

Rect Camera::pixelRect() const {
    const Vec2 screen(Screen::size().width, Screen::size().height);
    return Rect::between(viewport.min() * screen, viewport.max() * screen);
}

float Camera::aspect() const {
    const Rect rect = pixelRect();
    return rect.empty() ? 1 : rect.width / rect.height;
}

Mat4 Camera::viewMatrix() const {
    // The inverse of the object's pose with its scale left out: a point is shifted by the negated
    // position first, then turned back. The conjugate is the inverse only while the rotation has
    // unit length.
    return glm::translate(glm::mat4_cast(glm::conjugate(transform().rotation())), -transform().position());
}

Mat4 Camera::projectionMatrix(float aspect) const {
    if (!orthographic)
        return glm::perspective(glm::radians(fieldOfView), aspect, nearPlane, farPlane);
    const float halfWidth = orthographicSize * aspect;
    return glm::ortho(-halfWidth, halfWidth, -orthographicSize, orthographicSize, nearPlane, farPlane);
}

Vec3 Camera::screenToWorld(Vec3 point) const {
    const Rect rect = pixelRect();
    // Runs from -1 to 1 over the viewport, then is scaled to world units. On a full 800 by 600
    // screen with orthographicSize 5, the point (400, 600) becomes (0, 1), then (0, 5).
    const Vec2 across = (Vec2(point) - rect.center()) / (rect.size() / 2.f) * halfExtent(*this, point.z);
    return transform().position() + transform().rotation() * Vec3(across, -point.z);
}

Vec3 Camera::worldToScreen(Vec3 point) const {
    const Rect rect = pixelRect();
    const Vec3 seen = viewMatrix() * Vec4(point, 1);
    return {rect.center() + Vec2(seen) / halfExtent(*this, -seen.z) * (rect.size() / 2.f), -seen.z};
}

Ray Camera::rayThrough(Vec2 screenPoint) const {
    const Vec3 origin = screenToWorld({screenPoint, nearPlane});
    // In perspective all rays leave the camera's position, so the direction is that to the point
    // on the near plane; nearPlane must not be 0 there.
    return {origin, orthographic ? transform().forward() : glm::normalize(origin - transform().position())};
}

Bitmap Camera::renderPicture(int width, int height) const {
    return requireSurface().renderPicture(*this, {width, height});
}

void Camera::onEnable() {
    roster<Camera>().push_back(this);
}

void Camera::onDisable() {
    std::erase(roster<Camera>(), this);
}

Bitmap CameraHook::readPixels(const Rect& area) {
    return requireSurface().readPixels(area);
}

} // namespace Engine
