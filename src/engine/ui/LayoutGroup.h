// Layout groups: place and size their active children in a row, a column or a grid.
#pragma once
#include <vector>

#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UITypes.h"

namespace Engine {

// Holds what rows, columns and grids share: padding, alignment, the list of children to place and
// the totals per axis. Subclasses fill the totals in their input steps through
// SetLayoutInputForAxis, and a parent group reads them through the size getters. Placement is left
// to the subclasses, which position children with the SetChildAlongAxis helpers. The setters mark
// the layout as dirty, so getters show new sizes only after the next pass.
class LayoutGroup : public UIBehaviour, public ILayoutElement, public ILayoutGroup {
public:
    LayoutGroup() = default;
    // Copies settings only. The child list would point at the original's children, so it starts
    // empty and the totals at zero until a pass fills them.
    LayoutGroup(const LayoutGroup& o)
        : UIBehaviour(o), padding_(o.padding_), childAlignment_(o.childAlignment_) {}

    RectOffset padding() const { return padding_; }
    void setPadding(RectOffset p) { padding_ = p; SetDirty(); }
    TextAnchor childAlignment() const { return childAlignment_; }
    void setChildAlignment(TextAnchor a) { childAlignment_ = a; SetDirty(); }

    // Collects the children; overrides call it before they compute anything.
    void CalculateLayoutInputHorizontal() override;
    // Index 0 is the horizontal axis and 1 the vertical one, here and in the other arrays per
    // axis.
    float minWidth() const override { return totalMin_[0]; }
    float preferredWidth() const override { return totalPreferred_[0]; }
    float flexibleWidth() const override { return totalFlexible_[0]; }
    float minHeight() const override { return totalMin_[1]; }
    float preferredHeight() const override { return totalPreferred_[1]; }
    float flexibleHeight() const override { return totalFlexible_[1]; }

    /// The children laid out by the last pass (active, not ignoring layout), in order.
    const std::vector<RectTransform*>& rectChildren() const { return rectChildren_; }

protected:
    void OnEnable() override { SetDirty(); }
    void OnDisable() override;
    void OnRectTransformDimensionsChange() override;
    // Added, removed or reordered children take effect through a new pass, which rebuilds
    // rectChildren_.
    void OnTransformChildrenChanged() override { SetDirty(); }
    void SetDirty();

    // The required space is passed without padding, which the method adds itself; passing it
    // included would count it twice.
    float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
    float GetAlignmentOnAxis(int axis) const;
    void SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis);
    // The overloads differ by size: without one the child keeps its own, with one it is resized
    // along the axis.
    void SetChildAlongAxis(RectTransform* rect, int axis, float pos) const;
    void SetChildAlongAxis(RectTransform* rect, int axis, float pos, float size) const;
    // With five arguments the last float is a size, with four it is the scale; a forgotten
    // argument still compiles and means something else.
    void SetChildAlongAxisWithScale(RectTransform* rect, int axis, float pos, float scaleFactor) const;
    void SetChildAlongAxisWithScale(RectTransform* rect, int axis, float pos, float size, float scaleFactor) const;
    float GetTotalMinSize(int axis) const { return totalMin_[axis]; }
    float GetTotalPreferredSize(int axis) const { return totalPreferred_[axis]; }
    float GetTotalFlexibleSize(int axis) const { return totalFlexible_[axis]; }

    // Not owned, and current only from the horizontal input step on; a child added later is
    // missing until the next pass.
    std::vector<RectTransform*> rectChildren_;

private:
    RectOffset padding_{};
    TextAnchor childAlignment_ = TextAnchor::UpperLeft;
    // Results of the last pass, not settings, which is why changing them marks nothing dirty.
    Vector2 totalMin_{}, totalPreferred_{}, totalFlexible_{};
};

/// A row or a column; children's sizes come from their layout elements when the group controls them.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing() const { return spacing_; }
    // Negative values are not rejected and make neighbours overlap.
    void setSpacing(float s) { spacing_ = s; SetDirty(); }
    bool childForceExpandWidth() const { return forceExpand_[0]; }
    bool childForceExpandHeight() const { return forceExpand_[1]; }
    bool childControlWidth() const { return control_[0]; }
    bool childControlHeight() const { return control_[1]; }
    bool childScaleWidth() const { return scale_[0]; }
    bool childScaleHeight() const { return scale_[1]; }
    bool reverseArrangement() const { return reverse_; }
    void setChildForceExpandWidth(bool on) { forceExpand_[0] = on; SetDirty(); }
    void setChildForceExpandHeight(bool on) { forceExpand_[1] = on; SetDirty(); }
    // When off, the group only positions children on that axis and their own size counts as
    // minimum and preferred.
    void setChildControlWidth(bool on) { control_[0] = on; SetDirty(); }
    void setChildControlHeight(bool on) { control_[1] = on; SetDirty(); }
    // When on, the child's local scale counts in the totals and in the steps between children;
    // when off, it takes the room of its unscaled size.
    void setChildScaleWidth(bool on) { scale_[0] = on; SetDirty(); }
    void setChildScaleHeight(bool on) { scale_[1] = on; SetDirty(); }
    void setReverseArrangement(bool on) { reverse_ = on; SetDirty(); }

