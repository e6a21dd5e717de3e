#pragma once

#include "engine/ui/box.h"

namespace Engine::Ui {

class Brush;
struct Placement;

/// A part of the interface, on an object under a Canvas. Objects draw before their children and earlier
/// siblings before later ones; what is drawn last is hit first. A disabled element takes no part.
class Element : public Component {
public:
    /// The box of its object, which is added if there is none.
    Box& box() const;

    /// Places boxes; runs before the object is drawn or hit.
    virtual void arrange() {}
    /// Changes how the object and everything under it is drawn and hit.
    virtual void affect(Placement& /*placement*/) const {}
    virtual void draw(Brush& /*brush*/) {}
    /// Whether a finger at `point`, given as shares of the box, stops here.
    virtual bool catches(Vec2 /*point*/) const { return false; }

protected:
    void onCreate() override { box(); }

private:
    mutable Handle<Box> _box;
};

/// Something that is seen.
class Graphic : public Element {
public:
    bool catches(Vec2 /*point*/) const override { return blocksPointer; }

    /// Multiplies a picture; fills a text.
    Color color{1, 1, 1, 1};
    /// Whether a finger stops here. Pictures do, even when clear; texts do not.
    bool blocksPointer = true;
};

/// Fades, disables or lets fingers through its object and everything under it.
class Group : public Element {
public:
    void affect(Placement& placement) const override;

    float alpha = 1;
    bool interactable = true;
    bool blocksPointer = true;
};

/// Cuts its object and everything under it to its box, for the eye and for the finger.
class Mask : public Element {
public:
    void affect(Placement& placement) const override;
};

} // namespace Engine::Ui
