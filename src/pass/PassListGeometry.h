// Geometry of the pass step list: one row pitch, head and tail space, a small pool of row views
// recycled while the content scrolls. Pure arithmetic; the scroll view applies it.
#pragma once
#include <vector>

class PassListGeometry {
public:
    /// Row pitch.
    float itemHeight = 0;
    float headSpace = 0;
    float tailSpace = 0;
    float viewportHeight = 0;
    int extraItemCount = 0;
    int dataCount = 0;

    /// Row views kept: the records, at most a viewport's worth plus the spares.
    int PoolSize() const;
    float ContentHeight() const;
    /// Largest offset, not clamped (negative when the content is shorter than the viewport).
    float MaxOffsetY() const { return ContentHeight() - viewportHeight; }
    /// Local y of the centre of the row drawing `dataIndex` (0 at the content's top, down negative).
    float RowCentreY(int dataIndex) const;
    float checkOffsetY(float offsetY) const;
    /// Record index for the first pooled row, clamped so the pool never runs past the last record.
    int checkCurrentIndex(int index) const;
    /// The clamped offset at which record `index` is at the top, moved by `extra`.
    float GetIndexOffset(int index, float extra) const;
    /// First pooled record while scrolled to `offsetY` (head space taken off before clamping).
    int IndexAtScroll(float offsetY) const;
    /// The same after a jump: the offset is clamped first, then the head space taken off.
    int IndexAtJump(float offsetY) const;

    /// How the pool changes when the first record shown moves from `from` to `to`.
    struct Rotation {
        /// Every row is refilled in place (the move is as long as the pool or longer).
        bool refillAll = false;
        /// Rows moved from the top to the end (positive) or from the end to the top (negative).
        int moved = 0;
    };
    Rotation Rotate(int from, int to) const;
};

/// A pooled slot to fill with a record after a rotation.
struct PassListRefill {
    int slot;
    int record;
};

/// Applies a rotation to the pool `rows` (display order) and returns, in order, the slots to
/// refill and their records; afterwards slot k shows record `to` + k.
template <typename Row>
std::vector<PassListRefill> ApplyRotation(std::vector<Row>& rows, PassListGeometry::Rotation r, int to) {
    std::vector<PassListRefill> out;
    const int n = static_cast<int>(rows.size());
    if (n == 0) return out;
    if (r.refillAll) {
        for (int k = 0; k < n; ++k) out.push_back({k, to + k});
    } else if (r.moved > 0) {
        for (int j = 0; j < r.moved; ++j) {
            Row first = rows.front();
            rows.erase(rows.begin());
            rows.push_back(first);
            out.push_back({n - r.moved + j, to + n - r.moved + j});
        }
    } else {
        for (int k = 0; k < -r.moved; ++k) {
            Row last = rows.back();
            rows.pop_back();
            rows.insert(rows.begin() + k, last);
            out.push_back({k, to + k});
        }
    }
    return out;
}
