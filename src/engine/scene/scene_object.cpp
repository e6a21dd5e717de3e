/*
 * Builds and changes the tree of objects and keeps each one's cached activity up to date.
 * `setActive`, `setParent`, a finished build and a kill all go through `refreshActivity`, which
 * settles the flags of the tree and then wakes and refreshes its components. `destroy` leaves the
 * object to the `Reaper` until the end of the frame.
 */
#include "engine/scene/scene_object.h"

#include "engine/core/text.h"
#include "engine/scene/component.h"
#include "engine/scene/reaper.h"

namespace Engine {

namespace {

std::size_t objectCount = 0;

} // namespace

SceneObject::SceneObject(std::string name) : _name(std::move(name)) {
    ++objectCount;
}

SceneObject::~SceneObject() {
    for (SceneObject* child : _children)
        delete child;
    --objectCount;
}

std::size_t SceneObject::count() {
    return objectCount;
}

std::string SceneObject::path() const {
    return (parent() ? parent()->path() : "") + "/" + _name;
}

void SceneObject::setActive(bool active) {
    _activeSelf = active;
    refreshActivity();
}

void SceneObject::refreshActivity() {
    // Reads the parent's cached flag rather than climbing, so a parent must be settled before its
    // children; `visit` goes in that order.
    const auto shouldBeActive = [](const SceneObject& object) {
        return object._activeSelf && object._built && !object._dying &&
               (!object._parent || object._parent->_activeInHierarchy);
    };
    if (shouldBeActive(*this) == _activeInHierarchy)
        return;
    // The whole tree is settled before any hook runs, as hooks look at it and change it.
    visit([&](SceneObject& object) { object._activeInHierarchy = shouldBeActive(object); });
    // A copy, since hooks may add components. Those removed meanwhile are freed only in
    // `Reaper::sweep`, so the pointers hold.
    const std::vector<Component*> components = componentsInTree();
    // All are created before any is enabled here, so `onEnable` can rely on its neighbours'
    // `onCreate`.
    for (Component* component : components)
        component->wake();
    for (Component* component : components)
        component->refresh();
}

void SceneObject::destroy() {
    Reaper::mark(*this);
}

void SceneObject::destroyNow() {
    Reaper::kill(*this);
}

SceneObject& SceneObject::createChild(std::string name) {
    return createChild(std::move(name), [](SceneObject&) {});
}

SceneObject& SceneObject::createChild(std::string name, const std::function<void(SceneObject&)>& build) {
    auto& child = *new SceneObject(std::move(name));
    child._layer = _layer;
    adopt(child);
    child.buildAndWake(build);
    return child;
}

void SceneObject::buildAndWake(const std::function<void(SceneObject&)>& build) {
    // Until `_built` is set this object is inactive, and so is each child that `build` makes under
    // it; the refresh then wakes them together.
    build(*this);
    _built = true;
    refreshActivity();
}

void SceneObject::adopt(SceneObject& child) {
    child._parent = this;
    _children.push_back(&child);
}

void SceneObject::leaveParent() {
    if (_parent)
        std::erase(std::exchange(_parent, nullptr)->_children, this);
}

void SceneObject::setParent(SceneObject* parent, Keep keep) {
    if (_dying)
        return;
    if (!parent) {
        for (parent = _parent; parent->_parent;)
            parent = parent->_parent;
    }
    // Checked before anything moves, so a throw leaves the tree as it was; a loop would make
    // `visit` recurse without end.
    if (parent == this || parent->isUnder(*this))
        throw std::logic_error(path() + " cannot be put under itself");

    const Vec3 position = _transform.position();
    const Quat rotation = _transform.rotation();
    const Vec3 scale = _transform.scale();
    leaveParent();
    parent->adopt(*this);
    _transform.invalidate();
    // Nothing can keep its place under a parent that is flattened to no size.
    if (const Vec3 outer = parent->_transform.scale();
        keep == Keep::World && outer.x * outer.y * outer.z != 0) {
        _transform.setPosition(position);
        _transform.setRotation(rotation);
        // For example, scale 6 under a parent of scale 2 becomes local scale 3.
        _transform.setLocalScale(scale / outer);
    }
    refreshActivity();
}

bool SceneObject::isUnder(const SceneObject& ancestor) const {
    return _parent && (_parent == &ancestor || _parent->isUnder(ancestor));
}

void SceneObject::setSiblingIndex(int index) {
    auto& siblings = _parent->_children;
    std::erase(siblings, this);
    // The limit is taken after the removal. Of A, B and C, `moveToLast` on A asks for 3, the two
    // left limit it to 2, and the order becomes B, C, A.
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
}

SceneObject* SceneObject::find(std::string_view path) const {
    // "Panel/Title" gives 5, so "Panel" is matched here and "Title" below it; without a slash the
    // whole path is one name. A second child called "Panel" is tried when the first has no
    // "Title".
    const std::size_t slash = path.find('/');
    for (SceneObject* child : _children) {
        if (child->_name != path.substr(0, slash))
            continue;
        if (SceneObject* found = slash == path.npos ? child : child->find(path.substr(slash + 1)))
            return found;
    }
    return nullptr;
}

// A child's whole subtree comes before its next sibling, so a deep match under the first child
// wins over the second child itself.
SceneObject* SceneObject::findDeep(std::string_view name) const {
    for (SceneObject* child : _children) {
        if (SceneObject* found = child->_name == name ? child : child->findDeep(name))
            return found;
    }
    return nullptr;
}

void SceneObject::visit(const std::function<void(SceneObject&)>& visitor) {
    visitor(*this);
    // By index, since a visitor may add children; those are visited too.
    for (std::size_t i = 0; i < _children.size(); ++i)
        _children[i]->visit(visitor);
}

void SceneObject::attach(std::unique_ptr<Component> owned, Phases phases) {
    Component& component = *_components.emplace_back(std::move(owned));
    component._object = this;
    component._phases = phases;
    component.wake();
    component.refresh();
}

std::vector<Component*> SceneObject::componentsInTree() {
    std::vector<Component*> all;
    visit([&](SceneObject& object) {
        for (const auto& component : object._components)
            all.push_back(component.get());
    });
    return all;
}

bool SceneObject::call(std::string_view method, const std::string& argument) {
    bool known = false;
    // Does not end at the first success: every component is offered the call.
    for (std::size_t i = 0; i < _components.size(); ++i)
        known |= _components[i]->onCall(method, argument);
    return known;
}

void SceneObject::throwMissing(const std::type_info& type) const {
    throw std::logic_error(fmt::format("{} has no {}", path(), typeName(type)));
}

} // namespace Engine
