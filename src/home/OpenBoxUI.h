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
#include "home/RewardIconItem.h"
#include "ui/BaseUI.h"

class OpenBoxUI : public Orvane::UI::BaseUI {
public:
    Engine::Ref<Engine::GameObject> itemRoot;
    Engine::Ref<Engine::GameObject> itemTemplate;
    /// The prize items on show, in prize order.
    std::vector<Engine::Ref<RewardIconItem>> itemList;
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
    std::vector<Engine::Ref<RewardIconItem>> pool_;
    Engine::ListenerId skeletonListener_ = 0;
};
