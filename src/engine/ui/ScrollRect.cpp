/*
 * Scrolls a content rectangle behind a view by drag, wheel or code, and lets it glide or spring
 * back. The input handlers move the content at once; LateUpdate then adds the motion that goes on
 * without input, estimates the drag velocity and reports changes. Both rectangles are compared in
 * the view's local space through two cached bounds, so UpdateBounds must run before
 * CalculateOffset or any position arithmetic. A drag works from the start points saved by
 * OnBeginDrag.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>
#include <limits>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/CanvasUpdate.h"
#include "engine/ui/RectTransformUtility.h"

namespace Engine {
namespace {
// Turns the distance pulled past the edge into the smaller distance shown. It keeps the sign and
// approaches the view size without reaching it: 100 past the edge of a 200 view shows about 43.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0) return 0;
    return (1 - (1 / ((std::fabs(overStretching) * 0.55f / viewSize) + 1))) * viewSize * (overStretching < 0 ? -1.0f : 1.0f);
}

/// A critically damped spring towards `target` (the usual smooth-damp).
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    // The floor keeps the division below finite when the smooth time is zero. `dt` must be above
    // zero, as it is a divisor further down.
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2 / smoothTime;
    float x = omega * dt;
    float e = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * e;
    float out = target + (change + temp) * e;
    // True when the step has passed the target; the value then lands on it and the velocity
    // becomes zero, so there is no swing back.
    if ((target - current > 0) == (out > target)) {
        out = target;
        velocity = (out - target) / dt;
    }
    return out;
}

// The tolerance grows with the values, with a small fixed floor so that numbers near zero can
// still match.
bool Approximately(float a, float b) {
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), std::numeric_limits<float>::epsilon() * 8);
}
} // namespace

// Takes over the settings and references but not the drag, velocity or previous-frame state. The
// references still point at the source's objects until RemapReferences runs.
ScrollRect::ScrollRect(const ScrollRect& o)
    : Cloneable(o), horizontal(o.horizontal), vertical(o.vertical), movementType(o.movementType),
      elasticity(o.elasticity), inertia(o.inertia), decelerationRate(o.decelerationRate),
      scrollSensitivity(o.scrollSensitivity), content_(o.content_), viewport_(o.viewport_) {}

void ScrollRect::RemapReferences(const CloneMap& map) {
    content_ = map.Map(content_.get());
    viewport_ = map.Map(viewport_.get());
}

RectTransform* ScrollRect::viewRect() const {
    if (RectTransform* v = viewport_.get()) return v;
    return rectTransform();
}

// Makes the next LateUpdate record a baseline without raising onValueChanged.
void ScrollRect::OnEnable() { hasPrev_ = false; }

void ScrollRect::OnDisable() {
    dragging_ = false;
    scrolling_ = false;
    velocity_ = {};
}

ScrollRect::Bounds ScrollRect::ContentBounds() const {
    RectTransform* c = content_.get();
    RectTransform* view = viewRect();
    if (!c || !view) return {};
    auto corners = c->GetWorldCorners();
    // Starts inside out, so the first corner sets both ends. All four corners are needed because
    // content may be rotated or scaled relative to the view.
    Bounds b{{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()},
             {std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()}};
    for (const Vector3& w : corners) {
        Vector2 p = view->InverseTransformPoint(w).xy();
        b.min = {std::min(b.min.x, p.x), std::min(b.min.y, p.y)};
        b.max = {std::max(b.max.x, p.x), std::max(b.max.y, p.y)};
    }
    return b;
}

// Refreshes the cached bounds even from const getters, so a position read always uses the current
// rectangles.
void ScrollRect::UpdateBounds() const {
    RectTransform* view = viewRect();
    if (!view) return;
    Rect r = view->rect();
    viewBounds_ = {r.min(), r.max()};
    contentBounds_ = ContentBounds();
    if (!content_) return;
    // Content smaller than the view counts as view-sized, placed by its pivot.
    Vector2 size = contentBounds_.size(), center = contentBounds_.center();
    Vector2 pivot = content_->pivot();
    Vector2 excess = viewBounds_.size() - size;
    for (int axis = 0; axis < 2; ++axis)
        if (excess[axis] > 0) {
            // For a view from -100 to 100 and content from -100 to 0 with pivot 0, the excess is
            // 100 and the center moves from -50 to 0. The bounds then match the view, and the
            // content rests at its left edge with no offset.
            center[axis] -= excess[axis] * (pivot[axis] - 0.5f);
            size[axis] = viewBounds_.size()[axis];
        }
    contentBounds_ = {center - size / 2, center + size / 2};
}

// Returns the correction that closes the gap left in the view if the content moved by `delta`.
// With a view of 0 to 200 and content of 0 to 500, a move of 30 leaves a gap on the left and gives
// -30. Disabled axes and unrestricted movement give zero.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset{};
    if (movementType == MovementType::Unrestricted) return offset;
    Vector2 min = contentBounds_.min, max = contentBounds_.max;
    if (horizontal) {
        min.x += delta.x;
        max.x += delta.x;
        float maxOffset = viewBounds_.max.x - max.x;
        float minOffset = viewBounds_.min.x - min.x;
        // UpdateBounds has made the content at least as large as the view, so a gap can open at
        // one end only. The small margin ignores rounding noise.
        if (minOffset < -0.001f) offset.x = minOffset;
        else if (maxOffset > 0.001f) offset.x = maxOffset;
    }
    if (vertical) {
        min.y += delta.y;
        max.y += delta.y;
        float maxOffset = viewBounds_.max.y - max.y;
        float minOffset = viewBounds_.min.y - min.y;
        if (maxOffset > 0.001f) offset.y = maxOffset;
        else if (minOffset < -0.001f) offset.y = minOffset;
    }
    return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    RectTransform* c = content_.get();
    if (!c) return;
    Vector2 now = c->anchoredPosition();
    // A disabled axis keeps its current position, whatever the caller asked for.
    if (!horizontal) position.x = now.x;
    if (!vertical) position.y = now.y;
    if (position != now) {
        c->setAnchoredPosition(position);
        UpdateBounds();
    }
}

float ScrollRect::horizontalNormalizedPosition() const {
    UpdateBounds();
    float cs = contentBounds_.size().x, vs = viewBounds_.size().x;
    // Nothing is hidden, so there is no range to divide by and the answer is one end or the other.
    if (cs <= vs || Approximately(cs, vs)) return viewBounds_.min.x > contentBounds_.min.x ? 1.0f : 0.0f;
    // A view of 0 to 200 over content of -100 to 400 gives 100 / 300, about 0.33.
    return (viewBounds_.min.x - contentBounds_.min.x) / (cs - vs);
}

float ScrollRect::verticalNormalizedPosition() const {
    UpdateBounds();
    float cs = contentBounds_.size().y, vs = viewBounds_.size().y;
    if (cs <= vs || Approximately(cs, vs)) return viewBounds_.min.y > contentBounds_.min.y ? 1.0f : 0.0f;
    return (viewBounds_.min.y - contentBounds_.min.y) / (cs - vs);
}

void ScrollRect::setNormalizedPosition(Vector2 v) {
    SetNormalizedPosition(v.x, 0);
    SetNormalizedPosition(v.y, 1);
}

void ScrollRect::SetNormalizedPosition(float value, int axis) {
    RectTransform* c = content_.get();
    if (!c) return;
    // Comes before the bounds are measured, so that sizes changed by the canvas update are
    // counted.
    CanvasUpdate::Perform();
    UpdateBounds();
    float hidden = contentBounds_.size()[axis] - viewBounds_.size()[axis];
    // With 300 hidden, a view minimum of 0 and a value of 0.25, the content's minimum belongs at
    // -75. If it is at -100 now, the anchored position moves by 25.
    float contentMin = viewBounds_.min[axis] - value * hidden;
    Vector2 ap = c->anchoredPosition();
    float target = ap[axis] + contentMin - contentBounds_.min[axis];
    if (std::fabs(ap[axis] - target) > 0.01f) {
        ap[axis] = target;
        c->setAnchoredPosition(ap);
        // Stops a running glide on this axis, which would otherwise carry the content away from
        // the position just set.
        velocity_[axis] = 0;
        UpdateBounds();
    }
}

// A press alone stops the glide, before any drag begins.
void ScrollRect::OnInitializePotentialDrag(PointerEventData& e) {
    if (e.button != InputButton::Left) return;
    velocity_ = {};
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    if (e.button != InputButton::Left || !IsActive() || !content_) return;
    UpdateBounds();
    pointerStartLocal_ = {};
    RectTransformUtility::ScreenPointToLocalPointInRectangle(viewRect(), e.position, e.pressEventCamera(), pointerStartLocal_);
    // OnDrag adds the pointer's whole travel to this start position instead of summing small
    // steps, so rounding does not build up and content pulled past an edge follows the pointer
    // back.
    contentStartPosition_ = content_->anchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnEndDrag(PointerEventData& e) {
    if (e.button != InputButton::Left) return;
    // The velocity is kept, so LateUpdate can continue the motion as a glide.
    dragging_ = false;
}

void ScrollRect::OnDrag(PointerEventData& e) {
    if (!dragging_ || e.button != InputButton::Left || !IsActive() || !content_) return;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(viewRect(), e.position, e.pressEventCamera(), local)) return;
    UpdateBounds();
    Vector2 position = contentStartPosition_ + (local - pointerStartLocal_);
    Vector2 offset = CalculateOffset(position - content_->anchoredPosition());
    // Brings the content back to the edge; elastic movement then gives part of the overshoot back.
    // At 30 past the edge of a 200 view, the offset is -30 and the rubber delta about -15, so the
    // content ends about 15 past it.
    position += offset;
    if (movementType == MovementType::Elastic) {
        if (offset.x != 0) position.x -= RubberDelta(offset.x, viewBounds_.size().x);
        if (offset.y != 0) position.y -= RubberDelta(offset.y, viewBounds_.size().y);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnScroll(PointerEventData& e) {
    if (!IsActive() || !content_) return;
    CanvasUpdate::Perform();
    UpdateBounds();
    Vector2 delta = e.scrollDelta;
    // Wheel "up" moves content down in UI space.
    delta.y *= -1;
    if (vertical && !horizontal) {
        // With one axis enabled the stronger wheel direction drives it, so a sideways wheel also
        // scrolls a vertical list.
        if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
        delta.x = 0;
    }
    if (horizontal && !vertical) {
        if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
        delta.y = 0;
    }
    // Tells the next LateUpdate to use three times the elasticity time, so the spring does not
    // fight the wheel as hard.
    if (e.IsScrolling()) scrolling_ = true;
    Vector2 position = content_->anchoredPosition() + delta * scrollSensitivity;
    // Elastic movement is not limited here, so the wheel may overshoot and the spring brings the
    // content back.
    if (movementType == MovementType::Clamped) position += CalculateOffset(position - content_->anchoredPosition());
    SetContentAnchoredPosition(position);
    UpdateBounds();
}

void ScrollRect::UpdatePrevData() {
    prevPosition_ = content_ ? content_->anchoredPosition() : Vector2{};
    prevViewBounds_ = viewBounds_;
    prevContentBounds_ = contentBounds_;
    hasPrev_ = true;
}

void ScrollRect::LateUpdate() {
    RectTransform* c = content_.get();
    if (!c) return;
    UpdateBounds();
    float dt = Time::unscaledDeltaTime();
    Vector2 offset = CalculateOffset({});
    // A frame without elapsed time is skipped because both the spring and the drag velocity divide
    // by `dt`.
    if (dt > 0) {
        if (!dragging_ && (offset != Vector2{} || velocity_ != Vector2{})) {
            Vector2 position = c->anchoredPosition();
            for (int axis = 0; axis < 2; ++axis) {
                // Each axis picks its own case: a spring while it is past an edge, a slowing glide
                // with inertia, or else a stop.
                if (movementType == MovementType::Elastic && offset[axis] != 0) {
                    float speed = velocity_[axis];
                    float smooth = scrolling_ ? elasticity * 3 : elasticity;
                    position[axis] = SmoothDamp(position[axis], position[axis] + offset[axis], speed, smooth, dt);
                    if (std::fabs(speed) < 1) speed = 0;
                    velocity_[axis] = speed;
                } else if (inertia) {
                    // The rate is the share of speed left after one second, whatever the frame
                    // rate: at 0.135, a speed of 1000 falls to 135.
                    velocity_[axis] *= std::pow(decelerationRate, dt);
                    // The decay alone would never reach zero, so speeds below 1 unit per second
                    // are cut off.
                    if (std::fabs(velocity_[axis]) < 1) velocity_[axis] = 0;
                    position[axis] += velocity_[axis] * dt;
                } else {
                    velocity_[axis] = 0;
                }
            }
            if (movementType == MovementType::Clamped) position += CalculateOffset(position - c->anchoredPosition());
            SetContentAnchoredPosition(position);
        }
        if (dragging_ && inertia) {
            Vector2 newVelocity = (c->anchoredPosition() - prevPosition_) / dt;
            // Blends in the latest speed to smooth out jitter: a frame of 0.02 s counts for 20%,
            // one of 0.1 s or more replaces the old value. Holding still before release lets the
            // velocity die down.
            velocity_ = Vector2::Lerp(velocity_, newVelocity, std::min(1.0f, dt * 10));
        }
    }
    if (!hasPrev_) {
        UpdatePrevData();
    } else if (!(viewBounds_ == prevViewBounds_) || !(contentBounds_ == prevContentBounds_) ||
               c->anchoredPosition() != prevPosition_) {
        // Saved before the listeners run, so a move made by a listener is noticed on the next
        // frame.
        UpdatePrevData();
        onValueChanged.Invoke(normalizedPosition());
    }
    scrolling_ = false;
}

} // namespace Engine
