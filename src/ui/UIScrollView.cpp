// UIScrollView: row views recycled over a scroll view's content.
#include "ui/UIScrollView.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/util/UIUtil.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace Orvane::UI {

using Engine::RectTransform;

// Shows a long data list through a few row views. InitData sizes the content to the sum of the row
// lengths, then binds and places the views; OnScroll moves views from one end to the other when
// the first row changes. The shared rule is that slot i of ItemsList shows data row currentIndex +
// i, so a change of currentIndex must be followed by rebinding. With TemplateOf set, ViewFor picks
// each slot's view by template name and keeps unused ones in spare_.
void UIScrollView::RemapReferences(const Engine::CloneMap& map) {
    ScrollRect = map.Map(ScrollRect.get());
    Item = map.Map(Item.get());
    for (auto& view : ItemsList) view = map.Map(view.get());
    for (auto& [name, tmpl] : Templates) tmpl = map.Map(tmpl.get());
    for (auto& [name, views] : spare_)
        for (auto& view : views) view = map.Map(view.get());
}

void UIScrollView::AddListener() {
    // Dropping the old listener first means a repeated call can't leave two, since listener_
    // remembers a single id.
    RemoveListener();
    if (Engine::ScrollRect* sr = ScrollRect.get())
        listener_ = sr->onValueChanged.AddListener([this](Engine::Vector2 v) { OnScroll(v); }, this);
}

void UIScrollView::RemoveListener() {
    if (listener_ == 0) return;
    if (Engine::ScrollRect* sr = ScrollRect.get()) sr->onValueChanged.RemoveListener(listener_);
    listener_ = 0;
}

float UIScrollView::ViewportLength() const {
    Engine::ScrollRect* sr = ScrollRect.get();
    RectTransform* view = sr ? sr->viewRect() : nullptr;
    if (!view) return 0;
    return horizontal_ ? view->rect().width : view->rect().height;
}

float UIScrollView::ContentLength() const {
    Engine::ScrollRect* sr = ScrollRect.get();
    RectTransform* content = sr ? sr->content() : nullptr;
    if (!content) return 0;
    return horizontal_ ? content->rect().width : content->rect().height;
}

float UIScrollView::ContentOffset() const {
    Engine::ScrollRect* sr = ScrollRect.get();
    RectTransform* content = sr ? sr->content() : nullptr;
    if (!content) return 0;
    Engine::Vector2 p = content->anchoredPosition();
    // Content moves left, towards negative x, as a horizontal list advances, so the sign is
    // flipped to make the offset grow towards the end in both directions.
    return horizontal_ ? -p.x : p.y;
}

void UIScrollView::SetContentOffset(float offset) {
    Engine::ScrollRect* sr = ScrollRect.get();
    RectTransform* content = sr ? sr->content() : nullptr;
    if (!content) return;
    Engine::Vector2 p = content->anchoredPosition();
    if (horizontal_)
        p.x = -offset;
    else
        p.y = offset;
    content->setAnchoredPosition(p);
}

void UIScrollView::InitItems() {
    if (SVItem* tmpl = Item.get())
        if (RectTransform* r = tmpl->rectTransform()) itemSize = {r->rect().width, r->rect().height};
    Engine::ScrollRect* sr = ScrollRect.get();
    RectTransform* content = sr ? sr->content() : nullptr;
    if (!content) return;
    float len = ItemLength();
    // A viewport of 1000 with rows of 300 gives ceil(3.33) = 4, plus one for a first row scrolled
    // partly out, so 5 views before the extras.
    int needed = len > 0 ? static_cast<int>(std::ceil(ViewportLength() / len)) + ExtraItemCount + 1 : 0;
    if (TemplateOf && len > 0) {
        // Rows of their own lengths: as many views as the most rows the viewport can hold at once.
        const float view = ViewportLength();
        // Running sums of the row lengths: rows of 300, 100, 300 and 300 give starts 0, 300, 400,
        // 700 and 1000.
        std::vector<float> start(static_cast<size_t>(DataCount()) + 1, 0.0f);
        for (int d = 0; d < DataCount(); ++d) start[static_cast<size_t>(d) + 1] = start[static_cast<size_t>(d)] + RowLength(d);
        // From each row at the view's start, the rows that start before its end (the one more view
        // covers a first row scrolled partly out).
        int most = 0;
        for (int i = 0, j = 0; i < DataCount(); ++i) {
            // Starts never decrease, so j only moves forward and the scan stays linear. With the
            // starts above and a viewport of 500, row 0 reaches j = 3 and row 1 reaches j = 4, so
            // most is 3.
            j = std::max(j, i);
            while (j < DataCount() && start[static_cast<size_t>(j)] < start[static_cast<size_t>(i)] + view) ++j;
            most = std::max(most, j - i);
        }
        needed = most + ExtraItemCount + 1;
    }
    // There are never more views than data rows; an empty list gets none, and the slot methods
    // return early on that.
    needed = std::clamp(needed, 0, DataCount());
    if (TemplateOf) {
        // Slots are filled by template when bound; the spare views wait parked.
        while (ItemCount() > needed) {
            Park(ItemsList.back());
            ItemsList.pop_back();
        }
        // New slots are null here and get their view from ViewFor when first refreshed.
        ItemsList.resize(static_cast<size_t>(needed));
    } else if (needed != ItemCount()) {
        std::vector<SVItem*> views = UIUtil::AddChildrenInLayoutGroup<SVItem>(
            content, Item ? Item->gameObject() : nullptr, needed, false);
        ItemsList.assign(views.begin(), views.end());
    }
    // The start of the row after the last one is the total length of the list.
    float total = RowStart(DataCount());
    content->SetSizeWithCurrentAnchors(horizontal_ ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical,
                                       total);
}

