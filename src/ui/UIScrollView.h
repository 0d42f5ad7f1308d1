// A vertical list over a scroll view that keeps only the row views that fit the viewport (plus
// spares) and rebinds the ones leaving one end to the rows entering at the other.
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/ui/ScrollRect.h"
#include "ui/SVItem.h"

namespace Orvane::UI {

class UIScrollView : public Engine::Cloneable<UIScrollView, Engine::UIBehaviour> {
public:
    using DataRows = std::vector<std::shared_ptr<SVData>>;

    Engine::Ref<Engine::ScrollRect> ScrollRect;
    /// The row views in display order (first = top).
    std::vector<Engine::Ref<SVItem>> ItemsList;
    /// The row template.
    Engine::Ref<SVItem> Item;
    int ExtraItemCount = 0;
    DataRows DataList;
    /// Data row shown by the first row view.
    int currentIndex = 0;
    Engine::Vector2 itemSize{};
    /// Row templates by name (kept outside the content). With `TemplateOf` set, each data row is
    /// shown by a view of the template it names, views being pooled per template; `Item` then only
    /// gives the row size (else `itemSize` stands as set). Each row then takes the length of its own
    /// template (a short spacer row stays short).
    std::map<std::string, Engine::Ref<SVItem>> Templates;
    std::function<std::string(int dataIndex)> TemplateOf;

    /// Binds `dataList` (null keeps the bound rows), builds the row views and shows the list from
    /// `currentIndex` (clamped).
    void InitData(const DataRows* dataList, int currentIndex);
    void InitItems();
    /// Scrolls to `offsetY` (clamped).
    void SetContentOffsetY(float offsetY);
    /// The clamped offset at which data row `index` is at the top, moved by `offsetY`.
    float GetIndexOffset(int index, float offsetY) const;
    float checkOffsetY(float offsetY) const;
    int checkCurrentIndex(int index) const;
    void setCurrent(int index);
    void RefreshItemsView();
    void RefreshItemByIndex(int index);
    void RefreshItemPosByIndex(int index);
    /// Binds view `index` to data row `dIndex` without moving it.
    void UpdateItemData(int index, int dIndex);
    /// Moves view `index` to the place of data row `pIndex`.
    void UpdateItemPos(int index, int pIndex);
    void OnScroll(Engine::Vector2 normalizedPosition);
    void AddListener();
    void RemoveListener();

    int ItemCount() const { return static_cast<int>(ItemsList.size()); }
    int DataCount() const { return static_cast<int>(DataList.size()); }

    void RemapReferences(const Engine::CloneMap& map) override;
    /// The slot's view as it stands (null for a slot not bound yet in a list of several templates).
    SVItem* ViewAt(int slot) const {
        return slot >= 0 && slot < ItemCount() ? ItemsList[static_cast<size_t>(slot)].get() : nullptr;
    }

protected:
    void OnEnable() override { AddListener(); }
    void OnDisable() override { RemoveListener(); }

    /// Along which axis the rows follow each other.
    bool horizontal_ = false;

private:
    float ItemLength() const { return horizontal_ ? itemSize.x : itemSize.y; }
    float ViewportLength() const;
    float ContentLength() const;
    /// How far the content is scrolled from its start, positive towards the end.
    float ContentOffset() const;
    void SetContentOffset(float offset);
    void PlaceRow(SVItem* view, int dataIndex);
    /// The length of data row `dataIndex` along the list, and where it starts from the content's start.
    float RowLength(int dataIndex) const;
    float RowStart(int dataIndex) const;
    void Bind(SVItem* view, int dataIndex);
    int FirstIndexAt(float offset) const;
    /// The view of slot `slot` for data row `dataIndex`, swapped for one of the row's template when
    /// the list has several; null when the template is missing.
    SVItem* ViewFor(int slot, int dataIndex);
    void Park(const Engine::Ref<SVItem>& view);

    std::map<std::string, std::vector<Engine::Ref<SVItem>>> spare_;

    Engine::ListenerId listener_ = 0;
};

} // namespace Orvane::UI
