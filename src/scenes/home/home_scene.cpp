#include "scenes/catalog.h"
#include "scenes/home/home_screens.h"

namespace Scenes {

void buildHome(SceneObject& root) {
    const HomeStage stage(root);

    // The dome's own.
    buildHeader(stage);
    buildMenu(stage);
    buildNotices(stage);
    buildFood(stage);
    buildWebPages(stage);

    // Goods and the lottery.
    buildGoods(stage);
    buildLottery(stage);
    buildGradeUp(stage);

    // Photo mode.
    buildPhotoMode(stage);

    // The book.
    buildBook(stage);

    // Shops and options.
    buildDomeShop(stage);
    buildCandyShop(stage);
    buildTreasureBox(stage);
    buildOptions(stage);

    // Friends and presents.
    buildFriends(stage);
    buildPresents(stage);

    // Over all of them.
    buildTutorial(stage);
}

} // namespace Scenes
