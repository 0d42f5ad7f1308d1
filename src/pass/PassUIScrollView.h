// The pass step list: a small pool of row views recycled over a scroll view's content, with
// empty space above the first and below the last step. The arithmetic is PassListGeometry's.
#pragma once
#include <memory>
#include <vector>

#include "engine/Math.h"
#include "engine/ui/ScrollRect.h"
#include "pass/PassListGeometry.h"
#include "ui/SVItem.h"

class PassUIScrollView : public Engine::Cloneable<PassUIScrollView, Engine::UIBehaviour> {
public:
    using DataRows = std::vector<std::shared_ptr<Orvane::UI::SVData>>;

    Engine::Ref<Engine::ScrollRect> ScrollRect;
    /// The row views in display order (first = top).
    std::vector<Engine::Ref<Orvane::UI::SVItem>> ItemsList;
    /// The row template.
    Engine::Ref<Orvane::UI::SVItem> Item;
    int ExtraItemCount = 0;
    DataRows DataList;
    /// Record shown by the first row view.
    int currentIndex = 0;
    Engine::Vector2 itemSize{};
    float headSpace = 0;
    float tailSpace = 0;

    /// Binds `dataList` (null keeps the bound records), builds the pool and shows the list from
    /// `currentIndex` (clamped). The scroll offset is left to the caller.
    void InitData(const DataRows* dataList, int currentIndex);
    void InitItems();
    int checkCurrentIndex(int index) const { return Geometry().checkCurrentIndex(index); }
    void setCurrent(int index) { currentIndex = checkCurrentIndex(index); }
    void RefreshItemsView();
    void RefreshItemByIndex(int index);
    void RefreshItemPosByIndex(int index);
    /// Binds view `index` to record `dIndex` without moving it.
    void UpdateItemData(int index, int dIndex);
    /// Moves view `index` to the place of record `pIndex`.
    void UpdateItemPos(int index, int pIndex);
    void OnScroll(Engine::Vector2 normalizedPosition);
    float checkOffsetY(float offsetY) const { return Geometry().checkOffsetY(offsetY); }
    /// The clamped offset at which record `index` is at the top, moved by `extra`.
    float GetIndexOffset(int index, float extra) const { return Geometry().GetIndexOffset(index, extra); }
    /// Scrolls to `offsetY` (clamped), refilling the pool when the first record changes.
    void SetContentOffsetY(float offsetY);
    float getMaxOffsetY() const { return Geometry().MaxOffsetY(); }
    float ContentOffsetY() const;
    /// Follows the scroll view's value changes (done on creation when the scroll view is set).
    void AddListener();

    int ItemCount() const { return static_cast<int>(ItemsList.size()); }
    int DataCount() const { return static_cast<int>(DataList.size()); }
    PassListGeometry Geometry() const;

    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Place(Orvane::UI::SVItem* view, int dataIndex);
    void Bind(Orvane::UI::SVItem* view, int dataIndex);

    Engine::ListenerId listener_ = 0;
};
