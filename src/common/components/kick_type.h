#pragma once

namespace Kavo::Common::Components {

#define POMU_TEN_KICKS(letter)                                                                               \
    letter##_0, letter##_1, letter##_2, letter##_3, letter##_4, letter##_5, letter##_6, letter##_7,          \
        letter##_8, letter##_9

/// The triggers that an animation event can name: `A_0` is 0, `B_3` is 13 and `Z_9` is 259.
enum class KickType {
    // clang-format off
    POMU_TEN_KICKS(A), POMU_TEN_KICKS(B), POMU_TEN_KICKS(C), POMU_TEN_KICKS(D), POMU_TEN_KICKS(E),
    POMU_TEN_KICKS(F), POMU_TEN_KICKS(G), POMU_TEN_KICKS(H), POMU_TEN_KICKS(I), POMU_TEN_KICKS(J),
    POMU_TEN_KICKS(K), POMU_TEN_KICKS(L), POMU_TEN_KICKS(M), POMU_TEN_KICKS(N), POMU_TEN_KICKS(O),
    POMU_TEN_KICKS(P), POMU_TEN_KICKS(Q), POMU_TEN_KICKS(R), POMU_TEN_KICKS(S), POMU_TEN_KICKS(T),
    POMU_TEN_KICKS(U), POMU_TEN_KICKS(V), POMU_TEN_KICKS(W), POMU_TEN_KICKS(X), POMU_TEN_KICKS(Y),
    POMU_TEN_KICKS(Z)
    // clang-format on
};

#undef POMU_TEN_KICKS

} // namespace Kavo::Common::Components