protected:
    // isVertical is the direction of the arrangement and axis the one being computed; when they
    // differ, sizes are compared instead of summed.
    void CalcAlongAxis(int axis, bool isVertical);
    void SetChildrenAlongAxis(int axis, bool isVertical);

private:
    void GetChildSizes(const RectTransform* child, int axis, bool controlSize, bool forceExpand, float& min,
                       float& preferred, float& flexible) const;
    float spacing_ = 0;
    // By default children are resized by the group and share any surplus, so a plain row fills its
    // rectangle.
    bool forceExpand_[2] = {true, true};
    bool control_[2] = {true, true};
    bool scale_[2] = {false, false};
    bool reverse_ = false;
};

// Passes false for isVertical throughout: widths add up and the tallest child decides the height.
class HorizontalLayoutGroup : public Cloneable<HorizontalLayoutGroup, HorizontalOrVerticalLayoutGroup> {
public:
    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;
};

// The counterpart with true: heights add up and the widest child decides the width.
class VerticalLayoutGroup : public Cloneable<VerticalLayoutGroup, HorizontalOrVerticalLayoutGroup> {
public:
    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;
};

/// Cells of one size in rows and columns.
class GridLayoutGroup : public Cloneable<GridLayoutGroup, LayoutGroup> {
public:
    // The order matters: SetCellsAlongAxis takes the side from the value modulo 2 and the top or
    // bottom from the value divided by 2.
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    // Horizontal fills a row before starting the next one, Vertical a column.
    enum class Axis { Horizontal, Vertical };
    // Flexible derives the counts from the space available; the other two fix one count and derive
    // the other from the number of children.
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vector2 cellSize() const { return cellSize_; }
    void setCellSize(Vector2 v) { cellSize_ = v; SetDirty(); }
    Vector2 spacing() const { return spacing_; }
    void setSpacing(Vector2 v) { spacing_ = v; SetDirty(); }
    Corner startCorner() const { return startCorner_; }
    void setStartCorner(Corner c) { startCorner_ = c; SetDirty(); }
    Axis startAxis() const { return startAxis_; }
    void setStartAxis(Axis a) { startAxis_ = a; SetDirty(); }
    Constraint constraint() const { return constraint_; }
    void setConstraint(Constraint c) { constraint_ = c; SetDirty(); }
    int constraintCount() const { return constraintCount_; }
    // Kept at 1 or more because the count is used as a divisor.
    void setConstraintCount(int n) { constraintCount_ = n < 1 ? 1 : n; SetDirty(); }

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    // Gives the children their size only; their positions wait for the vertical step.
    void SetLayoutHorizontal() override { SetCellsAlongAxis(0); }
    void SetLayoutVertical() override { SetCellsAlongAxis(1); }

private:
    void SetCellsAlongAxis(int axis);
    Vector2 cellSize_{100, 100};
    Vector2 spacing_{};
    Corner startCorner_ = Corner::UpperLeft;
    Axis startAxis_ = Axis::Horizontal;
    Constraint constraint_ = Constraint::Flexible;
    // Has no effect while the constraint is Flexible.
    int constraintCount_ = 2;
};

/// Sizes its own rectangle to the minimum or preferred size of what is on it.
class ContentSizeFitter : public Cloneable<ContentSizeFitter, UIBehaviour>, public ILayoutSelfController {
public:
    // Unconstrained leaves that axis untouched; the other two take the size from the layout
    // elements on the object.
    enum class FitMode { Unconstrained, MinSize, PreferredSize };
    FitMode horizontalFit() const { return fit_[0]; }
    FitMode verticalFit() const { return fit_[1]; }
    void setHorizontalFit(FitMode m) { fit_[0] = m; SetDirty(); }
    void setVerticalFit(FitMode m) { fit_[1] = m; SetDirty(); }
    // The width is fitted before the height is asked for, so content whose height depends on its
    // width reports the right one.
    void SetLayoutHorizontal() override { Fit(0); }
    void SetLayoutVertical() override { Fit(1); }

protected:
    void OnEnable() override { SetDirty(); }
    void OnDisable() override;
    void OnRectTransformDimensionsChange() override { SetDirty(); }

private:
    void Fit(int axis);
    void SetDirty();
    // Both axes start unconstrained, so a new fitter changes nothing until a mode is set.
    FitMode fit_[2] = {FitMode::Unconstrained, FitMode::Unconstrained};
};

} // namespace Engine