void UIScrollView::InitData(const DataRows* dataList, int index) {
    if (dataList) DataList = *dataList;
    // The views must exist before setCurrent, because the clamp on the index depends on ItemCount.
    InitItems();
    currentIndex = 0;
    setCurrent(index);
    RefreshItemsView();
    SetContentOffset(GetIndexOffset(currentIndex, 0));
}

int UIScrollView::checkCurrentIndex(int index) const {
    // The last start that still gives each slot a row: 10 rows with 5 views allow at most 5,
    // showing rows 5 to 9. A higher index is pulled back to it.
    int top = DataCount() - ItemCount();
    if (top <= 0) return 0;
    return std::clamp(index, 0, top);
}

void UIScrollView::setCurrent(int index) { currentIndex = checkCurrentIndex(index); }

float UIScrollView::checkOffsetY(float offsetY) const {
    float room = ContentLength() - ViewportLength();
    // Content no longer than the viewport has no room to scroll and stays at 0.
    if (offsetY < 0 || room <= 0) return 0;
    return std::min(offsetY, room);
}

float UIScrollView::GetIndexOffset(int index, float offsetY) const {
    return checkOffsetY(RowStart(index) + offsetY);
}

float UIScrollView::RowLength(int dataIndex) const {
    if (TemplateOf) {
        auto it = Templates.find(TemplateOf(dataIndex));
        if (it != Templates.end() && it->second)
            if (RectTransform* r = it->second->rectTransform()) {
                const float own = horizontal_ ? r->rect().width : r->rect().height;
                // A template without a length of its own falls back to the shared item length.
                if (own > 0) return own;
            }
    }
    return ItemLength();
}

float UIScrollView::RowStart(int dataIndex) const {
    if (!TemplateOf) return ItemLength() * static_cast<float>(dataIndex);
    float start = 0;
    for (int d = 0; d < dataIndex; ++d) start += RowLength(d);
    return start;
}

int UIScrollView::FirstIndexAt(float offset) const {
    float len = ItemLength();
    // Guards the division below; it also sends a list with templates to row 0 when itemSize is not
    // set.
    if (len <= 0) return 0;
    // With rows of 300, offset 650 gives row 2; an overscroll of -50 gives -1, which the clamp
    // turns into 0.
    if (!TemplateOf) return checkCurrentIndex(static_cast<int>(std::floor(offset / len)));
    int d = 0;
    // Skips the rows that end at or before the offset, stopping at the last row. With rows of 300,
    // 100 and 300, offset 350 passes row 0 but not row 1, which ends at 400.
    for (float start = 0; d + 1 < DataCount() && start + RowLength(d) <= offset; ++d) start += RowLength(d);
    return checkCurrentIndex(d);
}

void UIScrollView::PlaceRow(SVItem* view, int dataIndex) {
    // Views are placed by their centre: row 2 of a list with rows of 300 starts at 600 and is
    // centred at 750, which is y = -750 in a vertical list.
    float centre = RowStart(dataIndex) + RowLength(dataIndex) / 2;
    if (horizontal_) {
        if (RectTransform* r = view->rectTransform()) r->setAnchoredPosition({centre, 0});
    } else {
        view->transform()->setLocalPosition({0, -centre, 0});
    }
}

// Hides the view and files it under its template name. The slot still refers to it afterwards, so
// the caller must clear or remove the slot, or one view would be in use twice.
void UIScrollView::Park(const Engine::Ref<SVItem>& view) {
    if (!view) return;
    view->gameObject()->SetActive(false);
    spare_[view->templateName].push_back(view);
}

