// The purchase-result dialog: what a shop product gave, with its coins flown to the coin bar.
#pragma once
#include "engine/Object.h"
#include "engine/Task.h"
#include "engine/ui/Text.h"
#include "ui/BaseUI.h"

class IapShopElement;

class RewardInfoUI : public Orvane::UI::BaseUI {
public:
    Engine::Ref<Engine::Text> TitleText;
    Engine::Ref<Engine::Text> ContentText;
    /// The no-ads mark.
    Engine::Ref<Engine::GameObject> NoAdNode;
    Engine::Ref<Engine::GameObject> CoinNode;

    /// Fills the dialog, flies the coins, plays "Appear" and closes; completes when closed.
    Engine::Task<void> ShowGetReword(const IapShopElement& data, bool isShowRemoveAd);

    /// Registers "UI/RewardInfoUI" and plugs the presentation into the screen facade.
    static void RegisterTemplate();
};
