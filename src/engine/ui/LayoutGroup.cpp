/*
 * Computes the sizes that rows, columns and grids ask for, then places their children. A pass runs
 * in four steps: horizontal inputs, horizontal placement, vertical inputs, vertical placement. The
 * first step collects the children into rectChildren_, which the other three reuse, and the input
 * steps store the totals that placement reads back. Vertical work may depend on widths that are
 * already set, so the order matters. Changes to settings or hierarchy don't lay anything out
 * directly; they mark the rectangle for a later rebuild.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/UIRoles.h"

namespace Engine {
namespace {
// One enabled ignorer that says yes is enough; a disabled one has no say. The role check comes
// first because the cast and AsLayoutIgnorer rely on it.
bool IgnoresLayout(const RectTransform* rect) {
    for (const auto& c : rect->gameObject()->components())
        if (HasRole(c.get(), UIRole::LayoutIgnorer) && c->isActiveAndEnabled() &&
            static_cast<UIBehaviour*>(c.get())->AsLayoutIgnorer()->ignoreLayout())
            return true;
    return false;
}

// Looks at the direct parent only; a null transform or one without a parent gives false.
bool ParentIsLayoutGroup(const Transform* t) {
    const Transform* p = t ? t->parent() : nullptr;
    if (!p) return false;
    for (const auto& c : p->gameObject()->components())
        if (HasRole(c.get(), UIRole::LayoutGroup) && c->isActiveAndEnabled()) return true;
    return false;
}
} // namespace

// ---- LayoutGroup ----

void LayoutGroup::SetDirty() {
    if (IsActive()) LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

// Marks without the IsActive test of SetDirty, so the request is made even if the group already
// counts as inactive here.
void LayoutGroup::OnDisable() { LayoutRebuilder::MarkLayoutForRebuild(rectTransform()); }

// Placement itself changes rectangles, so reacting during a rebuild would make a pass request
// further passes.
void LayoutGroup::OnRectTransformDimensionsChange() {
    // A nested group is laid out by the root group's pass anyway.
    if (!LayoutRebuilder::IsRebuilding() && !ParentIsLayoutGroup(transform())) SetDirty();
}

// Has to run before the other steps of the pass, since they read the list built here and don't
// check the children again.
void LayoutGroup::CalculateLayoutInputHorizontal() {
    rectChildren_.clear();
    for (Transform* t : transform()->children()) {
        RectTransform* rect = AsRect(t);
        if (!rect || !rect->gameObject()->activeInHierarchy() || IgnoresLayout(rect)) continue;
        rectChildren_.push_back(rect);
    }
}

// The anchor value counts through a three by three table row by row: the column gives the
// horizontal share and the row the vertical one, each 0, 0.5 or 1. Value 5 is column 2, row 1, so
// 1 across and 0.5 down.
float LayoutGroup::GetAlignmentOnAxis(int axis) const {
    int a = static_cast<int>(childAlignment_);
    return axis == 0 ? static_cast<float>(a % 3) * 0.5f : static_cast<float>(a / 3) * 0.5f;
}

// Puts the leading padding first, then the alignment's share of the free space. With width 300,
// padding 10 on both sides, content 200 and alignment 0.5, the surplus is 80 and the start is 50.
// Content that is too large makes the surplus negative, so a centred block sticks out on both
// sides.
float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
    float required = requiredSpaceWithoutPadding +
                     static_cast<float>(axis == 0 ? padding_.horizontal() : padding_.vertical());
    float available = rectTransform()->rect().size()[axis];
    float surplus = available - required;
    return static_cast<float>(axis == 0 ? padding_.left : padding_.top) + surplus * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis) {
    totalMin_[axis] = totalMin;
    totalPreferred_[axis] = totalPreferred;
    totalFlexible_[axis] = totalFlexible;
}

void LayoutGroup::SetChildAlongAxis(RectTransform* rect, int axis, float pos) const {
    SetChildAlongAxisWithScale(rect, axis, pos, 1.0f);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* rect, int axis, float pos, float size) const {
    SetChildAlongAxisWithScale(rect, axis, pos, size, 1.0f);
}

void LayoutGroup::SetChildAlongAxisWithScale(RectTransform* rect, int axis, float pos, float scaleFactor) const {
    // Without a given size the child keeps its own sizeDelta and is only moved.
    SetChildAlongAxisWithScale(rect, axis, pos, rect->sizeDelta()[axis], scaleFactor);
}

void LayoutGroup::SetChildAlongAxisWithScale(RectTransform* rect, int axis, float pos, float size,
                                             float scaleFactor) const {
    // Children are anchored at the group's top-left corner; positions run right and down from it.
    Vector2 sd = rect->sizeDelta();
    sd[axis] = size;
    Vector2 pivot = rect->pivot();
    Vector2 ap = rect->anchoredPosition();
    // The anchored position locates the pivot, so the distance from the child's edge to its pivot
    // is added, scaled as the child is drawn. At pos 10, size 100, pivot 0.5 and scale 1 this
    // gives x = 60. The vertical axis points up, so the same numbers give y = -60, and the pivot
    // is measured from the top edge.
    ap[axis] = axis == 0 ? pos + size * pivot[axis] * scaleFactor : -pos - size * (1 - pivot[axis]) * scaleFactor;
    // Both anchors sit on one point, which makes sizeDelta the child's actual size. The other axis
    // keeps its size and position values.
    rect->SetLayout(Vector2::Up(), Vector2::Up(), pivot, sd, ap);
}

// ---- HorizontalOrVerticalLayoutGroup ----

void HorizontalOrVerticalLayoutGroup::GetChildSizes(const RectTransform* child, int axis, bool controlSize,
                                                    bool forceExpand, float& min, float& preferred,
                                                    float& flexible) const {
    // An uncontrolled child counts with its current size as both minimum and preferred, so it
    // neither shrinks nor grows in the totals.
    if (!controlSize) {
        min = child->sizeDelta()[axis];
        preferred = min;
        flexible = 0;
    } else {
        min = LayoutUtility::GetMinSize(child, axis);
        preferred = LayoutUtility::GetPreferredSize(child, axis);
        flexible = LayoutUtility::GetFlexibleSize(child, axis);
    }
    // Gives each child at least one share of the surplus; a larger flexible size of its own is
    // kept.
    if (forceExpand) flexible = std::max(flexible, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
    float combinedPadding = static_cast<float>(axis == 0 ? padding().horizontal() : padding().vertical());
    bool controlSize = control_[axis], useScale = scale_[axis], forceExpand = forceExpand_[axis];
    float totalMin = combinedPadding, totalPreferred = combinedPadding, totalFlexible = 0;
    // True when the axis runs across the arrangement: the height of a row (false, axis 1) or the
    // width of a column (true, axis 0). Equal directions cancel to false, the axis along which
    // children follow one another.
    bool alongOtherAxis = isVertical ^ (axis == 1);
    for (RectTransform* child : rectChildren_) {
        float min, preferred, flexible;
        GetChildSizes(child, axis, controlSize, forceExpand, min, preferred, flexible);
        if (useScale) {
            float s = axis == 0 ? child->localScale().x : child->localScale().y;
            min *= s;
            preferred *= s;
            flexible *= s;
        }
        if (alongOtherAxis) {
            // Across the arrangement children lie side by side, so the largest one decides; along
            // it their sizes add up.
            totalMin = std::max(min + combinedPadding, totalMin);
            totalPreferred = std::max(preferred + combinedPadding, totalPreferred);
            totalFlexible = std::max(flexible, totalFlexible);
        } else {
            totalMin += min + spacing_;
            totalPreferred += preferred + spacing_;
            totalFlexible += flexible;
        }
    }
    if (!alongOtherAxis && !rectChildren_.empty()) {
        // The loop added a spacing after every child, and the last one has no neighbour. Three
        // children of 100 with spacing 10 and padding 20 give 20 + 330 - 10 = 340. The empty check
        // keeps a group without children at its bare padding.
        totalMin -= spacing_;
        totalPreferred -= spacing_;
    }
    // Keeps preferred from falling below minimum, which the interpolation in SetChildrenAlongAxis
    // relies on.
    totalPreferred = std::max(totalMin, totalPreferred);
    SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

// Expects the totals of this axis from CalcAlongAxis in the same pass; the child sizes are read
// again here with the same settings, so they match those totals.
void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
    float size = rectTransform()->rect().size()[axis];
    bool controlSize = control_[axis], useScale = scale_[axis], forceExpand = forceExpand_[axis];
    float alignment = GetAlignmentOnAxis(axis);
    bool alongOtherAxis = isVertical ^ (axis == 1);
    int count = static_cast<int>(rectChildren_.size());
    // Reversing changes only the order of visiting, so rectChildren_ stays in hierarchy order.
    auto childAt = [&](int k) { return rectChildren_[static_cast<size_t>(reverse_ ? count - 1 - k : k)]; };
    auto scaleOf = [&](const RectTransform* c) {
        return useScale ? (axis == 0 ? c->localScale().x : c->localScale().y) : 1.0f;
    };
    if (alongOtherAxis) {
        float innerSize = size - static_cast<float>(axis == 0 ? padding().horizontal() : padding().vertical());
        for (int k = 0; k < count; ++k) {
            RectTransform* child = childAt(k);
            float min, preferred, flexible;
            GetChildSizes(child, axis, controlSize, forceExpand, min, preferred, flexible);
            float s = scaleOf(child);
            // A flexible child fills the inner space, others stop at their preferred size, and
            // none goes below its minimum. With size 100, padding 20, minimum 30 and preferred 50,
            // a child gets 50, or 80 if flexible.
            float required = std::clamp(innerSize, min, flexible > 0 ? std::max(min, size) : std::max(min, preferred));
            float start = GetStartOffset(axis, required * s);
            if (controlSize) {
                SetChildAlongAxisWithScale(child, axis, start, required, s);
            } else {
                // The child keeps its size and is aligned inside the cell it would have filled:
                // cell 80, child 50 and alignment 0.5 shift it by 15.
                float offsetInCell = (required - child->sizeDelta()[axis]) * alignment;
                SetChildAlongAxisWithScale(child, axis, start + offsetInCell, s);
            }
        }
        return;
    }
    float pos = static_cast<float>(axis == 0 ? padding().left : padding().top);
    float flexibleMultiplier = 0;
    float surplus = size - GetTotalPreferredSize(axis);
    if (surplus > 0) {
        // With no flexible child to take the surplus, the block moves as a whole by the alignment.
        // The padding is taken out of the total because GetStartOffset adds it again.
        if (GetTotalFlexibleSize(axis) == 0)
            pos = GetStartOffset(axis, GetTotalPreferredSize(axis) -
                                           static_cast<float>(axis == 0 ? padding().horizontal() : padding().vertical()));
        else if (GetTotalFlexibleSize(axis) > 0)
            flexibleMultiplier = surplus / GetTotalFlexibleSize(axis);
    }
    float minMaxLerp = 0;
    // Interpolates between minimum and preferred when space is short: totals of 100 and 200 in a
    // size of 150 give 0.5, so a child with 40 and 80 gets 60. The test avoids dividing by zero
    // when the totals are equal. Below the total minimum the factor stays 0 and the children
    // overflow.
    if (GetTotalMinSize(axis) != GetTotalPreferredSize(axis))
        minMaxLerp = std::clamp((size - GetTotalMinSize(axis)) / (GetTotalPreferredSize(axis) - GetTotalMinSize(axis)),
                                0.0f, 1.0f);
    for (int k = 0; k < count; ++k) {
        RectTransform* child = childAt(k);
        float min, preferred, flexible;
        GetChildSizes(child, axis, controlSize, forceExpand, min, preferred, flexible);
        float s = scaleOf(child);
        float childSize = min + (preferred - min) * minMaxLerp + flexible * flexibleMultiplier;
        if (controlSize) {
            SetChildAlongAxisWithScale(child, axis, pos, childSize, s);
        } else {
            float offsetInCell = (childSize - child->sizeDelta()[axis]) * alignment;
            SetChildAlongAxisWithScale(child, axis, pos + offsetInCell, s);
        }
        // Advances by the scaled size, the same measure CalcAlongAxis summed; otherwise scaled
        // children would overlap or leave gaps.
        pos += childSize * s + spacing_;
    }
}

void HorizontalLayoutGroup::CalculateLayoutInputHorizontal() {
    // The base collects the children first; CalcAlongAxis would otherwise sum the previous pass's
    // list.
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0, false);
}
void HorizontalLayoutGroup::CalculateLayoutInputVertical() { CalcAlongAxis(1, false); }
void HorizontalLayoutGroup::SetLayoutHorizontal() { SetChildrenAlongAxis(0, false); }
void HorizontalLayoutGroup::SetLayoutVertical() { SetChildrenAlongAxis(1, false); }

void VerticalLayoutGroup::CalculateLayoutInputHorizontal() {
    // As in the row, the child list must be fresh before the widths are combined.
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0, true);
}
void VerticalLayoutGroup::CalculateLayoutInputVertical() { CalcAlongAxis(1, true); }
void VerticalLayoutGroup::SetLayoutHorizontal() { SetChildrenAlongAxis(0, true); }
void VerticalLayoutGroup::SetLayoutVertical() { SetChildrenAlongAxis(1, true); }

// ---- GridLayoutGroup ----

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    int n = static_cast<int>(rectChildren_.size());
    int minColumns, preferredColumns;
    if (constraint_ == Constraint::FixedColumnCount) {
        minColumns = preferredColumns = constraintCount_;
    } else if (constraint_ == Constraint::FixedRowCount) {
        // The small subtraction keeps a quotient that rounding left just above a whole number from
        // adding a column: 6 children in 3 rows give 2, while 7 still give 3.
        minColumns = preferredColumns = static_cast<int>(std::ceil(n / static_cast<float>(constraintCount_) - 0.001f));
    } else {
        minColumns = 1;
        // Prefers a roughly square grid: 10 children give 4 columns.
        preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))));
    }
    float h = static_cast<float>(padding().horizontal());
    // Each column is counted with a spacing and the surplus one is removed: 3 columns of 100 with
    // spacing 10 take 320 plus padding. The flexible size of -1 states no opinion.
    SetLayoutInputForAxis(h + (cellSize_.x + spacing_.x) * minColumns - spacing_.x,
                          h + (cellSize_.x + spacing_.x) * preferredColumns - spacing_.x, -1, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    int n = static_cast<int>(rectChildren_.size());
    int minRows;
    if (constraint_ == Constraint::FixedColumnCount) {
        minRows = static_cast<int>(std::ceil(n / static_cast<float>(constraintCount_) - 0.001f));
    } else if (constraint_ == Constraint::FixedRowCount) {
        minRows = constraintCount_;
    } else {
        // The row count follows from how many columns fit the width, so that width must already be
        // set by the horizontal steps.
        float width = rectTransform()->rect().width;
        // One spacing is added because the last column needs none after it: width 320 with cells
        // of 100 and spacing 10 gives 330 / 110 = 3 columns. The tolerance keeps rounding from
        // losing the third, and at least one column is assumed.
        int cellsX = std::max(1, static_cast<int>(std::floor((width - padding().horizontal() + spacing_.x + 0.001f) /
                                                             (cellSize_.x + spacing_.x))));
        minRows = static_cast<int>(std::ceil(n / static_cast<float>(cellsX)));
    }
    float space = static_cast<float>(padding().vertical()) + (cellSize_.y + spacing_.y) * minRows - spacing_.y;
    SetLayoutInputForAxis(space, space, -1, 1);
}

void GridLayoutGroup::SetCellsAlongAxis(int axis) {
    int n = static_cast<int>(rectChildren_.size());
    if (axis == 0) {
        // Sizes only; positions of both axes are set in the vertical pass, once every size is known.
        for (RectTransform* child : rectChildren_)
            child->SetLayout(Vector2::Up(), Vector2::Up(), child->pivot(), cellSize_, child->anchoredPosition());
        return;
    }
    Vector2 size = rectTransform()->rect().size();
    int cellsX = 1, cellsY = 1;
    if (constraint_ == Constraint::FixedColumnCount) {
        cellsX = constraintCount_;
        // Children left over after full rows need one more: 7 in 3 columns make 3 rows. If they
        // all fit in one row, the count stays 1.
        if (n > cellsX) cellsY = n / cellsX + (n % cellsX > 0 ? 1 : 0);
    } else if (constraint_ == Constraint::FixedRowCount) {
        cellsY = constraintCount_;
        if (n > cellsY) cellsX = n / cellsY + (n % cellsY > 0 ? 1 : 0);
    } else {
        // A cell step of zero or less would never fill the width, so the count is unlimited and
        // the division is skipped; the clamps below bring it down to the children present.
        cellsX = cellSize_.x + spacing_.x <= 0
                     ? INT_MAX
                     : std::max(1, static_cast<int>(std::floor((size.x - padding().horizontal() + spacing_.x + 0.001f) /
                                                               (cellSize_.x + spacing_.x))));
        cellsY = cellSize_.y + spacing_.y <= 0
                     ? INT_MAX
                     : std::max(1, static_cast<int>(std::floor((size.y - padding().vertical() + spacing_.y + 0.001f) /
                                                               (cellSize_.y + spacing_.y))));
    }
    // The corner's value holds two choices: odd means right, 2 or more means lower. LowerRight is
    // 3, which sets both.
    int cornerX = static_cast<int>(startCorner_) % 2;
    int cornerY = static_cast<int>(startCorner_) / 2;
    int perMainAxis, actualX, actualY;
    int nonZero = std::max(n, 1);
    auto linesFor = [&](int per) { return std::max(1, static_cast<int>(std::ceil(n / static_cast<float>(per)))); };
    if (startAxis_ == Axis::Horizontal) {
        perMainAxis = cellsX;
        // Counts only the columns and rows in use, so alignment centres the visible block and not
        // the empty cells: room for 5 columns with 3 children gives 3. An empty grid counts as one
        // cell, which keeps the range valid.
        actualX = std::clamp(cellsX, 1, nonZero);
        actualY = std::clamp(cellsY, 1, linesFor(perMainAxis));
    } else {
        perMainAxis = cellsY;
        actualY = std::clamp(cellsY, 1, nonZero);
        actualX = std::clamp(cellsX, 1, linesFor(perMainAxis));
    }
    Vector2 required{actualX * cellSize_.x + (actualX - 1) * spacing_.x, actualY * cellSize_.y + (actualY - 1) * spacing_.y};
    Vector2 start{GetStartOffset(0, required.x), GetStartOffset(1, required.y)};
    for (int i = 0; i < n; ++i) {
        // The remainder walks along a line and the quotient picks the line: with 3 per row, child
        // 4 lands in column 1, row 1.
        int px = startAxis_ == Axis::Horizontal ? i % perMainAxis : i / perMainAxis;
        int py = startAxis_ == Axis::Horizontal ? i / perMainAxis : i % perMainAxis;
        // Starting from the right or the bottom mirrors the index within the used cells: column 0
        // of 3 becomes column 2.
        if (cornerX == 1) px = actualX - 1 - px;
        if (cornerY == 1) py = actualY - 1 - py;
        RectTransform* child = rectChildren_[static_cast<size_t>(i)];
        SetChildAlongAxis(child, 0, start.x + (cellSize_.x + spacing_.x) * px, cellSize_.x);
        SetChildAlongAxis(child, 1, start.y + (cellSize_.y + spacing_.y) * py, cellSize_.y);
    }
}

// ---- ContentSizeFitter ----

void ContentSizeFitter::SetDirty() {
    if (IsActive()) LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

// Marks directly, as LayoutGroup does, so switching the fitter off still leads to a rebuild.
void ContentSizeFitter::OnDisable() { LayoutRebuilder::MarkLayoutForRebuild(rectTransform()); }

void ContentSizeFitter::Fit(int axis) {
    RectTransform* rect = rectTransform();
    // An unconstrained axis is left alone, so its size can be set by hand or by a parent.
    if (!rect || fit_[axis] == FitMode::Unconstrained) return;
    // The size asked for is that of the fitter's own rectangle, so a layout group or image on the
    // same object supplies it.
    float size = fit_[axis] == FitMode::MinSize ? LayoutUtility::GetMinSize(rect, axis)
                                                : LayoutUtility::GetPreferredSize(rect, axis);
    rect->SetSizeWithCurrentAnchors(static_cast<RectTransform::Axis>(axis), size);
}

} // namespace Engine
