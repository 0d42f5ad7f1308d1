// The layout pass: dirty layout roots are rebuilt once per frame (and before pointer events), or at once on request.
#pragma once
#include <cstddef>
#include <functional>

#include "engine/ui/RectTransform.h"

namespace Engine {

class ILayoutElement;

class LayoutRebuilder {
public:
    /// Marks the layout that `rect` belongs to (its topmost enclosing layout group) for the next pass.
    static void MarkLayoutForRebuild(RectTransform* rect);
    /// Lays out `layoutRoot` and everything it controls now.
    static void ForceRebuildLayoutImmediate(RectTransform* layoutRoot);
    /// Rebuilds every marked layout (the frame loop calls it).
    static void RebuildDirty();
    static size_t DirtyCount();
    static bool IsRebuilding();
    static void Reset();
};

class LayoutUtility {
public:
    static float GetMinSize(const RectTransform* rect, int axis);
    static float GetPreferredSize(const RectTransform* rect, int axis);
    static float GetFlexibleSize(const RectTransform* rect, int axis);
    static float GetMinWidth(const RectTransform* rect) { return GetMinSize(rect, 0); }
    static float GetPreferredWidth(const RectTransform* rect) { return GetPreferredSize(rect, 0); }
    static float GetMinHeight(const RectTransform* rect) { return GetMinSize(rect, 1); }
    static float GetPreferredHeight(const RectTransform* rect) { return GetPreferredSize(rect, 1); }
    /// The value of the highest-priority enabled element with an opinion (the largest among equals).
    static float GetLayoutProperty(const RectTransform* rect, const std::function<float(const ILayoutElement&)>& property,
                                   float defaultValue);
};

} // namespace Engine
