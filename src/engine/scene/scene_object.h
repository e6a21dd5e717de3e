#pragma once

#include "engine/core/lifetime.h"
#include "engine/scene/schedule.h"
#include "engine/scene/transform.h"

#include <functional>
#include <string>
#include <vector>

namespace Engine {

class Component;
class SceneObject;

template <class T>
Phases phasesOf();

/// A template for objects: builds a new one under `parent` and returns it.
using Prefab = std::function<SceneObject&(SceneObject& parent)>;

/// A node of a scene's tree. It owns its children and its components. Pointers and references to either
/// stay valid until the end of the frame; keep a `Handle` for longer.
class SceneObject final : public Lifetime {
public:
    ~SceneObject();

    const std::string& name() const { return _name; }
    void setName(std::string name) { _name = std::move(name); }
    /// Such as "/GameRoot/DomeRoot".
    std::string path() const;

    Transform& transform() { return _transform; }
    const Transform& transform() const { return _transform; }

    /// From 0 to 31. Cameras and rays choose objects by a mask of layers.
    int layer() const { return _layer; }
    void setLayer(int layer) { _layer = layer; }

    bool activeSelf() const { return _activeSelf; }
    bool activeInHierarchy() const { return _activeInHierarchy; }
    void setActive(bool active);

    /// Destroys it and all under it at the end of the frame.
    void destroy();
    /// The same, but its hooks run and its handles turn empty now.
    void destroyNow();

    // The tree

    /// A new last child, on this object's layer.
    SceneObject& createChild(std::string name);
    /// The same, but it wakes only when `build` has filled it in, so that every `onCreate` finds its wiring.
    SceneObject& createChild(std::string name, const std::function<void(SceneObject&)>& build);

    /// Null at the top of a scene.
    SceneObject* parent() const { return _parent && _parent->_parent ? _parent : nullptr; }
    enum class Keep { World, Local };
    /// Becomes the last child of `parent`, or with null a top object of its scene.
    void setParent(SceneObject* parent, Keep keep = Keep::World);
    bool isUnder(const SceneObject& ancestor) const;

    /// In drawing order. Copy the list to walk it while the tree changes.
    const std::vector<SceneObject*>& children() const { return _children; }
    void setSiblingIndex(int index);
    void moveToFirst() { setSiblingIndex(0); }
    void moveToLast() { setSiblingIndex(static_cast<int>(_parent->_children.size())); }

    /// By a relative path such as "Panel/Title", active or not. Null when there is none.
    SceneObject* find(std::string_view path) const;
    /// The first of that name at any depth below. Null when there is none.
    SceneObject* findDeep(std::string_view name) const;
    /// Visits this object, then everything below it, depth first.
    void visit(const std::function<void(SceneObject&)>& visitor);

    // Components

    /// On an active object the component is created and enabled before this returns.
    template <class T, class... Args>
    T& add(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        attach(std::move(component), phasesOf<T>());
        return added;
    }

    /// The first component that is a `T` (which may be an interface), or null.
    template <class T>
    T* get() const {
        for (const auto& component : _components) {
            if (T* found = dynamic_cast<T*>(component.get()))
                return found;
        }
        return nullptr;
    }

    /// The same, but a missing one throws.
    template <class T>
    T& require() const {
        if (T* found = get<T>())
            return *found;
        throwMissing(typeid(T));
    }

    template <class T>
    T& getOrAdd() {
        T* found = get<T>();
        return found ? *found : add<T>();
    }

    /// On this object or the nearest above it.
    template <class T>
    T* getInParents() const {
        T* found = get<T>();
        return found || !_parent ? found : _parent->getInParents<T>();
    }

    /// On this object or the first below it, active or not.
    template <class T>
    T* getInChildren() const {
        T* found = get<T>();
        for (auto child = _children.begin(); !found && child != _children.end(); ++child)
            found = (*child)->getInChildren<T>();
        return found;
    }

    /// Every one on this object and below it, active or not.
    template <class T>
    std::vector<T*> getAllInChildren() {
        std::vector<T*> all;
        for (Component* component : componentsInTree()) {
            if (T* found = dynamic_cast<T*>(component))
                all.push_back(found);
        }
        return all;
    }

    const std::vector<std::unique_ptr<Component>>& components() const { return _components; }

    /// Offers a call by name to each component; see `Component::onCall`. True when any knew it.
    bool call(std::string_view method, const std::string& argument = {});

    /// How many exist.
    static std::size_t count();

private:
    friend class World;
    friend class Reaper;

    explicit SceneObject(std::string name);
    void attach(std::unique_ptr<Component> component, Phases phases);
    void buildAndWake(const std::function<void(SceneObject&)>& build);
    void adopt(SceneObject& child);
    void leaveParent();
    void refreshActivity();
    std::vector<Component*> componentsInTree();
    [[noreturn]] void throwMissing(const std::type_info& type) const;

    std::string _name;
    Transform _transform{*this};
    /// A scene's top objects have its hidden root here.
    SceneObject* _parent = nullptr;
    std::vector<SceneObject*> _children;
    std::vector<std::unique_ptr<Component>> _components;
    int _layer = 0;
    bool _built = false;
    bool _activeSelf = true;
    bool _activeInHierarchy = false;
    bool _dying = false;
};

} // namespace Engine
