// PassListGeometry: pool size, content height, offsets and pool rotation of the step list.
#include "pass/PassListGeometry.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

int PassListGeometry::PoolSize() const {
    if (dataCount <= 0) return 0;
    if (itemHeight <= 0) return 0;
    // The extra row covers a viewport that cuts rows at both ends. Viewport 1000, pitch 150 and 2
    // spares give 7 + 2 + 1 = 10 views, or 6 when there are only 6 records.
    int fit = static_cast<int>(std::ceil(viewportHeight / itemHeight)) + extraItemCount + 1;
    return std::clamp(fit, 0, dataCount);
}

float PassListGeometry::ContentHeight() const {
    return headSpace + itemHeight * static_cast<float>(std::max(dataCount, 0)) + tailSpace;
}

float PassListGeometry::RowCentreY(int dataIndex) const {
    // With head space 100 and pitch 50, record 2 is centred at -(100 + 125) = -225.
    return -(headSpace + itemHeight * (static_cast<float>(dataIndex) + 0.5f));
}

float PassListGeometry::checkOffsetY(float offsetY) const {
    float room = MaxOffsetY();
    if (offsetY < 0 || room <= 0) return 0;
    return std::min(offsetY, room);
}

int PassListGeometry::checkCurrentIndex(int index) const {
    if (dataCount <= 0) return 0;
    // With 20 records and a pool of 8, the first row stops at record 12.
    return std::clamp(index, 0, std::max(dataCount - PoolSize(), 0));
}

float PassListGeometry::GetIndexOffset(int index, float extra) const {
    return checkOffsetY(headSpace + extra + itemHeight * static_cast<float>(index));
}

int PassListGeometry::IndexAtScroll(float offsetY) const {
    if (itemHeight <= 0) return 0;
    // Inside the head space the difference is negative and clamps to 0, so record 0 stays first.
    float y = checkOffsetY(offsetY - headSpace);
    return checkCurrentIndex(static_cast<int>(std::floor(y / itemHeight)));
}

int PassListGeometry::IndexAtJump(float offsetY) const {
    if (itemHeight <= 0) return 0;
    float y = checkOffsetY(offsetY);
    return checkCurrentIndex(static_cast<int>(std::floor((y - headSpace) / itemHeight)));
}

PassListGeometry::Rotation PassListGeometry::Rotate(int from, int to) const {
    Rotation r;
    int c = std::abs(to - from);
    if (c == 0) return r;
    // A move this long leaves no row that could be kept. With a pool of 8, going from 3 to 5 gives
    // +2 and from 5 to 3 gives -2.
    if (c >= PoolSize()) {
        r.refillAll = true;
        return r;
    }
    r.moved = to > from ? c : -c;
    return r;
}
