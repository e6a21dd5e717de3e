#pragma once

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace Kavo::Common {

/// A ring of reusable slots. What is written stays hidden from readers until it is published; a full
/// ring drops its oldest entry, so it holds at most `Max() - 1`.
template <class T>
class RingBuffer {
public:
    using Fill = std::function<T()>;

    explicit RingBuffer(int sz, const Fill& fill_func = {}) : mMax(sz) { Clear(fill_func); }

    int Max() const { return mMax; }

    void Clear(const Fill& fill_func = {}) {
        mBuf = std::vector<T>(mMax);
        mReadIdx = mWriteIdx = mStopIdx = 0;
        if (fill_func)
            std::generate(mBuf.begin(), mBuf.end(), fill_func);
    }

    /// The next slot, to be filled in place. An immediate write publishes itself and all before it.
    T& GetWriteBuf(bool is_immediate) {
        T& slot = mBuf[mWriteIdx];
        mWriteIdx = next(mWriteIdx);
        if (mWriteIdx == mReadIdx) {
            // When the dropped entry was still hidden, reading must not overtake the stop position.
            if (mStopIdx == mReadIdx)
                mStopIdx = next(mStopIdx);
            mReadIdx = next(mReadIdx);
        }
        if (is_immediate)
            Update();
        return slot;
    }
    void Write(T t, bool is_immediate) { GetWriteBuf(is_immediate) = std::move(t); }

    /// Publishes everything written so far.
    void Update() { mStopIdx = mWriteIdx; }
    /// Drops everything that is visible.
    void Skip() { mReadIdx = mStopIdx; }

    /// With nothing visible, both give T's default value.
    T Read() { return anyVisible() ? Get() : T{}; }
    T StayRead() const { return anyVisible() ? mBuf[mReadIdx] : T{}; }
    void StepRead() {
        if (anyVisible())
            mReadIdx = next(mReadIdx);
    }

    /// Hands the visible entries to `fnc` until it accepts one. Those handed over are consumed: at level 0
    /// always, at level 1 only if one was accepted, from level 2 never.
    template <class Handler>
    void Map(Handler&& fnc, int rb_lvl) {
        const int start = mReadIdx;
        bool accepted = false;
        while (!accepted && anyVisible())
            accepted = fnc(mBuf[advance(mReadIdx)]);
        if (rb_lvl >= 2 || (rb_lvl == 1 && !accepted))
            mReadIdx = start;
    }

    int GetReadIndex() const { return mReadIdx; }
    void ReadRollback(int idx) { mReadIdx = idx; }

    /// The raw pair: no publishing and no checks.
    T Get() { return mBuf[advance(mReadIdx)]; }
    void Set(T t) { mBuf[advance(mWriteIdx)] = std::move(t); }

private:
    bool anyVisible() const { return mReadIdx != mStopIdx; }
    int next(int idx) const { return idx + 1 == mMax ? 0 : idx + 1; }
    /// Moves the position on and returns where it was.
    int advance(int& idx) const { return std::exchange(idx, next(idx)); }

    std::vector<T> mBuf;
    int mMax;
    int mReadIdx = 0;
    int mWriteIdx = 0;
    int mStopIdx = 0;
};

} // namespace Kavo::Common
