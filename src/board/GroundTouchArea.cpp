#include "board/GroundTouchArea.h"

#include "board/GroundView.h"

void GroundTouchArea::OnPointerDown(Engine::PointerEventData& e) {
    if (GroundView* g = board.get()) g->OnPointerDown(e);
}

void GroundTouchArea::OnPointerUp(Engine::PointerEventData& e) {
    if (GroundView* g = board.get()) g->OnPointerUp(e);
}

void GroundTouchArea::OnInitializePotentialDrag(Engine::PointerEventData& e) { e.useDragThreshold = false; }

void GroundTouchArea::OnDrag(Engine::PointerEventData& e) {
    if (GroundView* g = board.get()) g->OnPointerMove(e);
}
