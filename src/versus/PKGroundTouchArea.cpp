// PKGroundTouchArea: screen pointer positions mapped into the toy camera's picture.
#include "versus/PKGroundTouchArea.h"

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "versus/PKGroundView.h"

using namespace Engine;

namespace {

/// The pointer's pixel in the picture the surface shows, else the screen pixel itself.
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

void PKGroundTouchArea::OnPointerDown(PointerEventData& e) {
    if (PKGroundView* g = board.get()) g->OnPointerDown(InPicture(this, e));
}

void PKGroundTouchArea::OnPointerUp(PointerEventData& e) {
    if (PKGroundView* g = board.get()) g->OnPointerUp(InPicture(this, e));
}

// Sliding from toy to toy needs no drag threshold.
void PKGroundTouchArea::OnInitializePotentialDrag(PointerEventData& e) { e.useDragThreshold = false; }

void PKGroundTouchArea::OnDrag(PointerEventData& e) {
    if (PKGroundView* g = board.get()) g->OnPointerMove(InPicture(this, e));
}
