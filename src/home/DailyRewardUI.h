// The daily bonus screen: the gifts to choose from, the chosen one opening, and the reward panel
// that collects the prize or doubles it through a rewarded video.
#pragma once
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "core/flow/YarvTimer.h"
#include "core/track/RewardTrackEvents.h"
#include "engine/Animator.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Task.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "home/RewardData.h"
#include "home/RewardIconItem.h"
#include "ui/BaseUI.h"

class DailyRewardLogic;

using RewardSprites = std::array<std::shared_ptr<Engine::Sprite>, static_cast<size_t>(RewardType::END)>;

/// One prize on show: its picture and count, and the count's animator ("wenzinormal",
/// "wenzidonghua", "wenzidonghua2").
class DailyRewardItem : public Engine::Component {
public:
    Engine::Image* icon = nullptr;
    Engine::Text* countText = nullptr;
    Engine::Animator* countAni = nullptr;
    RewardData data;
    /// A new item under `parent`.
    static DailyRewardItem* Create(Engine::GameObject* parent);
    /// Keeps the amount and writes it as a reward icon does ("x180", "30m", "1h").
    void updateCount(int count) {
        data.count = count;
        if (countText) countText->setText(RewardIconItem::CountText(data.type, count));
    }
};

class DailyRewardPanel : public Engine::Component {
public:
    Engine::Button* CollectBtn = nullptr;
    /// Collect in the layout with a video offer; may be absent.
    Engine::Button* CollectRVBtn = nullptr;
    Engine::Button* WtachVideoToGet = nullptr;
    /// State "gaizhangdonghua"; may be absent.
    Engine::Animator* DoubleAni = nullptr;
    Engine::GameObject* textEffect = nullptr;
    Engine::Transform* rewardsRoot = nullptr;
    std::vector<DailyRewardItem*> items;
    std::vector<Engine::Animator*> itemCountAniList;
    bool IsCanCtrl = false;
    const RewardSprites* sprites = nullptr;
    std::vector<RewardData> rewardsData;
    std::shared_ptr<DailyRewardLogic> logic;
    std::function<Engine::Task<void>()> collectAction;
    RewardedAdFrom from = RewardedAdFrom::DailyRewardDouble;

    /// Binds the buttons, makes the plain claim and shows the prize.
    void Init(const std::vector<RewardData>& rewards);
    Engine::Task<void> CollectFunc();
    Engine::Task<void> OnWatchRV();
    Engine::Task<void> PlayDoubleAni(float wait);

private:
    int CashOf(const std::vector<RewardData>& rewards) const;
    Engine::Transform* LastCashItem() const;
};

class DailyRewardUI : public Orvane::UI::BaseUI {
public:
    /// Each gift: an animator ("meirijianglidonghua" idle, "lihedakai" opening), a fade group and
    /// the prize image at "Image (2)/Image (1)".
    std::vector<Engine::Button*> GiftBtn;
    Engine::Transform* CenterPoint = nullptr;
    Engine::GameObject* ChoosePanel = nullptr;
    DailyRewardPanel* rewardPanel = nullptr;
    /// State "huodejiangli".
    Engine::Animator* GetRewardAni = nullptr;
    Engine::GameObject* OpenBoxEffect = nullptr;
    RewardSprites sprites{};
    std::vector<RewardData> rewardsData;

    void Init(BaseEventParams* data) override;
    void ChooseGift(Engine::Button* gift);
    /// The panel's end: announces the notification prompt when it is due, closes, then shows it.
    Engine::Task<void> CloseFlow();

    /// Registers "UI/DailyRewardUI".
    static void RegisterTemplate();

private:
    std::vector<std::shared_ptr<YarvTimer>> timers_;
};
