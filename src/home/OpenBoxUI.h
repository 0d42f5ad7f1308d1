// The chest-opening screen: the box opens, the prize already granted is laid out, the coins fly,
// and a rewarded video grants the whole prize once more.
#pragma once
#include <functional>
#include <vector>

#include "engine/Object.h"
#include "engine/SkeletalAnimation.h"
#include "engine/Task.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "home/RewardData.h"
#include "ui/BaseUI.h"

/// One prize item on show: its icon, its count and the infinity mark of a timed reward.
struct OpenBoxItem {
    Engine::Ref<Engine::GameObject> node;
    Engine::Ref<Engine::Image> icon;
    Engine::Ref<Engine::Text> countText;
    Engine::Ref<Engine::GameObject> infinity;
    RewardType type = RewardType::Cash;
    int count = 0;
    /// The icon shows the plain booster of an unlimited reward; the count follows the real type.
    void Show(RewardType rewardType, int rewardCount);
    void SetCount(int rewardCount);
};

class OpenBoxUI : public Orvane::UI::BaseUI {
public:
    Engine::Ref<Engine::GameObject> itemRoot;
    Engine::Ref<Engine::GameObject> itemTemplate;
    std::vector<OpenBoxItem> itemList;
    Engine::Ref<Engine::GameObject> openParticalNode;
    Engine::Ref<Engine::GameObject> itemParticalNode;
    Engine::Ref<Engine::GameObject> BtnNode;
    Engine::Ref<Engine::Button> CollectNoRVBtn;
    Engine::Ref<Engine::Button> CollectBtn;
    Engine::Ref<Engine::Button> CollectRVBtn;
    Engine::Ref<Engine::SkeletalAnimation> boxSkeleton;
    RewardBoxData rewardBoxData;
    /// Runs when the screen closes; the chest logic sets it.
    std::function<void()> closeAction;

    /// Takes the newest opened chest, lays it out, picks the buttons and starts the box animation.
    void Init(BaseEventParams* data) override;
    /// Flies the coins, queues the rest for presentation (nothing is granted) and closes.
    Engine::Task<void> Collect();
    /// A rewarded video; earned: the chest is granted again, shown doubled, flown and closed.
    Engine::Task<void> CollectRV();

    static void RegisterTemplate();

private:
    Engine::Task<void> RevealItems();
    Engine::Task<void> FlyOrQueue();
    void OnSkeletonEvent(const Engine::TrackEntry& entry, const std::string& name);
    void CloseScreen();
    /// Every item made so far; those past the prize are hidden.
    std::vector<OpenBoxItem> pool_;
    Engine::ListenerId skeletonListener_ = 0;
};
