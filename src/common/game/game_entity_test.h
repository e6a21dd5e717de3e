#pragma once

#include "common/game/game_entity.h"

/// Shows in the debug log how slots count their steps and are held.
class GameEntityTest : public Kavo::Common::Game::GameEntity {
public:
    void onStart() override;

private:
    Engine::Routine Piyo();
    Engine::Routine Hoge();
    Engine::Routine Fuga();
};
