// The screen around the grid flow of the reward presentation: the tap area and prompt; it closes
// itself when the rewards are collected.
#pragma once
#include <functional>
#include <vector>

#include "engine/Object.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "home/RewardData.h"
#include "ui/BaseUI.h"

class RewardGridCollectUI : public Orvane::UI::BaseUI {
public:
    Engine::Ref<Engine::Text> tapText;
    Engine::Ref<Engine::Button> tapPanel;
    /// Run after the screen starts closing.
    std::function<void()> closeAction;

    /// Each opening starts with one idle tap listener; the presentation adds its latch in prepareCollect.
    void Init(BaseEventParams* data) override;
    /// Hands the tap area to the presentation; its collect closes this screen.
    void prepareCollect();
    void startContainerCollect(std::vector<RewardData> rList);
    void onCloseUI();

    static void RegisterTemplate();
};
