#include "common/utils/extension_game_object.h"

#include "engine/animation/animator.h"
#include "engine/assets/resources.h"
#include "engine/render/drawable.h"
#include "engine/scene/world.h"
#include "engine/ui/world_text.h"

#include <map>

namespace Kavo::Common::Utils {

using namespace Engine;

namespace {

std::map<std::string, ModelPtr> sPrefabDic;
std::map<std::string, ModelPtr> PrefabDic;

void place(SceneObject& object, Vec3 position, Quat rotation) {
    object.transform().setPosition(position);
    object.transform().setRotation(rotation);
}

} // namespace

SceneObject& ExtensionGameObject::InstantiateFromPrefabs(const std::string& path, std::string name,
                                                         bool is_reset) {
    if (!sPrefabDic.contains(path))
        sPrefabDic[path] = Resources::model(path);
    if (!sPrefabDic[path])
        throw std::invalid_argument("there is no model " + path);
    SceneObject& object = sPrefabDic[path]->instantiate();
    if (is_reset)
        place(object, Vec3(0), kNoRotation);
    object.setName(std::move(name));
    return object;
}

SceneObject& ExtensionGameObject::InstantiateChildFromPrefabs(SceneObject& obj, const std::string& path,
                                                              std::string name, bool is_reset) {
    SceneObject& child = InstantiateFromPrefabs(path, std::move(name), is_reset);
    AddChild(obj, child);
    return child;
}

void ExtensionGameObject::ClearPrefabs() {
    sPrefabDic.clear();
}

SceneObject& ExtensionGameObject::CreateChild(SceneObject& obj, std::string name) {
    SceneObject& child = World::top().createChild(std::move(name));
    AddChild(obj, child);
    return child;
}

void ExtensionGameObject::ChangeAllMaterial(SceneObject& obj, const MaterialPtr& mat) {
    for (Drawable* drawable : obj.getAllInChildren<Drawable>()) {
        if (drawable->sharedMaterial())
            drawable->setSharedMaterial(mat);
    }
}

void ExtensionGameObject::SetLayerRecursively(SceneObject& obj, int layer) {
    obj.visit([layer](SceneObject& member) { member.setLayer(layer); });
}

void ExtensionGameObject::SetText(SceneObject& obj, std::string text) {
    if (auto* label = GetSafeComponent<Ui::WorldText>(&obj))
        label->setText(std::move(text));
}

void ExtensionGameObject::SetActiveIfNotNull(const Handle<SceneObject>& obj, bool value) {
    if (obj)
        obj->setActive(value);
}

bool ExtensionAnimation::PlayHead(Animator& anim, std::string_view anim_name) {
    anim.stop();
    if (!anim.hasState(anim_name))
        return false;
    anim.play(anim_name);
    return true;
}

std::string ExtensionAnimation::GetCurrentPlayingAnimationClip(const Animator& animation) {
    if (!animation.graph() || animation.stopped())
        return "";
    const StateInfo now = animation.state();
    for (const AnimationState& state : animation.graph()->states) {
        if (now.is(state.name) && (state.loop || now.normalizedTime < 1))
            return state.name;
    }
    return "";
}

SceneObject* PrefabManager::Instantiate(const std::string& name, Vec3 pos, Quat rot, bool is_preload) {
    ModelPtr& model = PrefabDic[name];
    if (!model)
        model = Resources::model("Prefabs/" + name);
    if (!model || is_preload)
        return nullptr;
    SceneObject& object = model->instantiate();
    place(object, pos, rot);
    return &object;
}

void PrefabManager::Clear() {
    PrefabDic.clear();
}

} // namespace Kavo::Common::Utils
