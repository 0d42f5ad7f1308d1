// The reward dialog after tracking was allowed: OK grants the one-time reward and flies its coins.
#pragma once
#include <functional>
#include <vector>

#include "engine/Object.h"
#include "engine/Task.h"
#include "home/RewardIconItem.h"
#include "ui/BaseUI.h"

namespace Engine {
class Button;
class GameObject;
} // namespace Engine

class TrackRewardUI : public Orvane::UI::BaseUI {
public:
    Engine::Ref<Engine::Button> okBtn;
    Engine::Ref<Engine::GameObject> itemRoot;
    Engine::Ref<Engine::GameObject> itemTemplate;
    std::vector<Engine::Ref<RewardIconItem>> itemList;
    /// Set by the opener; runs once, after the reward (or none) has been handed out.
    std::function<void()> okAction;

    void Init(BaseEventParams* data) override;
    void initView();
    /// Starts the grant and closes.
    Engine::Task<void> onOkBtnClick();
    /// Grants while the platform reports tracking authorized: coins fly, the rest is queued for
    /// the reward presentation; then okAction.
    Engine::Task<void> authorizedReward();

    static void RegisterTemplate();
};
