#pragma once

#include "common/game/function_state.h"
#include "common/game/game_msg.h"
#include "common/store/ring_buffer.h"

namespace Engine {
struct StateInfo;
}

namespace Kavo::Common::Game {

class GameAnimState;

/// A scene logic or screen controller: three slots of state routines, stepped once a frame by `GameMst`,
/// and two message queues.
///
/// A change of state takes effect at the slot's next step. While a state awaits a delay, a waitable or
/// another routine, its slot is held: that wait runs to its end, and only then does a new state begin.
/// Awaiting `NextFrame` or `Until` holds nothing.
class GameEntity : public Engine::Component {
public:
    static constexpr int STATE_INDEX_GLOBAL = 0;
    static constexpr int STATE_INDEX_CURRENT = 1;
    static constexpr int STATE_INDEX_LATE = 2;

    template <class T>
    using State = Engine::Routine (T::*)();
    using Sender = Engine::Handle<Engine::Component>;

    ~GameEntity() override;

    /// Registers the entity; an override must call it.
    void onCreate() override;

    // States. The forms without a slot mean the one being stepped.

    /// Ignored when the slot already holds that state, even if its routine has ended.
    void StateChange(int idx, FunctionState st_func);
    void StateChange(FunctionState st_func) { StateChange(_nowIdx, std::move(st_func)); }
    template <class T>
    void StateChange(int idx, State<T> state) {
        StateChange(idx, bind(state));
    }
    template <class T>
    void StateChange(State<T> state) {
        StateChange(bind(state));
    }

    /// Restarts the state even when the slot already holds it.
    void StateChangeForce(int idx, FunctionState st_func);
    void StateChangeForce(FunctionState st_func) { StateChangeForce(_nowIdx, std::move(st_func)); }
    template <class T>
    void StateChangeForce(int idx, State<T> state) {
        StateChangeForce(idx, bind(state));
    }
    template <class T>
    void StateChangeForce(State<T> state) {
        StateChangeForce(bind(state));
    }

    /// The slot's routine is not stepped again.
    void StateClear(int idx);
    void StateClear() { StateClear(_nowIdx); }
    void StateClearAll();

    FunctionState NowState(int idx) const { return mInfos.at(idx).func; }
    FunctionState NowState() const { return NowState(_nowIdx); }
    FunctionState PrevState(int idx) const { return mInfos.at(idx).prevFunc; }
    FunctionState PrevState() const { return PrevState(_nowIdx); }
    int NowIdx() const { return _nowIdx; }
    /// The frames that the current state has waited, and the game time since it began.
    int frameCnt() const { return mInfos[_nowIdx].frameCnt; }
    float elapsed() const;

    // Messages. They can be read from the next pass on; those sent fast, at once.

    void MsgSend(const GameMsg& m) { mMsgs[0].GetWriteBuf(false) = m; }
    void MsgSendFast(const GameMsg& m) { mMsgs[0].GetWriteBuf(true) = m; }
    void MsgSendGlobal(const GameMsg& m) { mMsgs[1].GetWriteBuf(false) = m; }
    void MsgSendGlobalFast(const GameMsg& m) { mMsgs[1].GetWriteBuf(true) = m; }
    void MsgSend(MsgId id, Sender notifer, const ExInfoList& ex_info = {});
    void MsgSendFast(MsgId id, Sender notifer, const ExInfoList& ex_info = {});
    void MsgSendGlobal(MsgId id, Sender notifer, const ExInfoList& ex_info = {});
    void MsgSendGlobalFast(MsgId id, Sender notifer, const ExInfoList& ex_info = {});

    /// Hands the queue's messages to `cb` (`const GameMsg&` to bool) until it accepts one. At level 0 all
    /// that it was handed are used up; see `RingBuffer::Map`. Copy a message to keep it.
    template <class Handler>
    void DispatchMsg(Handler&& cb, int rb_lvl = 0) {
        mMsgs[0].Map(cb, rb_lvl);
    }
    template <class Handler>
    void DispatchMsgGlobal(Handler&& cb, int rb_lvl = 0) {
        mMsgs[1].Map(cb, rb_lvl);
    }
    void SkipMsg() { mMsgs[0].Skip(); }
    void SkipGlobalMsg() { mMsgs[1].Skip(); }

    /// Every entity can see a broadcast, for one pass.
    static void MsgBroadCast(MsgId id, Sender notifer, const ExInfoList& ex_info = {});
    static void MsgBroadCastFast(MsgId id, Sender notifer, const ExInfoList& ex_info = {});
    template <class Handler>
    static void DispatchBroadCast(Handler&& cb) {
        _GlMsgs.Map(cb, 2);
    }

    // The animator's states, as `GameAnimState` and `GameAnimTrig` report them.

    void SetAnimState(std::shared_ptr<GameAnimState> s);
    template <class T>
    bool IsNowAnimState() const {
        return dynamic_cast<const T*>(mAnimState.get()) != nullptr;
    }
    template <class T>
    bool IsPrevAnimState() const {
        return dynamic_cast<const T*>(mPrevAnimState.get()) != nullptr;
    }
    virtual void OnAnimExit(const Engine::StateInfo& /*stateInfo*/) {}

    std::string DebugNowState(int idx) const;
    std::string DebugPrevState(int idx) const;
    std::string DebugNowAnimState() const;
    std::string DebugPrevAnimState() const;

    // All entities at once.

    /// The frame's pass: slot 0 of every entity, then slot 1, then slot 2; then the messages are published.
    static void StateUpdateAll();
    static void ClearAll();
    /// From the next pass on, nothing is stepped and game time stands still.
    static void Freeze() { _IsFreezingPool = true; }
    static void Thaw() { _IsFreezingPool = false; }

private:
    static constexpr int kQueueSize = 32;
    static constexpr int kBroadcastSize = 256;

    struct StateInfo {
        /// Shared with the hold, so that what a replaced state awaits can still use that state's locals.
        std::shared_ptr<Engine::Routine> funcEnm;
        bool yieldKeep = false;
        bool isChanged = false;
        int frameCnt = 0;
        double startTm = 0;
        FunctionState func;
        FunctionState prevFunc;
    };

    template <class T>
    FunctionState bind(State<T> state) {
        return {static_cast<T*>(this), state};
    }
    void StateUpdate(int idx);
    Engine::Routine ProccessYieldInstruction(int idx, std::shared_ptr<Engine::Routine> state);

    /// Oldest first. An entity that has gone leaves a null, until the pass closes the gaps.
    static inline std::vector<GameEntity*> _ExecLst;
    static inline bool _IsFreezing = false;
    static inline bool _IsFreezingPool = false;
    static inline RingBuffer<GameMsg> _GlMsgs{kBroadcastSize};

    int _nowIdx = 0;
    std::array<StateInfo, 3> mInfos;
    /// The local queue, then the global one.
    std::array<RingBuffer<GameMsg>, 2> mMsgs{RingBuffer<GameMsg>(kQueueSize),
                                             RingBuffer<GameMsg>(kQueueSize)};
    std::shared_ptr<GameAnimState> mAnimState;
    std::shared_ptr<GameAnimState> mPrevAnimState;
};

/// The frame driver: a scene with entities holds one.
class GameMst final : public Engine::Component {
public:
    void onUpdate() override { GameEntity::StateUpdateAll(); }
    void onDestroy() override { GameEntity::ClearAll(); }
};

} // namespace Kavo::Common::Game
