// Scroll views: a content rectangle moved inside a viewport by drags, the wheel or code, with
// elastic or clamped edges and inertia; reports its normalised position when the content moves.
#pragma once
#include "engine/Event.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIBehaviour.h"

namespace Engine {

class ScrollRect : public Cloneable<ScrollRect, UIBehaviour>,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    ScrollRect() = default;
    ScrollRect(const ScrollRect& o);

    RectTransform* content() const { return content_.get(); }
    void setContent(RectTransform* r) { content_ = r; }
    /// The visible area; without one, the scroll view's own rectangle.
    RectTransform* viewport() const { return viewport_.get(); }
    void setViewport(RectTransform* r) { viewport_ = r; }
    RectTransform* viewRect() const;

    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    /// Spring time of the elastic edges, in seconds.
    float elasticity = 0.1f;
    bool inertia = true;
    /// Share of the speed kept after one second.
    float decelerationRate = 0.135f;
    float scrollSensitivity = 1;

    Vector2 velocity() const { return velocity_; }
    void setVelocity(Vector2 v) { velocity_ = v; }
    /// Stops the inertia where the content stands.
    void StopMovement() { velocity_ = {}; }

    /// 0 at the content's left (bottom) end, 1 at its right (top) end.
    Vector2 normalizedPosition() const { return {horizontalNormalizedPosition(), verticalNormalizedPosition()}; }
    void setNormalizedPosition(Vector2 v);
    float horizontalNormalizedPosition() const;
    void setHorizontalNormalizedPosition(float v) { SetNormalizedPosition(v, 0); }
    float verticalNormalizedPosition() const;
    void setVerticalNormalizedPosition(float v) { SetNormalizedPosition(v, 1); }

    /// Told the normalised position after every frame in which the content or the view moved.
    Event<Vector2> onValueChanged;

    void OnInitializePotentialDrag(PointerEventData& e) override;
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;
    void OnScroll(PointerEventData& e) override;
    bool isDragging() const { return dragging_; }

    void RemapReferences(const CloneMap& map) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    struct Bounds {
        Vector2 min, max;
        Vector2 size() const { return max - min; }
        Vector2 center() const { return (min + max) / 2; }
        bool operator==(const Bounds&) const = default;
    };
    void UpdateBounds() const;
    Bounds ContentBounds() const;
    Vector2 CalculateOffset(Vector2 delta) const;
    void SetContentAnchoredPosition(Vector2 position);
    void SetNormalizedPosition(float value, int axis);
    void UpdatePrevData();

    Ref<RectTransform> content_;
    Ref<RectTransform> viewport_;
    Vector2 velocity_{};
    bool dragging_ = false;
    bool scrolling_ = false;
    Vector2 pointerStartLocal_{};
    Vector2 contentStartPosition_{};
    mutable Bounds viewBounds_{}, contentBounds_{};
    Bounds prevViewBounds_{}, prevContentBounds_{};
    Vector2 prevPosition_{};
    bool hasPrev_ = false;
};

} // namespace Engine
