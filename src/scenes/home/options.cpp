/*
 * Builds the options popup and the popup of currency balances, both run by one OptionCtrl. Small
 * helpers lay out a line each and return the part that changes, a slider, a toggle or a pair of
 * texts, which the callers store in the controller. Presses travel back to the controller as
 * messages. The controller is added and introduced to Home and the web view before either window
 * is built.
 */
#include "screens/options/options.h"

#include "scenes/home/home_screens.h"
#include "screens/web/web_view_ctrl.h"

namespace Scenes {

using Kavo::Pomu::App::Common::Ctrl::OptionCtrl;

namespace {

// Returns the slider alone; the caller keeps it as the handle to this volume.
auto volume(Node parent, const std::string& symbol, const std::string& name, Color color) {
    const auto line = plate(parent).height(66);
    icon(line, symbol);
    // A fixed width, so that the sliders of both lines start at the same place whatever the length
    // of the name.
    label(line, name, {.align = kLeft}).width(86);
    return slider(line, name, {}, color);
}

auto setting(Node parent, const std::string& symbol, std::string title, std::string note,
             const Press& press) {
    const auto line = plate(parent).height(72);
    icon(line, symbol);
    const auto words = column(line, {.gap = -2});
    // The label takes the title first, because the return below moves it into the toggle.
    label(words, title, {.align = kLeft});
    label(words, std::move(note), {.look = Theme::kSmall, .align = kLeft});
    return toggle(line, std::move(title), press);
}

void settings(const HomeStage& stage, OptionCtrl& options) {
    const auto window =
        popup(stage.ui, "OptionsWindow",
              {.title = "Options", .tone = Tone::Lilac, .close = send(options, OPTION_ON_CLOSE).orBackKey()});
    options._optionCpn = window;
    options._bgmSlider = volume(window, "music", "Music", Theme::kMint);
    const auto effects = volume(window, "speaker", "Sounds", Theme::kSky);
    options._seSlider = effects;
    // Plays a sample when the finger leaves the slider, so the player hears the new volume once
    // and not at every step of the drag.
    effects->onPointerUp().connect([] { Kavo::Common::UI::playUiSound(effect("voice_1")); });

    // The controller gets both pictures of the switch, for the toggles that it holds.
    options._spriteON = sprite("switch_on");
    options._spriteOff = sprite("switch_off");
    options._btnPowerSave = setting(window, "battery", "Smooth motion", "Switch off to save power",
                                    send(options, OPTION_ON_LOW_BATTERY));
    options._btnPUSH =
        setting(window, "bell", "Notifications", "News from your dome", send(options, OPTION_ON_PUSH));

    const auto links = grid(window, 3).height(116);
    // The braces fill the tile's icon, caption, tint and look by position, so their order matters.
    tile(links, send(options, OPTION_ON_HISTORY), {"jewel", "Balances", Theme::kPaleSky, Theme::kCaption});
    tile(links, send(options, OPTION_ON_HELP), {"help", "Help", Theme::kPaleMint, Theme::kCaption});
    tile(links, send(options, OPTION_ON_CREDIT), {"heart", "Credits", Theme::kPaleRose, Theme::kCaption});

    const auto version = row(window, {.gap = 4}).height(18);
    // Two words in a row: the caption stays as it is, and the controller holds the text after it,
    // which starts empty.
    word(version, "Version", {.look = Theme::kSmall});
    options._versionText = word(version, "", {.look = Theme::kSmall});
}

/// The paid and the free part of a currency.
std::pair<Handle<Ui::Text>, Handle<Ui::Text>> balance(Node parent, const std::string& symbol,
                                                      std::string name, Color ground) {
    const auto line = plate(parent, ground).height(116);
    const auto head = column(line, {.gap = -4}).width(110);
    icon(head, symbol, 68);
    label(head, std::move(name));
    const auto parts = column(line, {.gap = 4, .padding = {.right = 10}});
    // Adds one line, a caption with a number at the right, and returns the number's text.
    const auto part = [&](std::string caption) -> Handle<Ui::Text> {
        const auto entry = row(parts).height(36);
        word(entry, std::move(caption), {.look = Theme::kBody});
        return label(entry, "0", {.look = Theme::kHeading, .align = kRight});
    };
    // Braces evaluate from left to right, so "Paid" is made before "Free" and comes first in the
    // column. As arguments of an ordinary call, the two could be made in either order.
    return {part("Paid"), part("Free")};
}

void balances(const HomeStage& stage, OptionCtrl& options) {
    const auto window = popup(stage.ui, "BalancesWindow",
                              {.title = "Balances",
                               .tone = Tone::Sky,
                               .width = Theme::kQuestionWidth,
                               .close = send(options, HISTORY_ON_CLOSE).orBackKey()});
    options._historyCpn = window;
    // The pair is paid first, then free; swapping the targets would show each amount under the
    // other's caption.
    std::tie(options._candy, options._freeCandy) = balance(window, "candy", "Candy", Theme::kPaleRose);
    std::tie(options._Gem, options._freeGem) = balance(window, "jewel", "Jewels", Theme::kPaleSky);
}

} // namespace

void buildOptions(const HomeStage& stage) {
    auto& options = stage.logic.add<OptionCtrl>();
    stage.home._optionCtrl = options;
    options._sceneLogic = stage.home;
    options._webViewCtrl = stage.webView;
    settings(stage, options);
    balances(stage, options);
}

} // namespace Scenes
