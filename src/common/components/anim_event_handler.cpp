/*
 * Plays the effects and sounds listed for a trigger, and keeps a tap target beside the model.
 * Animation events arrive by name in onCall, which leads to Kick; a tap reaches it through
 * RandomKick. Kick spawns effects into a list that onUpdate works through in two stages: emission
 * is stopped first, and the object is destroyed later. onUpdate also watches the animator's state,
 * since a change ends all emission and lets the once-only entries play again.
 */
#include "common/components/anim_event_handler.h"

#include "common/components/main_audio.h"
#include "common/utils/debug.h"
#include "common/utils/extension_game_object.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/scene/world.h"

#include <charconv>

namespace Kavo::Common::Components {

using namespace Engine;
using Utils::ExtensionGameObject;

namespace {

constexpr int kEffectChannel = 1;

} // namespace

void AnimEventHandler::onCreate() {
    _origTran = object().parent();
    _anim = object().get<Animator>();
    if (!_anim && _origTran)
        _anim = _origTran->get<Animator>();
    if (_anim)
        _nowAnimHash = _anim->state().hash;

    // Entries with neither effect nor sound are left out, so RandomKick can't pick a trigger that
    // has nothing else. elmIdx becomes the place in the whole list, which keeps entries of
    // different triggers apart in onceSet.
    for (int i = 0; i < std::ssize(_trigList); ++i) {
        const TrigInfo& entry = _trigList[i];
        if (!entry.effPrefab && !entry.audioClip)
            continue;
        // This test must precede the insertion below, which creates the key; it lists each trigger
        // once, however many entries it has.
        if (!_trigDic.contains(entry.kickType))
            _kickTypeArr.push_back(entry.kickType);
        _trigDic[entry.kickType].emplace_back(entry).elmIdx = i;
    }
}

void AnimEventHandler::Kick(KickType kick) {
    if (!_trigDic.contains(kick))
        return;
    for (const TrigInfo& entry : _trigDic.at(kick)) {
        if (entry.isJustOnce && !onceSet.insert(entry.elmIdx).second)
            continue;
        if (entry.effPrefab)
            spawn(entry);
        if (entry.audioClip)
            MainAudio::GetInstance().PlayOneShot(entry.audioClip, kEffectChannel, false);
    }
}

void AnimEventHandler::RandomKick() {
    // Effects that have stopped but are not yet destroyed count as well. With a limit of 5, a kick
    // goes ahead at 5 and is refused at 6.
    if (!_kickTypeArr.empty() && std::ssize(_effects) <= _maxEffCnt)
        Kick(_kickTypeArr[Random::range(0, static_cast<int>(_kickTypeArr.size()))]);
}

void AnimEventHandler::KickAllEnd() {
    Debug::Log("End Animation GameObject (" + name() + ") !!!!");
    object().destroy();
}

void AnimEventHandler::spawn(const TrigInfo& entry) {
    SceneObject& anchor = entry.anchor ? *entry.anchor : object();
    // An effect that doesn't follow becomes a sibling of the handler's object, so it stays behind
    // when that object moves.
    SceneObject* parent = entry.isFollowAnchor ? &anchor : object().parent();
    SceneObject& effect = entry.effPrefab(parent ? *parent : World::top());
    if (_origTran)
        ExtensionGameObject::SetLayerRecursively(effect, _origTran->layer());
    effect.transform().setPosition(anchor.transform().position());
    effect.transform().setRotation(anchor.transform().rotation());

    const std::vector<ParticleEmitter*> emitters = effect.getAllInChildren<ParticleEmitter>();
    // Without a time of its own, an effect gets an end that is never reached in practice, so a
    // state change has to stop it.
    const double end =
        entry.emissionTime > 0 ? Time::now() + entry.emissionTime : std::numeric_limits<float>::max();
    _effects.push_back({effect, {emitters.begin(), emitters.end()}, end, entry.maxLifeTime});
}

void AnimEventHandler::onUpdate() {
    const double now = Time::now();
    // Without an animator the old hash is compared with itself, and no change is seen.
    const int hash = _anim ? _anim->state().hash : _nowAnimHash;
    const bool stateChanged = std::exchange(_nowAnimHash, hash) != hash;
    if (stateChanged)
        onceSet.clear();

    for (EffInfo& effect : _effects) {
        // A set destroyTime marks an effect as already stopped; handling it again would keep
        // putting off its end. If emission stops at 12 with a maxLifeTime of 3, it is destroyed at
        // the first update after 15.
        if (effect.destroyTime || (!stateChanged && now < effect.emissionTime))
            continue;
        for (const auto& emitter : effect.ptclSysLst) {
            if (emitter)
                emitter->stop();
        }
        effect.destroyTime = now + effect.maxLifeTime;
    }
    // Destroying inside the predicate works because std::erase_if tests each element exactly once.
    std::erase_if(_effects, [now](const EffInfo& effect) {
        const bool over = effect.destroyTime && now > *effect.destroyTime;
        if (over && effect.gobj)
            effect.gobj->destroy();
        return over;
    });
}

// Effects hang below an anchor or the handler's parent, so they need not go with the handler's
// object.
void AnimEventHandler::onDestroy() {
    for (const EffInfo& effect : _effects) {
        if (effect.gobj)
            effect.gobj->destroy();
    }
}

bool AnimEventHandler::onCall(std::string_view method, const std::string& argument) {
    if (method == "Kick") {
        // Text that isn't a number leaves -1, which no trigger has, so Kick does nothing; 0 would
        // have played A_0. "13" kicks B_3.
        int kick = -1;
        std::from_chars(argument.data(), argument.data() + argument.size(), kick);
        Kick(static_cast<KickType>(kick));
    } else if (method == "KickAllEnd") {
        KickAllEnd();
    } else if (method == "KickDummy") {
        KickDummy();
    } else {
        return false;
    }
    return true;
}

void AnimEventColTrig::onCreate() {
    _handler = object().get<AnimEventHandler>();
    // Taken before onStart moves this object out of the model, after which parent() is no longer
    // the model.
    _parentGobj = object().parent();
}

void AnimEventColTrig::onStart() {
    if (!_parentGobj)
        return;
    object().setParent(_parentGobj->parent());
    ExtensionGameObject::SetLayerRecursively(object(), _parentGobj->layer());
}

// Being outside the model's hierarchy, this object has to notice for itself that the model has
// gone or changed parent.
void AnimEventColTrig::onLateUpdate() {
    if (!_parentGobj) {
        object().destroy();
        return;
    }
    // A model that is moved elsewhere, as onto another goods position, takes its tap target along.
    if (object().parent() != _parentGobj->parent())
        object().setParent(_parentGobj->parent());
    if (_anchorTran)
        transform().setPosition(_anchorTran->transform().position());
}

} // namespace Kavo::Common::Components
