// PassUIScrollView: the step list's pool of row views over the scroll view's content.
#include "pass/PassUIScrollView.h"

#include <algorithm>

#include "core/util/UIUtil.h"
#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"

using Engine::RectTransform;
using Orvane::UI::SVData;
using Orvane::UI::SVItem;

// A copied component still points at the original's objects; each reference is translated to its
// counterpart in the copy.
void PassUIScrollView::RemapReferences(const Engine::CloneMap& map) {
    ScrollRect = map.Map(ScrollRect.get());
    Item = map.Map(Item.get());
    for (auto& view : ItemsList) view = map.Map(view.get());
    // The copy follows its own scroll view, not the original's subscription.
    listener_ = 0;
}

// Does nothing while ScrollRect is unset; whoever assigns it later has to call AddListener.
void PassUIScrollView::Awake() { AddListener(); }

void PassUIScrollView::OnDestroy() {
    if (listener_ == 0) return;
    // The callback captures this object, so it must not outlive it.
    if (Engine::ScrollRect* sr = ScrollRect.get()) sr->onValueChanged.RemoveListener(listener_);
    listener_ = 0;
}

void PassUIScrollView::AddListener() {
    Engine::ScrollRect* sr = ScrollRect.get();
    // A non-zero id means already subscribed, so repeated calls do not make OnScroll run twice per
    // change.
    if (!sr || listener_ != 0) return;
    listener_ = sr->onValueChanged.AddListener([this](Engine::Vector2 v) { OnScroll(v); }, this);
}

// Built anew on each call, so changed records, spaces or viewport size take effect without a
// separate update. Without a viewport its height stays 0.
PassListGeometry PassUIScrollView::Geometry() const {
    PassListGeometry g;
    g.itemHeight = itemSize.y;
    g.headSpace = headSpace;
    g.tailSpace = tailSpace;
    g.extraItemCount = ExtraItemCount;
    g.dataCount = DataCount();
    Engine::ScrollRect* sr = ScrollRect.get();
    if (RectTransform* view = sr ? sr->viewRect() : nullptr) g.viewportHeight = view->rect().height;
    return g;
}

float PassUIScrollView::ContentOffsetY() const {
    Engine::ScrollRect* sr = ScrollRect.get();
    RectTransform* content = sr ? sr->content() : nullptr;
    return content ? content->anchoredPosition().y : 0;
}

void PassUIScrollView::InitItems() {
    // The row size has to be known before Geometry is asked, since pool size and content height
    // both depend on it.
    if (SVItem* tmpl = Item.get())
        if (RectTransform* r = tmpl->rectTransform()) itemSize = {r->rect().width, r->rect().height};
    Engine::ScrollRect* sr = ScrollRect.get();
    RectTransform* content = sr ? sr->content() : nullptr;
    if (!content) return;
    PassListGeometry g = Geometry();
    int needed = g.PoolSize();
    if (needed != ItemCount()) {
        // Other children of the content (the screen's highlight layers) are no rows.
        std::vector<SVItem*> views = UIUtil::AddTItemInLayoutGroup<SVItem>(
            content, Item ? Item->gameObject() : nullptr, needed, false);
        ItemsList.assign(views.begin(), views.end());
    }
    // Set even when the pool is unchanged: going from 20 to 30 records can keep the same number of
    // views but needs a longer content.
    content->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, g.ContentHeight());
}

void PassUIScrollView::InitData(const DataRows* dataList, int index) {
    if (dataList) DataList = *dataList;
    // The order matters: clamping the index needs the row size and record count, and the refresh
    // needs both the pool and the clamped index.
    InitItems();
    setCurrent(index);
    RefreshItemsView();
}

void PassUIScrollView::Place(SVItem* view, int dataIndex) {
    view->transform()->setLocalPosition({0, Geometry().RowCentreY(dataIndex), 0});
}

void PassUIScrollView::Bind(SVItem* view, int dataIndex) {
    // A record out of range, or an empty entry, leaves the view with what it last showed.
    if (dataIndex < 0 || dataIndex >= DataCount()) return;
    if (SVData* data = DataList[static_cast<size_t>(dataIndex)].get()) view->UpdateData(data);
}

void PassUIScrollView::RefreshItemsView() {
    for (int k = 0; k < ItemCount(); ++k) RefreshItemByIndex(k);
}

void PassUIScrollView::RefreshItemByIndex(int index) {
    if (ItemCount() == 0) return;
    index = std::clamp(index, 0, ItemCount() - 1);
    SVItem* view = ItemsList[static_cast<size_t>(index)].get();
    // With currentIndex 5, view 2 shows record 7. If that record does not exist, the view is
    // neither refilled nor moved.
    int d = currentIndex + index;
    if (!view || d < 0 || d >= DataCount() || !DataList[static_cast<size_t>(d)]) return;
    view->UpdateData(DataList[static_cast<size_t>(d)].get());
    RefreshItemPosByIndex(index);
}

void PassUIScrollView::RefreshItemPosByIndex(int index) {
    if (ItemCount() == 0) return;
    index = std::clamp(index, 0, ItemCount() - 1);
    if (SVItem* view = ItemsList[static_cast<size_t>(index)].get()) Place(view, currentIndex + index);
}

void PassUIScrollView::UpdateItemData(int index, int dIndex) {
    if (ItemCount() == 0 || DataCount() == 0) return;
    index = std::clamp(index, 0, ItemCount() - 1);
    if (SVItem* view = ItemsList[static_cast<size_t>(index)].get()) Bind(view, std::clamp(dIndex, 0, DataCount() - 1));
}

void PassUIScrollView::UpdateItemPos(int index, int pIndex) {
    if (ItemCount() == 0 || DataCount() == 0) return;
    index = std::clamp(index, 0, ItemCount() - 1);
    if (SVItem* view = ItemsList[static_cast<size_t>(index)].get()) Place(view, std::clamp(pIndex, 0, DataCount() - 1));
}

// The normalized position is ignored; the offset is read from the content itself.
void PassUIScrollView::OnScroll(Engine::Vector2) {
    PassListGeometry g = Geometry();
    int to = g.IndexAtScroll(ContentOffsetY());
    // Scrolling within one row ends here, so rows are touched only when the first record changes.
    if (to == currentIndex) return;
    PassListGeometry::Rotation rot = g.Rotate(currentIndex, to);
    currentIndex = to;
    // With a pool of 8 going from 3 to 5, the two top views move to the end and slots 6 and 7 take
    // records 11 and 12. The other six keep their data and place.
    for (const PassListRefill& r : ApplyRotation(ItemsList, rot, to)) {
        UpdateItemData(r.slot, r.record);
        UpdateItemPos(r.slot, r.record);
    }
}

void PassUIScrollView::SetContentOffsetY(float offsetY) {
    PassListGeometry g = Geometry();
    float y = g.checkOffsetY(offsetY);
    int first = g.IndexAtJump(y);
    if (first != currentIndex) {
        // Updated before the content moves, so a scroll event raised by the move starts from the
        // new first record.
        currentIndex = first;
        RefreshItemsView();
    }
    Engine::ScrollRect* sr = ScrollRect.get();
    if (RectTransform* content = sr ? sr->content() : nullptr) {
        // Only y is replaced; the horizontal position is kept.
        Engine::Vector2 p = content->anchoredPosition();
        p.y = y;
        content->setAnchoredPosition(p);
    }
}
