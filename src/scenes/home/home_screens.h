#pragma once

#include "scenes/home/home_stage.h"

// Each part of the home scene is built by the function of its own file.

namespace Scenes {

// The dome's own.
void buildHeader(const HomeStage& stage);
void buildMenu(const HomeStage& stage);
void buildNotices(const HomeStage& stage);
void buildFood(const HomeStage& stage);
void buildWebPages(const HomeStage& stage);
void buildTutorial(const HomeStage& stage);

// Goods and the lottery.
void buildGoods(const HomeStage& stage);
void buildLottery(const HomeStage& stage);
void buildGradeUp(const HomeStage& stage);

// Photo mode.
void buildPhotoMode(const HomeStage& stage);

// The book.
void buildBook(const HomeStage& stage);

// Shops and options.
void buildDomeShop(const HomeStage& stage);
void buildCandyShop(const HomeStage& stage);
/// The notice that offers the candy shop, which is its yes.
Widget<UiPopupCpn> tooLittleCandy(const HomeStage& stage, std::string name);
void buildTreasureBox(const HomeStage& stage);
void buildOptions(const HomeStage& stage);

// Friends and presents.
void buildFriends(const HomeStage& stage);
void buildPresents(const HomeStage& stage);

} // namespace Scenes
