#pragma once

namespace Standins {

/// Why a call is refused: its "status_code", and its row in the message table. Thrown by the rules; the
/// caller then discards whatever they had changed.
enum class Refusal {
    CallToken = 2000001,
    Malformed,
    TooLittleCandy,
    TooFewJewels,
    NotOnSale,
    GoodsNotOwned,
    NoSuchPosition,
    DomeNotOwned,
    DomeOwned,
    BowlFull,
    CreatureNotMet,
    BadName,
    NoSuchFriend,
    NotInvitable,
    NoSuchPresent,
    PocketsFull,
    NoVideosLeft,
    VideoToken,
    NotOnPlatform,
    NoSuchPhoto,
    AccountTaken,

    AccessToken = 4000001,
    GuestSignature,
};

inline void require(bool condition, Refusal otherwise) {
    if (!condition)
        throw otherwise;
}

} // namespace Standins
