// A test compiles this and expects it refused unless WATCHED is defined: a routine of an object that is no
// lifetime could resume after the object had gone.
#include "engine/routine/routine.h"

#ifdef WATCHED
struct Counter : Engine::Lifetime {
#else
struct Counter {
#endif
    Engine::Routine countFrames() {
        for (;; ++frames)
            co_await Engine::NextFrame{};
    }

    int frames = 0;
};
