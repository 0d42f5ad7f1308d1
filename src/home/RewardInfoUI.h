// The purchase-result dialog: what a shop product gave, with its coins flown to the coin bar.
#pragma once
#include "engine/Object.h"
#include "engine/Task.h"
#include "engine/ui/Text.h"
#include "ui/BaseUI.h"
#include "ui/IRewardInfo.h"

class IapShopElement;

class RewardInfoUI : public Orvane::UI::BaseUI, public IRewardInfo {
public:
    Engine::Ref<Engine::Text> TitleText;
    Engine::Ref<Engine::Text> ContentText;
    /// The no-ads mark.
    Engine::Ref<Engine::GameObject> NoAdNode;
    Engine::Ref<Engine::GameObject> CoinNode;

    /// Fills the dialog, flies the coins, plays "Appear" and closes; completes when closed.
    Engine::Task<void> ShowGetReword(const IapShopElement& data, bool isShowRemoveAd);

    /// ShowGetReword as a flow of this dialog.
    Engine::Task<void> Present(const IapShopElement& data, bool isShowRemoveAd) override;

    static void RegisterTemplate();

protected:
    /// The facade reaches the dialog while it is enabled.
    void OnEnable() override;
    void OnDisable() override;
};
