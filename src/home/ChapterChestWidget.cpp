// ChapterChestWidget: the level-chest bar.
#include "home/ChapterChestWidget.h"

#include "data/records/DataMng.h"
#include "shell/GameConfig.h"

float ChapterChestWidget::RatioOf(int levelsCleared) const {
    const int got = DataMng::Instance().PlayerData->ChapterGotLevel;
    // With a step of 10 and ChapterGotLevel 20, 27 levels give 0.7, and 30 or more give 1.
    if (levelsCleared >= got + GameConfig::rewardForEveryLevels) return 1;
    return static_cast<float>(levelsCleared - got) / static_cast<float>(GameConfig::rewardForEveryLevels);
}

float ChapterChestWidget::CurrentProgress() const {
    const auto& player = *DataMng::Instance().PlayerData;
    // Not capped, unlike RatioOf: with the same numbers, Level 33 gives (33 - 1 - 20) / 10 = 1.2.
    return static_cast<float>(player.Level - 1 - player.ChapterGotLevel) /
           static_cast<float>(GameConfig::rewardForEveryLevels);
}
