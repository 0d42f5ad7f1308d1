// The screen that carries the bank chest's presentation during the season's settlement.
#pragma once
#include <vector>

#include "engine/Object.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "home/RewardData.h"
#include "ui/BaseUI.h"

class GoldenPassBonusRewardUI : public Orvane::UI::BaseUI {
public:
    /// Anchors of the chest container.
    std::vector<Engine::Ref<Engine::RectTransform>> cPosArray;
    Engine::Ref<Engine::Text> tapText;
    Engine::Ref<Engine::Button> tapPanel;

    void Init(BaseEventParams* data) override;
    void AddListeners();
    void onTapPanelClick() {}
    /// Hands the tap area to the presentation; its collect closes this screen.
    void prepareCollect(int rank);
    /// The chest flies from (x, y) at `scale` to the first anchor and opens on `rewards`.
    void startContainerCollect(float x, float y, float scale, ChestType cType, std::vector<RewardData> rewards);
    void onCloseUI();

    static void RegisterTemplate();
};
