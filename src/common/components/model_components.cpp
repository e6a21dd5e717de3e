/*
 * Ties the component names that a model can use to code that builds the component and copies the
 * model's fields into it. An entry's function gets either the component to fill or the object to
 * put it on, together with those fields. Where a value has a fallback, it stands beside the
 * field's name: the component's own default or a fixed value.
 */
#include "common/components/model_components.h"

#include "common/components/anim_event_handler.h"
#include "common/components/collider_helper.h"
#include "common/components/looks.h"
#include "common/components/movers.h"
#include "engine/assets/component_registry.h"

namespace Kavo::Common::Components {

using namespace Engine;

namespace {

AnimEventHandler::TrigInfo readTrigger(const ComponentFields& fields) {
    // An empty or absent name means a trigger without sound, so nothing is loaded for it.
    const auto sound = fields.value<std::string>("audioClip", "");
    // Models hold `kickType` as a plain number, so renumbering `KickType` changes what existing
    // models mean.
    return {.memo = fields.value<std::string>("memo", ""),
            .kickType = static_cast<KickType>(fields.value("kickType", 0)),
            .effPrefab = fields.prefab("effPrefab"),
            .anchor = fields.node("anchor"),
            .isFollowAnchor = fields.value("isFollowAnchor", false),
            .audioClip = sound.empty() ? nullptr : AudioClip::load(sound),
            .isJustOnce = fields.value("isJustOnce", false),
            .emissionTime = fields.value("emissionTime", 0.f),
            .maxLifeTime = fields.value("maxLifeTime", 0.f)};
}

} // namespace

// The quoted names are what models contain. When a class or member is renamed, its string has to
// stay.
void registerModelComponents() {
    using ComponentRegistry::add;
    add<AnimEventHandler>("AnimEventHandler", [](auto& handler, const ComponentFields& fields) {
        // Passing the current value as the fallback leaves the class's own default in force.
        handler._maxEffCnt = fields.value("_maxEffCnt", handler._maxEffCnt);
        // Triggers are appended in the model's order.
        for (const ComponentFields& trigger : fields.list("_trigList"))
            handler._trigList.push_back(readTrigger(trigger));
    });
    add<AnimEventColTrig>("AnimEventColTrig", [](auto& target, const ComponentFields& fields) {
        target._anchorTran = fields.node("_anchorTran");
    });
    add<BillboardCpn>("BillboardCpn", [](auto& billboard, const ComponentFields& fields) {
        billboard.iCamTran = fields.node("iCamTran");
    });
    add<BlinkingCpn>("BlinkingCpn", [](auto& blinking, const ComponentFields& fields) {
        blinking.iAwayPos = fields.vector("iAwayPos", blinking.iAwayPos);
        blinking.iTgtTran = fields.node("iTgtTran");
        // The target of a new component is not away yet, so this only stores the flag; the first
        // move comes with an update.
        blinking.setIsOn(fields.value("_IsOn", false));
    });
    add<RotateCpn>("RotateCpn", [](auto& rotate, const ComponentFields& fields) {
        rotate.speed = fields.value("speed", rotate.speed);
    });
    // One that lacks what it works on is left out, with one error, or it would fail in every frame.
    add("FlashingComp", [](SceneObject& object, const ComponentFields& fields) {
        // Comes before `add`, so that an object without a drawable is left without the component
        // too.
        object.require<Drawable>();
        auto& flashing = object.add<FlashingComp>();
        flashing.Speed = fields.value("Speed", 0);
        flashing.Delay = fields.value("Delay", 0);
    });
    add<EffectSortingLayerCpn>("EffectSortingLayerCpn", [](auto& sorting, const ComponentFields& fields) {
        sorting._layerName = fields.value<std::string>("_layerName", "");
        sorting._sortingOrder = fields.value("_sortingOrder", 0);
    });
    add<ColliderHelper>("ColliderHelper");
    add("CapsuleColliderExpander", [](SceneObject& object, const ComponentFields&) {
        // The check again precedes `add`, for the same reason.
        object.require<Collider>();
        object.add<CapsuleColliderExpander>();
    });
}

} // namespace Kavo::Common::Components
