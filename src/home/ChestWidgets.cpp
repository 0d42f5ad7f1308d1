// The chest bars: progress from the player record, fills on the engine clock.
#include "home/ChestWidgets.h"

#include <algorithm>
#include <cmath>

#include "data/records/DataMng.h"
#include "data/tables/GameTable.h"
#include "data/tables/StarChestTable.h"
#include "engine/Time.h"
#include "shell/GameConfig.h"

void ChestBarWidget::Show(float value) {
    if (fill) fill->setFillAmount(std::min(1.0f, ProgressOf(value)));
    if (progressText) progressText->setText(TextOf(static_cast<int>(std::lround(value))));
}

Engine::Task<void> ChestBarWidget::PlayCollect(int, int) { co_await Engine::WaitForSeconds(0.2); }

void ChestBarWidget::PlayAnim(int cur, int target) {
    fillDone = false;
    Fill(cur, target).Forget();
}

Engine::Task<void> ChestBarWidget::Fill(int cur, int target) {
    Engine::Ref<ChestBarWidget> self(this);
    float t = 0;
    while (self && t < fillTime) {
        self->Show(static_cast<float>(cur) + static_cast<float>(target - cur) * (t / fillTime));
        co_await Engine::NextFrame();
        t += Engine::Time::deltaTime();
    }
    if (!self) co_return;
    self->Show(static_cast<float>(target));
    self->fillDone = true;
}

int ChapterChestWidget::CurrentValue() const { return DataMng::Instance().PlayerData->Level - 1; }

float ChapterChestWidget::ProgressOf(float value) const {
    const int got = std::max(0, DataMng::Instance().PlayerData->ChapterGotLevel);
    return (value - static_cast<float>(got)) / static_cast<float>(GameConfig::rewardForEveryLevels);
}

std::string ChapterChestWidget::TextOf(int value) const {
    const int got = std::max(0, DataMng::Instance().PlayerData->ChapterGotLevel);
    return std::to_string(std::clamp(value - got, 0, GameConfig::rewardForEveryLevels)) + "/" +
           std::to_string(GameConfig::rewardForEveryLevels);
}

int StarChestWidget::Limit() const {
    auto table = GameTable::GetTable<StarChestTable>();
    if (!table || table->GetAllElement().empty()) return 0;
    const auto& rows = table->GetAllElement();
    const int at = std::clamp(DataMng::Instance().PlayerData->StarRewardGotLevel, 0, static_cast<int>(rows.size()) - 1);
    return rows[static_cast<size_t>(at)]->ProgressLimit;
}

int StarChestWidget::CurrentValue() const { return DataMng::Instance().PlayerData->StarCount; }

float StarChestWidget::ProgressOf(float value) const {
    const int limit = Limit();
    return limit > 0 ? value / static_cast<float>(limit) : 0;
}

std::string StarChestWidget::TextOf(int value) const {
    const int limit = Limit();
    return std::to_string(limit > 0 ? std::min(value, limit) : value) + "/" + std::to_string(limit);
}
