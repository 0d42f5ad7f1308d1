// PageView: page positions, swipe snapping and the glide.
#include "ui/PageView.h"

#include <algorithm>
#include <cmath>

#include "engine/Debug.h"
#include "engine/Time.h"
#include "engine/ui/RectTransform.h"

namespace Orvane::UI {

// Treats the scroll rect's normalised position as a row of pages. Init derives the page positions
// from the view and content widths, so both must have their final size before it runs. A jump sets
// the position at once, while a requested glide or the end of a drag only stores a target, which
// Update approaches frame by frame. isDrag and stopMove hold Update back, so a glide never works
// against the finger.
float PageView::Position() const { return scrollRect ? scrollRect->horizontalNormalizedPosition() : 0; }

void PageView::SetPosition(float v) {
    if (scrollRect) scrollRect->setHorizontalNormalizedPosition(v);
}

float PageView::Step() const { return posList.size() >= 2 ? posList[1] - posList[0] : 0; }

bool PageView::ValidPage(int index) const {
    if (index >= 0 && index < static_cast<int>(posList.size())) return true;
    Engine::Debug::LogError("error page index");
    return false;
}

void PageView::Init() {
    posList.clear();
    posList.push_back(0);
    Engine::RectTransform* view = scrollRect ? scrollRect->viewRect() : nullptr;
    Engine::RectTransform* content = scrollRect ? scrollRect->content() : nullptr;
    float vw = view ? view->rect().width : 0;
    float cw = content ? content->rect().width : 0;
    // Position 1 means scrolled by cw - vw, so page b sits at b * vw / (cw - vw). A view of 100
    // and a content of 400 give 0, 0.333, 0.667 and 1.
    if (vw > 0 && cw > vw)
        for (int b = 1; static_cast<float>(b) < cw / vw - 1; ++b) posList.push_back(vw * static_cast<float>(b) / (cw - vw));
    posList.push_back(1);
    // Set directly, so initialising reports no page change.
    currentPageIndex = 0;
}

void PageView::setPageIndex(int index) {
    if (index == currentPageIndex) return;
    // Stored before the callback, so a listener that reads the index sees the new page.
    currentPageIndex = index;
    if (OnPageChanged) OnPageChanged(index);
}

void PageView::setPage(int index) {
    if (!ValidPage(index)) return;
    targethorizontal = posList[static_cast<size_t>(index)];
    SetPosition(targethorizontal);
    setPageIndex(index);
}

void PageView::GlideTo(int index) {
    // The index must already be valid: pageTo checks it and OnEndDrag clamps it.
    targethorizontal = posList[static_cast<size_t>(index)];
    isDrag = false;
    startTime = 0;
    stopMove = false;
}

void PageView::pageTo(int index) {
    if (!ValidPage(index)) return;
    GlideTo(index);
    setPageIndex(index);
}

void PageView::Update() {
    if (isDrag || stopMove) return;
    startTime += Engine::Time::deltaTime();
    float t = std::clamp(startTime * smooting, 0.0f, 1.0f);
    float now = Position();
    // The step is a share of the distance still left, and the share grows with time. At smooting 4
    // it reaches 1 after 0.25 seconds, which lands on the target and ends the glide.
    SetPosition(now + (targethorizontal - now) * t);
    if (t >= 1) stopMove = true;
}

void PageView::OnBeginDrag(Engine::PointerEventData&) {
    isDrag = true;
    startDragHorizontal = Position();
}

void PageView::OnDrag(Engine::PointerEventData&) {
    if (!OnPageChanged || posList.empty()) return;
    float pos = Position();
    float half = Step() / 2;
    int page = 0;
    // Picks the last page whose position less half a step lies below pos: with pages at 0, 0.5 and
    // 1, position 0.6 gives page 1. currentPageIndex stays as it was, because OnEndDrag counts
    // from it.
    for (size_t i = 0; i < posList.size() && pos > posList[i] - half; ++i) page = static_cast<int>(i);
    OnPageChanged(page);
}

void PageView::OnEndDrag(Engine::PointerEventData&) {
    if (posList.empty()) {
        isDrag = false;
        return;
    }
    float delta = Position() - startDragHorizontal;
    float step = Step();
    int page = currentPageIndex;
    if (step > 0) {
        int k = static_cast<int>(std::trunc(delta / step));
        page += k;
        float rest = delta - static_cast<float>(k) * step;
        // With step 0.5 the threshold is 0.12: a drag of 0.3 has no whole page and a rest of 0.3,
        // so it turns one page. A drag of 0.6 is one whole page with a rest of 0.1, so it also
        // turns just one.
        if (std::fabs(rest) > step * thresholdRate) page += rest > 0 ? 1 : -1;
    }
    page = std::clamp(page, 0, static_cast<int>(posList.size()) - 1);
    setPageIndex(page);
    // Runs even when the page is unchanged, which brings a short drag back to its page.
    GlideTo(page);
}

} // namespace Orvane::UI
