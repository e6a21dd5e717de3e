/*
 * Steps the state routines of all entities and turns over their messages once a frame. A change of
 * state is only noted in its slot, and `StateUpdate` makes the new routine at the slot's next
 * step. When a routine holds on a wait, a helper routine watches that wait and keeps the slot from
 * being stepped until it is over.
 */
#include "common/game/game_entity.h"

#include "engine/core/text.h"
#include "engine/core/time.h"

namespace Kavo::Common::Game {

using namespace Engine;

namespace {

/// Raises a flag for as long as it lives.
class Raised {
public:
    explicit Raised(bool& flag) : _flag(flag) { _flag = true; }
    // A copy would lower the flag at its own end, while the original still needs it raised.
    Raised(const Raised&) = delete;
    ~Raised() { _flag = false; }

private:
    bool& _flag;
};

} // namespace

GameEntity::~GameEntity() {
    // Nulled, not erased, because a pass may be walking the list by index: erasing entry 2 would
    // move entry 3 into its place, and the walk would skip it.
    std::ranges::replace(_ExecLst, this, nullptr);
}

void GameEntity::onCreate() {
    _ExecLst.emplace_back(this);
}

void GameEntity::StateChange(int idx, FunctionState st_func) {
    if (NowState(idx) != st_func)
        StateChangeForce(idx, std::move(st_func));
}

void GameEntity::StateChangeForce(int idx, FunctionState st_func) {
    StateInfo& slot = mInfos.at(idx);
    // Changing from A to B and then to C before the next step leaves B as the previous state,
    // though B never ran.
    slot.prevFunc = std::exchange(slot.func, std::move(st_func));
    slot.isChanged = true;
}

void GameEntity::StateClear(int idx) {
    StateChangeForce(idx, FunctionState());
    if (idx == STATE_INDEX_CURRENT)
        mAnimState = mPrevAnimState = nullptr;
}

void GameEntity::StateClearAll() {
    for (int idx = 0; idx < std::ssize(mInfos); ++idx) {
        StateClear(idx);
        // `StateClear` has just recorded the old state here, so it is wiped afterwards.
        mInfos[idx].prevFunc = {};
    }
}

float GameEntity::elapsed() const {
    return static_cast<float>(Time::now() - mInfos[_nowIdx].startTm);
}

void GameEntity::MsgSend(MsgId id, Sender notifer, const ExInfoList& ex_info) {
    MsgSend({id, std::move(notifer), ex_info});
}

void GameEntity::MsgSendFast(MsgId id, Sender notifer, const ExInfoList& ex_info) {
    MsgSendFast({id, std::move(notifer), ex_info});
}

void GameEntity::MsgSendGlobal(MsgId id, Sender notifer, const ExInfoList& ex_info) {
    MsgSendGlobal({id, std::move(notifer), ex_info});
}

void GameEntity::MsgSendGlobalFast(MsgId id, Sender notifer, const ExInfoList& ex_info) {
    MsgSendGlobalFast({id, std::move(notifer), ex_info});
}

void GameEntity::MsgBroadCast(MsgId id, Sender notifer, const ExInfoList& ex_info) {
    _GlMsgs.Write({id, std::move(notifer), ex_info}, false);
}

void GameEntity::MsgBroadCastFast(MsgId id, Sender notifer, const ExInfoList& ex_info) {
    _GlMsgs.Write({id, std::move(notifer), ex_info}, true);
}

void GameEntity::SetAnimState(std::shared_ptr<GameAnimState> s) {
    mPrevAnimState = std::exchange(mAnimState, std::move(s));
}

std::string GameEntity::DebugNowState(int idx) const {
    const StateInfo& slot = mInfos.at(idx);
    // Makes a routine just to read its name, and never steps it.
    return slot.func ? fmt::format("{}({})", slot.func().name(), slot.frameCnt) : "Null State";
}

std::string GameEntity::DebugPrevState(int idx) const {
    return PrevState(idx) ? PrevState(idx)().name() : "Null State";
}

void GameEntity::StateUpdateAll() {
    // Written only when the flag flips, so a time scale set elsewhere lasts until then.
    if (_IsFreezingPool != _IsFreezing)
        Time::settings().scale = _IsFreezingPool ? 0 : 1;
    _IsFreezing = _IsFreezingPool;
    // A frozen pass also leaves the messages as they are.
    if (_IsFreezing)
        return;

    for (const int idx : {STATE_INDEX_GLOBAL, STATE_INDEX_CURRENT, STATE_INDEX_LATE}) {
        // By index, because a state may create more entities, which this pass steps too.
        for (std::size_t i = 0; i < _ExecLst.size(); ++i) {
            // Read anew for each slot, since an earlier step may have nulled the entry.
            if (GameEntity* entity = _ExecLst[i]; entity && entity->alive())
                entity->StateUpdate(idx);
        }
    }
    std::erase(_ExecLst, nullptr);
    for (GameEntity* entity : _ExecLst) {
        for (auto& queue : entity->mMsgs)
            queue.Update();
    }
    // Skipping comes first, to drop the broadcasts this pass could read; after `Update` it would
    // drop the newly published ones unseen.
    _GlMsgs.Skip();
    _GlMsgs.Update();
}

void GameEntity::ClearAll() {
    // Emptied in place, because a state may end its own scene while the pass walks the list.
    std::ranges::fill(_ExecLst, nullptr);
    _IsFreezingPool = _IsFreezing = false;
    _GlMsgs.Clear();
}

void GameEntity::StateUpdate(int idx) {
    _nowIdx = idx;
    StateInfo& slot = mInfos[idx];
    // A change is taken up even while an old wait holds the slot, but the new routine gets its
    // first step only after that.
    if (slot.isChanged) {
        slot.isChanged = false;
        slot.frameCnt = 0;
        slot.startTm = Time::now();
        slot.funcEnm = slot.func ? std::make_shared<Routine>(slot.func()) : nullptr;
    }
    if (!slot.funcEnm || slot.yieldKeep)
        return;

    if (!slot.funcEnm->waiting(Runner::currentTaskStopped())) {
        if (!slot.funcEnm->step()) {
            slot.funcEnm = nullptr;
            return;
        }
        // An inactive object runs no routines; there the line above does the waiting.
        if (slot.funcEnm->held() && object().activeInHierarchy())
            start(ProccessYieldInstruction(idx, slot.funcEnm));
    }
    // Raised after the step, so a state reads 0 in its first step and 1 in its second. Passes that
    // return early because of a hold are not counted.
    ++slot.frameCnt;
}

// Only polls the wait; the state itself goes on at the slot's next step after the flag drops.
Routine GameEntity::ProccessYieldInstruction(int idx, std::shared_ptr<Routine> state) {
    const Raised hold(mInfos[idx].yieldKeep);
    while (state->waiting(Runner::currentTaskStopped()))
        co_await NextFrame{};
}

} // namespace Kavo::Common::Game
