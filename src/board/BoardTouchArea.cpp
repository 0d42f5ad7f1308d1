// The pointer's mapping into the toy camera's picture.
#include "board/BoardTouchArea.h"

#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

using namespace Engine;

PointerEventData PointerInPicture(const Component* surface, const PointerEventData& e) {
    // A copy, so the caller's event keeps its screen position.
    PointerEventData data = e;
    auto* rect = dynamic_cast<RectTransform*>(surface->transform());
    auto* raw = surface->gameObject()->GetComponent<RawImage>();
    if (!rect || !raw || !raw->texture()) return data;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, e.position, e.pressEventCamera(), local))
        return data;
    Rect r = rect->rect();
    if (r.width <= 0 || r.height <= 0) return data;
    // The offset from the rectangle's corner, as a share of its size, scaled to the texture: with
    // r.x -200, width 400 and a texture 1000 wide, local.x 100 gives 300 / 400 = 0.75, so pixel
    // 750. Nothing is clamped here.
    data.position = {(local.x - r.x) / r.width * static_cast<float>(raw->texture()->width()),
                     (local.y - r.y) / r.height * static_cast<float>(raw->texture()->height())};
    return data;
}
