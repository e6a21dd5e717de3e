#pragma once

#include "scenes/kit/lists.h"
#include "screens/paging/icons_item.h"
#include "screens/paging/paging_cpn.h"

namespace Scenes {

using Kavo::Pomu::App::Home::Cpnt::IconsItemCpn, Kavo::Pomu::App::Home::Cpnt::PagingCpn;

struct CollectionParts {
    Handle<PagingCpn> paging;
};

/// For the kit: fills a page's view with the tiles of `item`, named "Slot0" to "Slot8".
std::vector<ButtonWidget> slotGrid(Node view, IconsItemCpn& item);
/// For the kit: a `pager` with its `PagingCpn`.
Handle<PagingCpn> pageIndicator(Node parent, Handle<InfiniteScroll> pages);

/// Pages of nine tiles over their page indicator, for a `Theme::kTallPanel` popup. Each view is an `Item`
/// that reports to `receiver`; `decorate(item, no, tile)` adds the marks of one slot. It runs later, as a
/// `ViewBuilder` does.
template <std::derived_from<IconsItemCpn> Item>
Widget<InfiniteScroll, CollectionParts> collection(Node parent, std::string name, Handle<GameEntity> receiver,
                                                   std::function<void(Item&, int, ButtonWidget)> decorate) {
    const auto scroller = pages(parent, std::move(name), [receiver, decorate](Node view) {
        auto& item = view.add<Item>();
        item._sceneLogic = receiver;
        for (int no = 0; const ButtonWidget& slot : slotGrid(view, item))
            decorate(item, no++, slot);
    });
    return {scroller, *scroller, {pageIndicator(parent, scroller)}};
}

} // namespace Scenes
