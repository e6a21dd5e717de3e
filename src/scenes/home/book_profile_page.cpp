/*
 * Builds one page of the profile: a row of tabs over three panels, for facts, liked goods and the
 * album. The page component gets a handle to whatever it must fill in or switch, with the slots in
 * arrays by number. Presses go two ways: those that open something else are sent to the book's
 * controller, while the tabs, the hearts and the album's photos call the page itself. Some looks
 * are derived instead of set, such as the stars, the link to the favourite goods and the shape of
 * cropped photos, so the page changes one thing and the rest follows.
 */
#include "scenes/home/book.h"
#include "screens/book/chara_profile_item.h"

namespace Scenes {

using Page = Kavo::Pomu::App::Home::Cpnt::CharaProfileItemCpn;

namespace {

constexpr float kTight = 7;

struct Fact {
    Handle<Ui::Text> caption;
    Handle<Ui::Text> value;
};

// `share` is the part of the free width: with 2.3, 1 and 1 the first plate gets 2.3 / 4.3, a
// little over half.
Fact fact(Node parent, std::string caption, Color ground, float share) {
    const auto lines = column(parent, {.gap = 0, .padding = {8, 6, 8, 6}}).grow(share);
    skin(lines, "plate", ground, 0.75F);
    return {label(lines, std::move(caption), {.look = Theme::kSmall}).height(18),
            label(lines, "").height(26)};
}

Node about(Node parent, Page& page, CharaBookCtrl& book) {
    const auto lines = column(parent, {.gap = kTight}).named("AboutPanel");

    const auto heading = row(lines, {.gap = 10}).height(52);
    page._txtCharaName = field(heading, "Name", send(book, CHARA_BOOK_ON_NAME_EDIT), {.hint = "Name"});
    // One call serves both hearts. It carries no argument, so `OnFavClick` is not told which of
    // them was pressed.
    const Press favour = call({&page, &Page::OnFavClick});
    const auto liked =
        roundButton(heading, "heart", favour, {Tone::Butter, Bulk::Small}).named("Unfavourite");
    // The motion is on the heart's symbol, so the button around it keeps its size.
    popIn(Node(liked.symbol->object()));
    page._btnCharaFav = liked;
    page._btnCharaNonFav =
        roundButton(heading, "heart_empty", favour, {.bulk = Bulk::Small}).named("Favourite");

    const auto facts = row(lines, {.gap = kTight}).height(62);
    // The caption is empty here, because the page keeps a handle to it as well as to the value;
    // the other two facts have fixed captions.
    const Fact skill = fact(facts, "", Theme::kPaleMint, 2.3F);
    page._txtCharaSkill = skill.caption;
    page._txtCharaSkillVal = skill.value;
    page._txtCharaVisited = fact(facts, "Visits", Theme::kPaleSky, 1).value;
    page._txtCharaFound = fact(facts, "Spotted", Theme::kPaleLilac, 1).value;
    const auto loved =
        tile(facts, send(book, CHARA_BOOK_ON_FAV_GOODS), {.tint = Theme::kPaleRose, .isCollectable = true})
            .named("FavouriteGoods")
            .size(66, 62);
    // The symbol is let out 3 past the tile's edges, while the question mark is held 16 inside
    // them.
    loved.symbol->box().fill(Ui::Insets::all(-3));
    loved.question->box().fill(Ui::Insets::all(16));
    icon(loved.object(), "heart", 24).on(kTopLeft, {4, 6});
    page._imgFavPropIcon = loved.symbol;
    // The tile can be pressed while its symbol is enabled and not otherwise, so the page need not
    // switch the button separately.
    animate(loved, [symbol = loved.symbol](SceneObject& link, float) {
        link.require<Ui::Button>().setInteractable(symbol->enabled());
    });

    for (int no = 0; no < Page::kDescLines; ++no) {
        // The lines have no height of their own: they fill what the heading and the facts leave of
        // the panel.
        const auto line = plate(lines).height(kFill);
        const auto star = icon(line, "star", 26);
        page._txtCharaDesc[no] =
            label(line, "", {.look = Theme::kNote, .align = kLeft, .lines = 2}).height(kFill);
        const auto locked = picture(line, "marks/question").size(28).at(kCenter);
        locked->color = Theme::kSand;
        page._imgCharaDescQ[no] = locked;
        // The star takes its look from the question mark: empty while that is enabled, lit once it
        // is not. The page therefore has one thing to switch for a line. The lit sprite is the one
        // that the icon was made with.
        animate(star, [locked = Handle(*locked), lit = star->sprite,
                       unlit = sprite("icons/star_empty")](SceneObject& mark, float) {
            mark.require<Ui::Image>().sprite = locked->enabled() ? unlit : lit;
        });
    }
    return lines;
}

/// A tab of slots over a line that explains them. Gives the tab and its grid.
std::pair<Node, Node> slots(Node parent, std::string name, int columns, std::string hint) {
    const auto lines = column(parent, {.gap = kTight, .padding = {.top = 4}}).named(std::move(name));
    const Node cells = grid(lines, columns, 10);
    label(lines, std::move(hint), {.look = Theme::kSmall}).height(20);
    return {lines, cells};
}

Node goods(Node parent, Page& page, CharaBookCtrl& book) {
    const auto [panel, cells] =
        slots(parent, "GoodsPanel", 3, "Goods that this friend has come to play with");
    for (int no = 0; no < Page::kGoodsSlots; ++no) {
        // The slot's number travels with the message, so that one message can serve the whole
        // grid.
        const auto slot = tile(cells, send(book, CHARA_BOOK_ON_GOODS, no),
                               {.tint = Theme::paleTint(no), .isCollectable = true})
                              .named("Liked" + std::to_string(no));
        // The value grows by 0.03 a slot, giving 0.15 for slot 5, so the tiles pop in one after
        // another.
        page._btnProps[no] = popIn(slot, 0.03F * static_cast<float>(no));
        page._imgPropIcons[no] = slot.symbol;
        page._imgPropQuestions[no] = slot.question;
    }
    return panel;
}

/// Fills its parent with the middle of the sprite that it is given.
Handle<Ui::Image> cropped(Node parent) {
    // The image covers its parent and so overhangs it in one direction unless the shapes match;
    // the mask cuts that off.
    parent.add<Ui::Mask>();
    const auto image = portrait(parent);
    image.add<Ui::AspectFitter>().mode = Ui::AspectFitter::Mode::CoverParent;
    // The sprite is set later and may be missing, in which case the last ratio stays. One of 300
    // by 200 gives 1.5.
    animate(image, [](SceneObject& shown, float) {
        if (const auto& picture = shown.require<Ui::Image>().sprite)
            shown.require<Ui::AspectFitter>().ratio = picture->size().x / picture->size().y;
    });
    return image;
}

Node album(Node parent, Page& page) {
    const auto [panel, cells] =
        slots(parent, "AlbumPanel", 4, "Photos that you take with the Camera go here");
    // The page gets both frames so that it can swap them; slots begin with the empty one.
    page._spriteNormalFrame = sprite("book/snapshot");
    page._spriteDsiableFrame = sprite("book/snapshot_empty");
    for (int no = 0; no < Page::kAlbumSlots; ++no) {
        const auto slot = popIn(group(cells, "Snapshot"), 0.015F * static_cast<float>(no));
        page._imgPicFrame[no] = skin(slot, "book/snapshot_empty");
        icon(slot, "photo", 36)->color.a = 0.2F;
        // The window is set in by the width of the frame's border, which is broader on the last
        // side, 13 against 7.
        page._imgPhoto[no] = cropped(group(slot, "Window").fill({7, 7, 7, 13}));
        page._imgTypeMovie[no] = icon(slot, "video", 34).on(kBottomRight, {13, 13});
        // The tap area comes last, over the pictures of the slot. `no` is captured by value, since
        // the loop's counter is gone when the press comes.
        page._imgButtons[no] = tapArea(slot, "Photo" + std::to_string(no),
                                       call({&page, [&page, no] { page.OnAlbumIconClick(no); }}));
    }
    return panel;
}

} // namespace

void buildProfilePage(Node card, CharaBookCtrl& book) {
    auto& page = card.add<Page>();
    page._mainCtrl = book;

    // The row is made first to stand at the top, but its tabs are added last, because each needs
    // the panel that it shows.
    const auto tabs = row(card, {.gap = kTight}).named("Tabs");
    page._pnlCharaDesc = about(card, page, book).object();
    page._pnlCharaGoods = goods(card, page, book).object();
    page._pnlCharaAlbum = album(card, page).object();
    tab(tabs, "About", call({&page, &Page::OnTabDesc}), page._pnlCharaDesc, "paw");
    tab(tabs, "Likes", call({&page, &Page::OnTabGoods}), page._pnlCharaGoods, "goods");
    tab(tabs, "Album", call({&page, &Page::OnTabAlbum}), page._pnlCharaAlbum, "photo");
}

} // namespace Scenes