SVItem* UIScrollView::ViewFor(int slot, int dataIndex) {
    Engine::Ref<SVItem>& current = ItemsList[static_cast<size_t>(slot)];
    if (!TemplateOf) return current.get();
    std::string name = TemplateOf(dataIndex);
    if (current && current->templateName == name) return current.get();
    Park(current);
    current = nullptr;
    auto& pool = spare_[name];
    // Pool entries that have become null are discarded until a usable view turns up.
    while (!pool.empty() && !current) {
        current = pool.back();
        pool.pop_back();
    }
    if (!current) {
        auto it = Templates.find(name);
        Engine::ScrollRect* sr = ScrollRect.get();
        RectTransform* content = sr ? sr->content() : nullptr;
        // The previous view is already parked by now, so a failure leaves the slot empty.
        if (it == Templates.end() || !it->second || !content) {
            Engine::Debug::LogWarning("UIScrollView: no row template \"" + name + "\"");
            return nullptr;
        }
        Engine::GameObject* made = Engine::Instantiate(it->second->gameObject(), content, false);
        current = made->GetComponent<SVItem>();
        if (!current) return nullptr;
        // This name lets ViewFor recognise the view later and Park return it to the right pool.
        current->templateName = name;
    }
    current->gameObject()->SetActive(true);
    return current.get();
}

void UIScrollView::Bind(SVItem* view, int dataIndex) {
    if (dataIndex < 0 || dataIndex >= DataCount()) return;
    SVData* data = DataList[static_cast<size_t>(dataIndex)].get();
    if (!data) return;
    view->UpdateData(data);
}

void UIScrollView::RefreshItemsView() {
    for (int i = 0; i < ItemCount(); ++i) RefreshItemByIndex(i);
}

// Takes a slot, not a data row, and clamps it to the existing slots.
void UIScrollView::RefreshItemByIndex(int index) {
    if (ItemCount() == 0) return;
    index = std::clamp(index, 0, ItemCount() - 1);
    int d = currentIndex + index;
    if (d < 0 || d >= DataCount() || !DataList[static_cast<size_t>(d)]) return;
    SVItem* view = ViewFor(index, d);
    if (!view) return;
    view->UpdateData(DataList[static_cast<size_t>(d)].get());
    // ViewFor may have swapped in a view that still stands at another row's place, so it is
    // positioned each time.
    RefreshItemPosByIndex(index);
}

void UIScrollView::RefreshItemPosByIndex(int index) {
    if (ItemCount() == 0) return;
    index = std::clamp(index, 0, ItemCount() - 1);
    if (SVItem* view = ItemsList[static_cast<size_t>(index)].get()) PlaceRow(view, currentIndex + index);
}

void UIScrollView::UpdateItemData(int index, int dIndex) {
    if (ItemCount() == 0 || DataCount() == 0) return;
    index = std::clamp(index, 0, ItemCount() - 1);
    dIndex = std::clamp(dIndex, 0, DataCount() - 1);
    if (SVItem* view = ViewFor(index, dIndex)) Bind(view, dIndex);
}

void UIScrollView::UpdateItemPos(int index, int pIndex) {
    if (ItemCount() == 0 || DataCount() == 0) return;
    index = std::clamp(index, 0, ItemCount() - 1);
    if (SVItem* view = ItemsList[static_cast<size_t>(index)].get()) PlaceRow(view, std::clamp(pIndex, 0, DataCount() - 1));
}

void UIScrollView::OnScroll(Engine::Vector2) {
    int first = FirstIndexAt(ContentOffset());
    // Movement within the same first row needs no rebinding.
    if (first == currentIndex) return;
    int old = currentIndex;
    setCurrent(first);
    int n = std::abs(old - currentIndex);
    int views = ItemCount();
    // A jump of at least as many rows as there are views leaves no row in common, so the slots are
    // rebound where they are.
    if (n >= views) {
        RefreshItemsView();
    } else if (currentIndex > old) {
        // The views leaving the top go to the bottom, bound to the rows entering there.
        for (int k = 0; k < n; ++k) {
            Engine::Ref<SVItem> view = ItemsList.front();
            ItemsList.erase(ItemsList.begin());
            ItemsList.push_back(view);
            // Going from row 2 to row 4 with 5 views gives n = 2 and rows 7 and 8. The row is
            // passed explicitly because the moved view sits in the last slot, which by
            // currentIndex would mean row 8 both times.
            int d = currentIndex + views - n + k;
            UpdateItemData(views - 1, d);
            UpdateItemPos(views - 1, d);
        }
    } else {
        for (int k = 0; k < n; ++k) {
            Engine::Ref<SVItem> view = ItemsList.back();
            ItemsList.pop_back();
            // Inserting at k keeps the display order: going from row 4 to row 2, the last view
            // becomes slot 0 for row 2 and the next one slot 1 for row 3.
            ItemsList.insert(ItemsList.begin() + k, view);
            RefreshItemByIndex(k);
        }
    }
}

void UIScrollView::SetContentOffsetY(float offsetY) {
    float a = checkOffsetY(offsetY);
    int first = FirstIndexAt(a);
    if (first != currentIndex) {
        setCurrent(first);
        // The rows are rebound before the content moves, so an OnScroll set off by the move finds
        // currentIndex already right.
        RefreshItemsView();
    }
    SetContentOffset(a);
}

} // namespace Orvane::UI
