#pragma once

#include "engine/ui/box.h"
#include "scenes/theme.h"

namespace Scenes {

namespace Ui = Engine::Ui;
using Engine::Color, Engine::Handle, Engine::SceneObject, Engine::Vec2;
using Ui::kBottom, Ui::kBottomLeft, Ui::kBottomRight, Ui::kCenter, Ui::kLeft, Ui::kRight, Ui::kTop,
    Ui::kTopLeft, Ui::kTopRight;

/// As a width or a height: whatever room there is.
inline constexpr float kFill = 0;

/// A place in the tree while a screen is built. Every maker of the kit takes one as the parent.
class Node {
public:
    Node(SceneObject& object) : Node(object, object) {}
    Node(SceneObject& object, SceneObject& content) : _object(&object), _content(&content) {}

    SceneObject& object() const { return *_object; }
    /// Where children go: a popup's window, a button's face.
    SceneObject& content() const { return *_content; }
    Ui::Box& box() const { return Ui::Box::of(*_object); }

    /// Puts a controller's component on the object.
    template <class C>
    C& add() const {
        return _object->add<C>();
    }
    /// A component that the kit put there, such as a button's `BtnTrigCpn`.
    template <class C>
    C& get() const {
        return _object->require<C>();
    }

protected:
    void resize(std::optional<float> width, std::optional<float> height) const;
    void pin(Vec2 anchor, Vec2 margin) const;
    void straddle(Vec2 anchor, Vec2 margin) const;
    void stretch(Ui::Insets insets) const;

private:
    SceneObject* _object;
    SceneObject* _content;
};

struct NoParts {};

/// What a maker returns: the node, its main component `T` and any further `Parts`. Assign it to a
/// controller's handle of `T`, of its box or of its object. A row, a column or a grid places it by itself;
/// elsewhere it is centred until it is placed.
template <class T, class Parts = NoParts>
class Widget : public Node, public Parts {
public:
    Widget(Node node, T& part, Parts parts = {}) : Node(node), Parts(std::move(parts)), _part(&part) {}

    T* operator->() const { return _part; }
    T& operator*() const { return *_part; }

    template <class U>
        requires(std::derived_from<T, U> || std::same_as<U, SceneObject> || std::same_as<U, Ui::Box>)
    operator Handle<U>() const {
        if constexpr (std::derived_from<T, U>)
            return _part;
        else if constexpr (std::same_as<U, SceneObject>)
            return object();
        else
            return box();
    }

    Widget size(float width, float height) const { return resize(width, height), *this; }
    Widget size(float side) const { return size(side, side); }
    Widget width(float width) const { return resize(width, {}), *this; }
    Widget height(float height) const { return resize({}, height), *this; }
    /// Takes a share of a row's or a column's spare length.
    Widget grow(float share = 1) const { return box().grow = share, *this; }

    // These take it out of its row or column. Size it first.

    /// Inside that corner, edge or centre of the parent. `margin` counts inwards; from the middle, right and
    /// up.
    Widget at(Vec2 anchor, Vec2 margin = {0, 0}) const { return pin(anchor, margin), *this; }
    /// The same, but with its centre there, as a badge sits on a corner.
    Widget on(Vec2 anchor, Vec2 margin = {0, 0}) const { return straddle(anchor, margin), *this; }
    Widget fill(Ui::Insets insets = {}) const { return stretch(insets), *this; }

    Widget named(std::string name) const { return object().setName(std::move(name)), *this; }
    Widget hidden() const { return object().setActive(false), *this; }
    /// Under its siblings.
    Widget behind() const { return object().moveToFirst(), *this; }

private:
    T* _part;
};

/// For the kit: sizes one axis of a box, which grows away from the edge that it is placed at.
void setLength(Ui::Box& box, int axis, float length);

/// An empty box that fills its parent: a layer of a screen, or the start of a widget.
Widget<Ui::Box> group(Node parent, std::string name);

} // namespace Scenes
