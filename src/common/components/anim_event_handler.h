#pragma once

#include "common/components/kick_type.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/render/particle_emitter.h"

#include <map>
#include <set>

namespace Kavo::Common::Components {

/// Turns a model's animation events into particle effects and sounds. An effect emits until its time is up or
/// the animation changes state, and is destroyed a while after that.
class AnimEventHandler : public Engine::Component {
public:
    struct TrigInfo {
        /// A note for the designer.
        std::string memo;
        KickType kickType = KickType::A_0;
        Engine::Prefab effPrefab;
        /// Where the effect appears; without one, at the handler.
        Engine::Handle<Engine::SceneObject> anchor;
        bool isFollowAnchor = false;
        Engine::AudioClipPtr audioClip;
        /// At most once in an animation state.
        bool isJustOnce = false;
        /// Seconds; 0 or less lasts until the state changes.
        float emissionTime = 0;
        /// Seconds from the end of emission.
        float maxLifeTime = 0;
        int elmIdx = 0;
    };

    void Kick(KickType kick);
    /// Does nothing while more than `_maxEffCnt` effects are live.
    void RandomKick();
    /// Destroys the handler's object.
    void KickAllEnd();
    void KickDummy() {}

    int _maxEffCnt = 5;
    /// Read once, at creation.
    std::vector<TrigInfo> _trigList;

protected:
    void onCreate() override;
    void onUpdate() override;
    void onDestroy() override;
    bool onCall(std::string_view method, const std::string& argument) override;

private:
    struct EffInfo {
        Engine::Handle<Engine::SceneObject> gobj;
        std::vector<Engine::Handle<Engine::ParticleEmitter>> ptclSysLst;
        /// The game time at which it stops emitting.
        double emissionTime;
        float maxLifeTime;
        /// Set when it has stopped.
        std::optional<double> destroyTime;
    };

    void spawn(const TrigInfo& entry);

    std::map<KickType, std::vector<TrigInfo>> _trigDic;
    std::vector<KickType> _kickTypeArr;
    std::vector<EffInfo> _effects;
    std::set<int> onceSet;
    Engine::Handle<Engine::SceneObject> _origTran;
    Engine::Handle<Engine::Animator> _anim;
    int _nowAnimHash = 0;
};

/// A creature's tap target, beside a collider and a handler. It steps out of the model, so as not to be
/// squashed and turned with it, follows an anchor instead, stays beside the model wherever that is moved, and
/// ends with it.
class AnimEventColTrig : public Engine::Component {
public:
    void KickAnim() { _handler->RandomKick(); }

    Engine::Handle<Engine::SceneObject> _anchorTran;
    bool _isTestMode = false;

protected:
    void onCreate() override;
    void onStart() override;
    void onLateUpdate() override;

private:
    Engine::Handle<AnimEventHandler> _handler;
    Engine::Handle<Engine::SceneObject> _parentGobj;
};

} // namespace Kavo::Common::Components
