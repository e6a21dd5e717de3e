#pragma once

#include "common/game/game_entity.h"
#include "shell/msg_type.h"

namespace Kavo::Pomu::App {

/// The first of `wanted` in the entity's local queue. The messages before it are used up.
inline std::optional<Kavo::Common::Game::GameMsg> takeMsg(Kavo::Common::Game::GameEntity& entity,
                                                          std::initializer_list<MsgType> wanted) {
    std::optional<Kavo::Common::Game::GameMsg> taken;
    entity.DispatchMsg([&](const Kavo::Common::Game::GameMsg& msg) {
        if (std::ranges::find(wanted, msg.type<MsgType>()) != wanted.end())
            taken = msg;
        return taken.has_value();
    });
    return taken;
}

/// The same, for when its id says all.
inline std::optional<MsgType> take(Kavo::Common::Game::GameEntity& entity,
                                   std::initializer_list<MsgType> wanted) {
    const auto taken = takeMsg(entity, wanted);
    return taken ? std::optional(taken->type<MsgType>()) : std::nullopt;
}

} // namespace Kavo::Pomu::App
