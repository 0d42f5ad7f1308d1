// A horizontal scroll view that snaps to whole pages when the finger lifts and glides to a page
// on request.
#pragma once
#include <functional>
#include <vector>

#include "engine/ui/EventHandlers.h"
#include "engine/ui/ScrollRect.h"

namespace Orvane::UI {

class PageView : public Engine::Cloneable<PageView, Engine::UIBehaviour>,
                 public Engine::IBeginDragHandler,
                 public Engine::IDragHandler,
                 public Engine::IEndDragHandler {
public:
    Engine::Ref<Engine::ScrollRect> scrollRect;
    /// Normalised horizontal position the glide moves to.
    float targethorizontal = 0;
    bool isDrag = false;
    /// Normalised position of each page, first 0, last 1.
    std::vector<float> posList;
    int currentPageIndex = -1;
    /// Told every page change, and the page under the finger while dragging.
    std::function<void(int)> OnPageChanged;
    bool stopMove = true;
    /// The glide lasts 1 / smooting seconds.
    float smooting = 4;
    /// Share of a page a drag must pass beyond whole pages to turn one more.
    float thresholdRate = 0.24f;
    float startTime = 0;
    float startDragHorizontal = 0;

    void Init();
    /// Jumps to a page at once.
    void setPage(int index);
    /// Glides to a page.
    void pageTo(int index);
    void setPageIndex(int index);

    void OnBeginDrag(Engine::PointerEventData& e) override;
    void OnDrag(Engine::PointerEventData& e) override;
    void OnEndDrag(Engine::PointerEventData& e) override;

    void RemapReferences(const Engine::CloneMap& map) override { scrollRect = map.Map(scrollRect.get()); }

protected:
    void Update() override;

private:
    float Position() const;
    void SetPosition(float v);
    float Step() const;
    bool ValidPage(int index) const;
    void GlideTo(int index);
};

} // namespace Orvane::UI
