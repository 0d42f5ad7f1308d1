// Rect transforms: a rectangle placed by anchors in its parent's rectangle, a pivot, a size and an
// anchored position (the pivot's offset from the anchors' reference point).
#pragma once
#include <array>
#include <memory>

#include "engine/Transform.h"

namespace Engine {

class RectTransform : public Transform {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Edge { Left = 0, Right = 1, Top = 2, Bottom = 3 };

    RectTransform() = default;
    /// A copy has no parent yet; it takes the source's anchors, pivot and size.
    RectTransform(const RectTransform& o);
    std::unique_ptr<Component> Clone() const override { return std::make_unique<RectTransform>(*this); }

    /// The rectangle in local space: the pivot is at the origin.
    Rect rect() const;
    Vector2 anchorMin() const { return anchorMin_; }
    Vector2 anchorMax() const { return anchorMax_; }
    Vector2 pivot() const { return pivot_; }
    /// The size beyond what the anchors span of the parent's rectangle.
    Vector2 sizeDelta() const { return sizeDelta_; }
    Vector2 anchoredPosition() const;
    Vector3 anchoredPosition3D() const;
    /// The lower-left corner's offset from the lower-left anchor.
    Vector2 offsetMin() const;
    /// The upper-right corner's offset from the upper-right anchor.
    Vector2 offsetMax() const;

    // Setters keep the anchored position (and the children's anchored positions) as they are.
    void setAnchorMin(Vector2 v);
    void setAnchorMax(Vector2 v);
    void setPivot(Vector2 v);
    void setSizeDelta(Vector2 v);
    void setAnchoredPosition(Vector2 v);
    void setAnchoredPosition3D(Vector3 v);
    void setOffsetMin(Vector2 v);
    void setOffsetMax(Vector2 v);
    /// Sets anchors, pivot, size and position at once (one update of the children).
    void SetLayout(Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot, Vector2 sizeDelta, Vector2 anchoredPosition);
    /// Makes the rectangle `size` long along `axis`, keeping the anchors.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    /// Anchors to one parent edge, `inset` from it and `size` long.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);
    /// Stretches over the whole parent rectangle (anchors 0 and 1, no offsets).
    void Stretch();

    /// Corners in local space: bottom-left, top-left, top-right, bottom-right.
    std::array<Vector3, 4> GetLocalCorners() const;
    std::array<Vector3, 4> GetWorldCorners() const;
    /// The parent's rectangle (zero at the origin for a root or a plain parent).
    Rect ParentRect() const;
    /// Takes the source's anchors, pivot, size and anchored position (a plain source: its local position).
    void CopyPlacementFrom(const Transform& source) override;

protected:
    void BeforeParentChange() override;
    void AfterParentChange(bool worldPositionStays) override;

private:
    Vector2 AnchorReference(const Rect& parentRect) const;
    Vector2 SizeFor(Vector2 parentSize) const;
    void Apply(Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot, Vector2 sizeDelta, Vector2 anchoredPosition);
    void ChildrenFollow(const Rect& oldRect);
    void DimensionsChanged();

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100, 100};
    Rect ComputeRect() const;
    Vector2 savedAnchored_{};
    Rect savedRect_{};
    /// Kept current by every change of this rectangle or of the parent's (so a read costs nothing).
    Rect rect_{-50, -50, 100, 100};
};

} // namespace Engine
