#pragma once

#include "common/ui/infinite_scroll.h"

namespace Quilldeck::Scroller {

/// What the two controllers share.
class ItemController : public Engine::Component, public IInfiniteScrollSetup {
public:
    void SetDataList(Rows lst) override;
    void OnPostSetupItems() override;
    void SetOnChangePageCallback(InfiniteScroll::PageCallback cb) { _onPageChange = std::move(cb); }

protected:
    InfiniteScroll& infiniteScroll() const { return object().require<InfiniteScroll>(); }
    void show(int index, Engine::SceneObject& view) const;

    int _max = 30;

private:
    InfiniteScroll::PageCallback _onPageChange;
    Rows _dataLst;
    bool _listening = false;
};

namespace Common {

/// Loops: after the last row comes the first again, in both directions.
class ItemControllerNormal : public ItemController {
public:
    void OnUpdateItem(int itemCount, Engine::SceneObject& obj) override;
};

} // namespace Common

namespace Limited {

/// Stops: views beyond the rows are hidden, and the content is exactly as long as the rows.
class ItemControllerLimited : public ItemController {
public:
    void SetDataList(Rows lst) override;
    void OnPostSetupItems() override;
    void OnUpdateItem(int itemCount, Engine::SceneObject& obj) override;
    void setDelta();
};

} // namespace Limited
} // namespace Quilldeck::Scroller
