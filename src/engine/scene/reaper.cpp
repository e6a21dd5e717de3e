/*
 * Kills objects and components in a fixed order: flag as dying, stop routines and disable,
 * `onDestroy`, empty the handles, then pass ownership to a list of the dead. `mark` only notes a
 * handle; `sweep` does the killing, has the schedule forget the dead, and frees them last.
 */
#include "engine/scene/reaper.h"

#include "engine/scene/component.h"

namespace Engine {

namespace {

struct Lists {
    std::vector<Handle<SceneObject>> markedObjects;
    std::vector<Handle<Component>> markedComponents;
    std::vector<std::unique_ptr<SceneObject>> deadObjects;
    std::vector<std::unique_ptr<Component>> deadComponents;
};

// Never destroyed: at exit a component's destructor would reach statics that have already gone.
Lists& lists = *new Lists;

} // namespace

void Reaper::mark(SceneObject& object) {
    lists.markedObjects.emplace_back(object);
}

void Reaper::mark(Component& component) {
    lists.markedComponents.emplace_back(component);
}

void Reaper::kill(SceneObject& object) {
    if (object._dying)
        return;
    // The whole tree is flagged first, so that no hook below can wake part of it again.
    object.visit([](SceneObject& member) { member._dying = true; });
    for (Component* component : object.componentsInTree())
        component->_dying = true;
    object.refreshActivity();

    for (Component* component : object.componentsInTree())
        component->bidFarewell();
    for (Component* component : object.componentsInTree())
        component->endLifetime();
    object.visit([](SceneObject& member) { member.endLifetime(); });

    object.leaveParent();
    lists.deadObjects.emplace_back(&object);
}

void Reaper::kill(Component& component) {
    component._dying = true;
    component.refresh();
    component.bidFarewell();
    component.endLifetime();

    auto& owned = component.object()._components;
    // Looked up after the hooks, which may have added components and moved the list.
    const auto place = std::ranges::find(owned, &component, &std::unique_ptr<Component>::get);
    lists.deadComponents.push_back(std::move(*place));
    owned.erase(place);
}

void Reaper::sweep() {
    // A last hook may mark more.
    while (!lists.markedComponents.empty() || !lists.markedObjects.empty()) {
        // Something marked twice is killed once, as the first kill empties the second handle.
        for (const Handle<Component>& component : std::exchange(lists.markedComponents, {})) {
            if (component)
                kill(*component);
        }
        for (const Handle<SceneObject>& object : std::exchange(lists.markedObjects, {})) {
            if (object)
                kill(*object);
        }
    }
    // The schedule holds plain pointers, so it must drop them before the memory goes.
    Schedule::prune();
    std::exchange(lists.deadComponents, {});
    std::exchange(lists.deadObjects, {});
}

} // namespace Engine
