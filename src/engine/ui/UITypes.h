// Small value types shared by UI components: alignment anchors and edge offsets.
#pragma once

namespace Engine {

/// Where content sits in its rectangle; the order matters (column = value % 3, row = value / 3).
enum class TextAnchor {
    UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight
};

struct RectOffset {
    int left = 0, right = 0, top = 0, bottom = 0;
    int horizontal() const { return left + right; }
    int vertical() const { return top + bottom; }
    bool operator==(const RectOffset&) const = default;
};

} // namespace Engine
