// FlyInCounterWidget: the count and the queue of items to fly in.
#include "play/screen/FlyInCounterWidget.h"

#include <cmath>
#include <string>

#include "engine/ui/Text.h"

// Keeps the shown number apart from the queue of arrivals: AddWorldPos raises CollectScore and
// CollectCount at once, while TotalCount and the text stay unchanged.
void FlyInCounterWidget::Init(int count) {
    PopCount = 0;
    CollectScore = count;
    CollectCount = 0;
    TotalCount = static_cast<float>(count);
    RefreshCountText(-1);
}

void FlyInCounterWidget::RefreshCountText(int count) {
    if (count < 0) count = static_cast<int>(std::lround(TotalCount));
    if (CountText) CountText->setText(std::to_string(count));
}

void FlyInCounterWidget::AddWorldPos(Engine::Vector3 worldPos, int count) {
    CollectScore += count;
    CollectCount += count;
    ClearLeftAnim();
    // One entry goes into each list, so a batch's point and count share an index.
    CollectWorldPosList.push_back(worldPos);
    CollectCountList.push_back(count);
}
