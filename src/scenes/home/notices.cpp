/*
 * Builds two notices for Home: the candy that visitors left, with a row of stars for its level,
 * and the warning that food is low. Home gets handles to the windows and to the texts that change.
 */
#include "scenes/home/home_screens.h"

namespace Scenes {

namespace {

void bonus(const HomeStage& stage) {
    const auto window = question(stage.ui, "Bonus",
                                 {.title = "Thank you!",
                                  .tone = Tone::Butter,
                                  .message = "Your visitors left you some candy.",
                                  .choices = {{"Collect", answer(kYes).sounding("candy")}}});
    stage.home._popGetCandy = window;
    prize(window, "candies", "");
    stage.home._txtGetCandy = amount(window, "candy", "0", Theme::kBanner);

    // One row for each slot in Home's array, with as many stars as there are slots. With three
    // slots, the row of level 2 has two full stars and an empty one.
    for (int level = 1; Handle<SceneObject> & mark : stage.home._objCandyLevel) {
        const auto stars = row(window, {.gap = 4}).named("Level" + std::to_string(level)).hidden();
        for (int star = 1; star <= std::ssize(stage.home._objCandyLevel); ++star)
            popIn(icon(stars, star <= level ? "star" : "star_empty"), 0.15F * static_cast<float>(star));
        // The rows are made hidden, and level n lies at index n - 1.
        mark = stars;
        ++level;
    }
}

void lowFood(const HomeStage& stage) {
    const auto window = popup(stage.ui, "LowFood", {.title = "Hungry!", .width = Theme::kQuestionWidth});
    stage.home._popFoodAlert = window;
    peek(window, kPomi, kTopLeft);
    sway(picture(window, "food/coral_0"));
    stage.home._foodAlertTxt = message(window);
    paragraph(window, "The food is running out. Let's top it up!", {.look = Theme::kNote});
    // The back key counts as "Later".
    choices(window, {{"Later", send(stage.home, HOME_ON_MENU_CLOSE).orBackKey()},
                     {"Feed", send(stage.home, HOME_ON_FOOD), {}, "food"}});
}

} // namespace

void buildNotices(const HomeStage& stage) {
    bonus(stage);
    lowFood(stage);
}

} // namespace Scenes
