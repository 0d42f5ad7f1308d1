/*
 * Keeps a value within a range and shows it through the anchors of a fill and a handle. Value
 * setters, range changes and pointer input all go through Set, which stores, redraws and then
 * notifies if asked. A press or drag becomes a fraction along the parent of the handle or fill,
 * and then a value.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RectTransformUtility.h"

namespace Engine {

// The listeners of onValueChanged aren't copied, and the fill and handle are the source's own
// until RemapReferences runs.
Slider::Slider(const Slider& o)
    : Cloneable(o), min_(o.min_), max_(o.max_), value_(o.value_), wholeNumbers_(o.wholeNumbers_),
      direction_(o.direction_), fill_(o.fill_), handle_(o.handle_) {}

void Slider::RemapReferences(const CloneMap& map) {
    Selectable::RemapReferences(map);
    fill_ = map.Map(fill_.get());
    handle_ = map.Map(handle_.get());
}

void Slider::setMinValue(float v) {
    min_ = v;
    Set(value_, true);
    // Needed even after Set, which returns early when the value stays the same: 5 in 0..10 sits at
    // 0.5, but at 0.25 once the maximum is 20.
    UpdateVisuals();
}

void Slider::setMaxValue(float v) {
    max_ = v;
    Set(value_, true);
    UpdateVisuals();
}

void Slider::setWholeNumbers(bool on) {
    wholeNumbers_ = on;
    Set(value_, true);
    UpdateVisuals();
}

void Slider::setDirection(Direction d) {
    direction_ = d;
    UpdateVisuals();
}

void Slider::setFillRect(RectTransform* r) {
    fill_ = r;
    UpdateVisuals();
}

void Slider::setHandleRect(RectTransform* r) {
    handle_ = r;
    UpdateVisuals();
}

float Slider::normalizedValue() const {
    if (max_ == min_) return 0;
    return std::clamp((value_ - min_) / (max_ - min_), 0.0f, 1.0f);
}

void Slider::setNormalizedValue(float v) { setValue(min_ + (max_ - min_) * std::clamp(v, 0.0f, 1.0f)); }

void Slider::Set(float v, bool notify) {
    // std::clamp needs ordered bounds, and the minimum may be above the maximum.
    float lo = std::min(min_, max_), hi = std::max(min_, max_);
    float clamped = std::clamp(v, lo, hi);
    if (wholeNumbers_) clamped = std::round(clamped);
    if (clamped == value_) return;
    value_ = clamped;
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(value_);
}

void Slider::UpdateVisuals() {
    float n = normalizedValue();
    int a = axis();
    if (RectTransform* f = fill_.get()) {
        Vector2 aMin{0, 0}, aMax{1, 1};
        // A reversed fill grows from the far end: at 0.25 it spans 0.75 to 1.
        if (reversed()) aMin[a] = 1 - n;
        else aMax[a] = n;
        f->SetLayout(aMin, aMax, f->pivot(), f->sizeDelta(), f->anchoredPosition());
    }
    if (RectTransform* h = handle_.get()) {
        Vector2 aMin{0, 0}, aMax{1, 1};
        float at = reversed() ? 1 - n : n;
        aMin[a] = at;
        aMax[a] = at;
        h->SetLayout(aMin, aMax, h->pivot(), h->sizeDelta(), h->anchoredPosition());
    }
}

void Slider::UpdateDrag(const PointerEventData& e) {
    // Anchors are fractions of the parent's rectangle, so the pointer is measured there, the
    // handle's parent first.
    RectTransform* area = handle_ && handle_->parent() ? dynamic_cast<RectTransform*>(handle_->parent())
                          : fill_ && fill_->parent() ? dynamic_cast<RectTransform*>(fill_->parent())
                                                     : rectTransform();
    if (!area) return;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(area, e.position, e.pressEventCamera(), local)) return;
    Rect r = area->rect();
    int a = axis();
    float length = r.size()[a];
    if (length <= 0) return;
    // With a left edge of -50 and a length of 200, a local x of 0 gives 0.25, or 0.75 when
    // reversed.
    float t = std::clamp((local[a] - r.min()[a]) / length, 0.0f, 1.0f);
    setNormalizedValue(reversed() ? 1 - t : t);
}

void Slider::OnPointerDown(PointerEventData& e) {
    if (e.button != InputButton::Left || !IsActive() || !IsInteractable()) return;
    Selectable::OnPointerDown(e);
    UpdateDrag(e);
}

void Slider::OnDrag(PointerEventData& e) {
    if (e.button != InputButton::Left || !IsActive() || !IsInteractable()) return;
    UpdateDrag(e);
}

} // namespace Engine
