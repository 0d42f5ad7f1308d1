// Layout inputs: the interfaces of the layout pass, and LayoutElement, which overrides the sizes
// an object reports to its layout group.
#pragma once
#include "engine/ui/UIBehaviour.h"

namespace Engine {

/// Reports minimum, preferred and flexible sizes (negative: no opinion).
class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    virtual void CalculateLayoutInputHorizontal() {}
    virtual void CalculateLayoutInputVertical() {}
    virtual float minWidth() const = 0;
    virtual float preferredWidth() const = 0;
    virtual float flexibleWidth() const = 0;
    virtual float minHeight() const = 0;
    virtual float preferredHeight() const = 0;
    virtual float flexibleHeight() const = 0;
    /// Among several elements on one object, the highest priority with an opinion wins.
    virtual int layoutPriority() const { return 0; }
};

/// Sets rectangles during the layout pass: horizontal sizes first, then vertical.
class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
};

/// A controller of its own rectangle (runs before the controllers of children on the same object).
class ILayoutSelfController : public ILayoutController {};
/// A controller of its children's rectangles.
class ILayoutGroup : public ILayoutController {};

class ILayoutIgnorer {
public:
    virtual ~ILayoutIgnorer() = default;
    virtual bool ignoreLayout() const = 0;
};

class LayoutElement : public Cloneable<LayoutElement, UIBehaviour>, public ILayoutElement, public ILayoutIgnorer {
public:
    bool ignoreLayout() const override { return ignoreLayout_; }
    void setIgnoreLayout(bool on) { ignoreLayout_ = on; SetDirty(); }
    float minWidth() const override { return minWidth_; }
    float preferredWidth() const override { return preferredWidth_; }
    float flexibleWidth() const override { return flexibleWidth_; }
    float minHeight() const override { return minHeight_; }
    float preferredHeight() const override { return preferredHeight_; }
    float flexibleHeight() const override { return flexibleHeight_; }
    int layoutPriority() const override { return layoutPriority_; }
    void setMinWidth(float v) { minWidth_ = v; SetDirty(); }
    void setPreferredWidth(float v) { preferredWidth_ = v; SetDirty(); }
    void setFlexibleWidth(float v) { flexibleWidth_ = v; SetDirty(); }
    void setMinHeight(float v) { minHeight_ = v; SetDirty(); }
    void setPreferredHeight(float v) { preferredHeight_ = v; SetDirty(); }
    void setFlexibleHeight(float v) { flexibleHeight_ = v; SetDirty(); }
    void setLayoutPriority(int v) { layoutPriority_ = v; SetDirty(); }

protected:
    void OnEnable() override { SetDirty(); }
    void OnDisable() override;
    void OnTransformParentChanged() override { SetDirty(); }

private:
    void SetDirty();
    bool ignoreLayout_ = false;
    float minWidth_ = -1, preferredWidth_ = -1, flexibleWidth_ = -1;
    float minHeight_ = -1, preferredHeight_ = -1, flexibleHeight_ = -1;
    int layoutPriority_ = 1;
};

} // namespace Engine
