// The rank chest screen: the chest of the season's rank opens, its rewards (granted already) are laid
// out, the coins fly and the rest is queued for the home screen.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/SkeletalAnimation.h"
#include "engine/Task.h"
#include "engine/ui/Selectable.h"
#include "home/RewardData.h"
#include "home/RewardIconItem.h"
#include "ui/BaseUI.h"
#include "ui/UIOpenEventParams.h"

class PKOpenBoxUIOpenParams : public UIOpenEventParams {
public:
    PKOpenBoxUIOpenParams(::RewardBoxData box, std::function<void()> onClose)
        : UIOpenEventParams("PKOpenBoxUI"), RewardBoxData(std::move(box)), action(std::move(onClose)) {}
    ::RewardBoxData RewardBoxData;
    /// Runs when the screen starts closing.
    std::function<void()> action;
};

class PKOpenBoxUI : public Orvane::UI::BaseUI {
public:
    static constexpr float ShowItemSeconds = 1.5f;
    static constexpr float OpenEffectSeconds = 0.3f;

    Engine::Ref<Engine::GameObject> itemRoot;
    /// One reward cell; copies of it fill `itemRoot`.
    Engine::Ref<Engine::GameObject> itemPrefab;
    /// The cells of the current opening, in reward order.
    std::vector<Engine::Ref<RewardIconItem>> itemList;
    Engine::Ref<Engine::GameObject> openParticalNode;
    Engine::Ref<Engine::GameObject> itemParticalNode;
    Engine::Ref<Engine::Button> CollectNoRVBtn;
    /// The video layout's buttons; hidden on every opening.
    Engine::Ref<Engine::Button> CollectBtn;
    Engine::Ref<Engine::Button> CollectRVBtn;
    ::RewardBoxData rewardBoxData;
    Engine::Ref<Engine::SkeletalAnimation> boxSpine;
    std::function<void()> closeAction;
    /// Whether the open parameters carried a chest at least once.
    bool hasBox = false;

    void Init(BaseEventParams* data) override;
    void initView();
    void playAnim();
    Engine::Task<void> showItem(float time);
    void onSpineAnimEvent(const Engine::TrackEntry& entry, const std::string& name);
    /// Flies the coins, queues the other rewards, then closes; once per opening.
    Engine::Task<void> onCloseBtnClick();
    void closeUI();

    /// The skin of a rank chest type; "" for any other type.
    static std::string SkinFor(ChestType type);

    static void RegisterTemplate();

protected:
    void Awake() override;

private:
    void addListeners();
    Engine::ListenerId spineListener_ = 0;
    /// Bumped by each opening, so a reveal of an earlier one stops.
    uint64_t opening_ = 0;
};
