/*
 * Places a rectangle by its anchors and keeps the rectangles below it in step. The local position
 * is what is stored; the anchored position and the offsets are worked out from it and the parent's
 * rectangle on each read. Changes to anchors, pivot or size go through Apply, which refreshes the
 * cached rectangle, and if that differs, ChildrenFollow passes the change down and
 * DimensionsChanged tells the UI behaviours. A change of parent does the same through a pair of
 * hooks, before and after.
 */
#include "engine/ui/RectTransform.h"

#include "engine/GameObject.h"
#include "engine/ui/UIBehaviour.h"
#include "engine/ui/UIRoles.h"

namespace Engine {

RectTransform* UIBehaviour::rectTransform() const { return AsRect(transform()); }

Rect RectTransform::ParentRect() const {
    if (const RectTransform* p = AsRect(parent())) return p->rect();
    return {};
}

// A parent 400 wide with anchors 0.25 and 0.75 and a size delta of 20 gives 400 * 0.5 + 20 = 220.
// With equal anchors the size is the delta alone.
Vector2 RectTransform::SizeFor(Vector2 parentSize) const {
    return Vector2::Scale(parentSize, anchorMax_ - anchorMin_) + sizeDelta_;
}

// The pivot picks the point between the two anchors. For a parent spanning -200 to 200, anchors 0
// and 1 and pivot 0.25, the reference is at -100.
Vector2 RectTransform::AnchorReference(const Rect& parentRect) const {
    Vector2 a = anchorMin_ + Vector2::Scale(anchorMax_ - anchorMin_, pivot_);
    return parentRect.min() + Vector2::Scale(parentRect.size(), a);
}

Rect RectTransform::ComputeRect() const {
    Vector2 size = SizeFor(ParentRect().size());
    return {-Vector2::Scale(pivot_, size), size};
}

RectTransform::RectTransform(const RectTransform& o)
    : Transform(o), anchorMin_(o.anchorMin_), anchorMax_(o.anchorMax_), pivot_(o.pivot_), sizeDelta_(o.sizeDelta_) {
    // Computed afresh, not copied: with stretched anchors the source's rectangle includes a share
    // of its parent, which the copy does not have yet.
    rect_ = ComputeRect();
}

Rect RectTransform::rect() const { return rect_; }

void RectTransform::CopyPlacementFrom(const Transform& source) {
    if (const RectTransform* r = AsRect(&source)) {
        setLocalRotation(r->localRotation());
        setLocalScale(r->localScale());
        Vector3 a = r->anchoredPosition3D();
        Apply(r->anchorMin_, r->anchorMax_, r->pivot_, r->sizeDelta_, a.xy());
        // Apply keeps this object's own z, so the source's depth has to be written afterwards.
        Vector3 p = localPosition();
        setLocalPosition({p.x, p.y, a.z});
        return;
    }
    Transform::CopyPlacementFrom(source);
}

Vector2 RectTransform::anchoredPosition() const { return localPosition().xy() - AnchorReference(ParentRect()); }

Vector3 RectTransform::anchoredPosition3D() const {
    Vector2 a = anchoredPosition();
    return {a.x, a.y, localPosition().z};
}

Vector2 RectTransform::offsetMin() const { return anchoredPosition() - Vector2::Scale(sizeDelta_, pivot_); }

Vector2 RectTransform::offsetMax() const {
    return anchoredPosition() + Vector2::Scale(sizeDelta_, Vector2::One() - pivot_);
}

// `ap` must be worked out before the call, with the old anchors and pivot; once the fields change,
// the same local position reads as another anchored position.
void RectTransform::Apply(Vector2 aMin, Vector2 aMax, Vector2 pv, Vector2 sd, Vector2 ap) {
    Rect old = rect();
    anchorMin_ = aMin;
    anchorMax_ = aMax;
    pivot_ = pv;
    sizeDelta_ = sd;
    rect_ = ComputeRect();
    Vector2 ref = AnchorReference(ParentRect());
    setLocalPosition({ap.x + ref.x, ap.y + ref.y, localPosition().z});
    // A pure move ends here: children's local positions are relative to this object, so they need
    // no update.
    if (rect() != old) {
        ChildrenFollow(old);
        DimensionsChanged();
    }
}

// Moves each child by as much as its anchor reference moved, which keeps its anchored position. If
// the width grows from 100 to 200 around a 0.5 pivot, the left edge goes from -50 to -100, and a
// child anchored there shifts by -50.
void RectTransform::ChildrenFollow(const Rect& oldRect) {
    Rect now = rect();
    for (Transform* t : children()) {
        RectTransform* c = AsRect(t);
        if (!c) continue;
        Vector2 shift = c->AnchorReference(now) - c->AnchorReference(oldRect);
        if (shift != Vector2::Zero()) {
            Vector3 p = c->localPosition();
            c->setLocalPosition({p.x + shift.x, p.y + shift.y, p.z});
        }
        Vector2 oldSize = c->SizeFor(oldRect.size());
        c->rect_ = c->ComputeRect();
        // The child's pivot is unchanged, so its rectangle can differ only by size; an equal size
        // ends the recursion. Descendants are notified before the child itself.
        if (c->rect_.size() != oldSize) {
            c->ChildrenFollow({-Vector2::Scale(c->pivot_, oldSize), oldSize});
            c->DimensionsChanged();
        }
    }
}

void RectTransform::DimensionsChanged() {
    GameObject* go = gameObject();
    if (!go || go->IsDestroyed()) return;
    const auto& list = go->components();
    for (size_t i = 0; i < list.size(); ++i)
        if (HasRole(list[i].get(), UIRole::Behaviour))
            if (auto* ui = static_cast<UIBehaviour*>(list[i].get()); ui->IsActive()) ui->OnRectTransformDimensionsChange();
}

void RectTransform::setAnchorMin(Vector2 v) { Apply(v, anchorMax_, pivot_, sizeDelta_, anchoredPosition()); }
void RectTransform::setAnchorMax(Vector2 v) { Apply(anchorMin_, v, pivot_, sizeDelta_, anchoredPosition()); }
void RectTransform::setPivot(Vector2 v) { Apply(anchorMin_, anchorMax_, v, sizeDelta_, anchoredPosition()); }
void RectTransform::setSizeDelta(Vector2 v) { Apply(anchorMin_, anchorMax_, pivot_, v, anchoredPosition()); }
void RectTransform::setAnchoredPosition(Vector2 v) { Apply(anchorMin_, anchorMax_, pivot_, sizeDelta_, v); }

void RectTransform::setAnchoredPosition3D(Vector3 v) {
    setAnchoredPosition(v.xy());
    Vector3 p = localPosition();
    setLocalPosition({p.x, p.y, v.z});
}

void RectTransform::SetLayout(Vector2 aMin, Vector2 aMax, Vector2 pv, Vector2 sd, Vector2 ap) { Apply(aMin, aMax, pv, sd, ap); }

void RectTransform::setOffsetMin(Vector2 v) {
    Vector2 offset = v - offsetMin();
    Apply(anchorMin_, anchorMax_, pivot_, sizeDelta_ - offset,
          anchoredPosition() + Vector2::Scale(offset, Vector2::One() - pivot_));
}

// The mirror case: the size grows by the offset, and the pivot's share of it goes to the position,
// so the lower-left corner stays.
void RectTransform::setOffsetMax(Vector2 v) {
    Vector2 offset = v - offsetMax();
    Apply(anchorMin_, anchorMax_, pivot_, sizeDelta_ + offset, anchoredPosition() + Vector2::Scale(offset, pivot_));
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    int a = static_cast<int>(axis);
    Vector2 sd = sizeDelta_;
    // Takes off what the anchors already span: for a size of 300 in a parent of 400 with anchors 0
    // and 1, the delta is -100.
    sd[a] = size - ParentRect().size()[a] * (anchorMax_[a] - anchorMin_[a]);
    setSizeDelta(sd);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    int axis = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
    bool end = edge == Edge::Top || edge == Edge::Right;
    float anchor = end ? 1.0f : 0.0f;
    Vector2 aMin = anchorMin_, aMax = anchorMax_, sd = sizeDelta_, ap = anchoredPosition();
    aMin[axis] = anchor;
    aMax[axis] = anchor;
    sd[axis] = size;
    // The position is that of the pivot, not of the edge. For the right edge with inset 10, size
    // 100 and pivot 0.5 it is -10 - 50 = -60, which puts the rectangle's right side at -10.
    ap[axis] = end ? -inset - size * (1 - pivot_[axis]) : inset + size * pivot_[axis];
    Apply(aMin, aMax, pivot_, sd, ap);
}

void RectTransform::Stretch() { Apply({0, 0}, {1, 1}, pivot_, {0, 0}, {0, 0}); }

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
    Rect r = rect();
    return {Vector3{r.xMin(), r.yMin(), 0}, Vector3{r.xMin(), r.yMax(), 0}, Vector3{r.xMax(), r.yMax(), 0},
            Vector3{r.xMax(), r.yMin(), 0}};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    auto corners = GetLocalCorners();
    Matrix4x4 m = localToWorldMatrix();
    for (auto& c : corners) c = m.MultiplyPoint(c);
    return corners;
}

// The anchored position depends on the parent's rectangle, so it must be read while the old parent
// is still attached.
void RectTransform::BeforeParentChange() {
    savedAnchored_ = anchoredPosition();
    savedRect_ = rect();
}

// Without `worldPositionStays` the saved anchored position is applied against the new parent. With
// it the position is left alone, but the size may still change through the anchors.
void RectTransform::AfterParentChange(bool worldPositionStays) {
    rect_ = ComputeRect();
    if (!worldPositionStays) {
        Vector2 ref = AnchorReference(ParentRect());
        setLocalPosition({savedAnchored_.x + ref.x, savedAnchored_.y + ref.y, localPosition().z});
    }
    if (rect() != savedRect_) {
        ChildrenFollow(savedRect_);
        DimensionsChanged();
    }
}

} // namespace Engine
