// The chest bars' fill, fill animation and values.
#include "home/ChestWidgets.h"

#include <string>

#include "core/flow/AsyncHelp.h"
#include "core/util/AudioMng.h"
#include "data/records/DataMng.h"
#include "home/RewardBoxLogic.h"
#include "shell/GameConfig.h"
#include "shell/LogicMng.h"

// Turns the player's records into a bar fill. updateInfo shows the records as they stand, while
// PlayAnim runs between two given counts through RatioOf; both set progress first and then call
// SetFillAmount, which maps it to the image. PlayAnim leaves the chest picture alone, so a chest
// that fills up during the animation needs a later updateInfo to switch to "mainbox".
void ChestBarWidget::updateInfo() {
    progress = CurrentProgress();
    SetFillAmount();
    if (anim) anim->Play(progress >= 1 ? "mainbox" : "boxidle", -1, 0);
}

void ChestBarWidget::SetFillAmount() {
    // An empty bar still shows 0.07, half gives 0.5 and full gives 0.93.
    fillValue = 0.07f + 0.86f * progress;
    if (progressBar) progressBar->setFillAmount(fillValue);
}

Engine::Task<void> ChestBarWidget::PlayAnim(int from, int to) {
    const float start = RatioOf(from);
    const float target = RatioOf(to);
    progress = start;
    const float step = (target - start) / static_cast<float>(fillFrame);
    SetFillAmount();
    if (const char* sound = FillStartSound()) AudioMng::Instance().PlaySound(sound, 0.02f);
    // At most fillFrame + 1 steps: the bar ends one step past the target unless it fills first.
    for (int counter = 0; counter <= fillFrame && progress < 1; ++counter) {
        co_await Engine::NextFrame();
        progress += step;
        SetFillAmount();
        AudioMng::Instance().PlaySound("progress_bar_fill", 0.02f);
    }
    // Also reached at once when the bar starts full, since the loop then takes no step.
    fillDone = true;
}

float ChapterChestWidget::RatioOf(int levelsCleared) const {
    const int got = DataMng::Instance().PlayerData->ChapterGotLevel;
    if (levelsCleared >= got + GameConfig::rewardForEveryLevels) return 1;
    return static_cast<float>(levelsCleared - got) / static_cast<float>(GameConfig::rewardForEveryLevels);
}

float ChapterChestWidget::CurrentProgress() const {
    const auto& player = *DataMng::Instance().PlayerData;
    // Level 25 with ChapterGotLevel 20 gives (25 - 1 - 20) / 10 = 0.4.
    return static_cast<float>(player.Level - 1 - player.ChapterGotLevel) /
           static_cast<float>(GameConfig::rewardForEveryLevels);
}

namespace {

int Limit() {
    auto logic = LogicMng::Instance().RewardBoxLogic;
    return logic ? logic->StarChestLimit() : 0;
}

} // namespace

float StarChestWidget::RatioOf(int stars) const {
    const int limit = Limit();
    // With a limit of 0, a count of 0 or more returns here, ahead of the division.
    if (stars >= limit) return 1;
    return static_cast<float>(stars) / static_cast<float>(limit);
}

float StarChestWidget::CurrentProgress() const {
    const int limit = Limit();
    const int stars = DataMng::Instance().PlayerData->StarCount;
    // Without a price the chest counts as due.
    if (limit <= 0) return 1;
    // Not capped: 30 stars for a price of 20 give 1.5, which updateInfo treats as due.
    return static_cast<float>(stars) / static_cast<float>(limit);
}

Engine::Task<void> StarChestWidget::PlayCollect(int from, int to) {
    if (collectCount) collectCount->setText("+" + std::to_string(to - from));
    if (collectAnim) co_await AsyncHelp::PlayAnim(collectAnim.get(), "collect", true);
}
