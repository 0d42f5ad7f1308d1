#include "board/GroundTouchArea.h"

#include "board/GroundView.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

using namespace Engine;

namespace {

/// The pointer's pixel in the toy camera's picture: through the picture's rectangle when the surface
/// shows it, else the screen pixel itself.
PointerEventData InPicture(const Component* surface, const PointerEventData& e) {
    PointerEventData data = e;
    auto* rect = dynamic_cast<RectTransform*>(surface->transform());
    auto* raw = surface->gameObject()->GetComponent<RawImage>();
    if (!rect || !raw || !raw->texture()) return data;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, e.position, e.pressEventCamera(), local))
        return data;
    Rect r = rect->rect();
    if (r.width <= 0 || r.height <= 0) return data;
    data.position = {(local.x - r.x) / r.width * static_cast<float>(raw->texture()->width()),
                     (local.y - r.y) / r.height * static_cast<float>(raw->texture()->height())};
    return data;
}

} // namespace

void GroundTouchArea::OnPointerDown(PointerEventData& e) {
    if (GroundView* g = board.get()) g->OnPointerDown(InPicture(this, e));
}

void GroundTouchArea::OnPointerUp(PointerEventData& e) {
    if (GroundView* g = board.get()) g->OnPointerUp(InPicture(this, e));
}

void GroundTouchArea::OnInitializePotentialDrag(PointerEventData& e) { e.useDragThreshold = false; }

void GroundTouchArea::OnDrag(PointerEventData& e) {
    if (GroundView* g = board.get()) g->OnPointerMove(InPicture(this, e));
}
