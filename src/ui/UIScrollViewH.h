// The horizontal recycling list: rows side by side from the content's left edge.
#pragma once
#include "ui/UIScrollView.h"

namespace Orvane::UI {

class UIScrollViewH : public Engine::Cloneable<UIScrollViewH, UIScrollView> {
public:
    UIScrollViewH() { horizontal_ = true; }

    /// Scrolls to `offsetX` from the left end (clamped).
    void SetContentoffsetX(float offsetX) { SetContentOffsetY(offsetX); }
    float checkoffsetX(float offsetX) const { return checkOffsetY(offsetX); }
};

} // namespace Orvane::UI
