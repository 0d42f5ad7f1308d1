// LevelFlowWiring: connects the dialogs around a level to the coin display, the league and the ads.
#pragma once
#include <memory>

#include "play/dialogs/ILevelFlow.h"

namespace App {

/// The level dialogs' provider: coins on the coin display, videos and interstitials through the ad
/// logic, the league and the pass (its continue strip included) through their logic.
class LevelFlowProvider : public ILevelFlow {
public:
    Engine::Task<void> ShowInterstitial(InterstitialAdFrom from) override;
    Engine::Task<bool> WatchRV(RewardedAdFrom from) override;
    int DisplayCash() override;
    void SetDisplayCash(int cash) override;
    bool BuyLife(std::function<void()> onClose) override;
    bool SetShopCloseAction(Orvane::UI::BaseUI* shop, std::function<void()> onClose) override;
    bool PassIsUnlock() override;
    bool PassHasPass() override;
    std::string PassItemId() override;
    /// Makes `strip` the pass's strip (once), of kind `type`, running `ok` after a purchase.
    void SetUpPassStrip(Engine::GameObject* strip, OutType type, std::function<void()> ok) override;
    void SetPassStripInteractable(Engine::GameObject* strip, bool interactable) override;
    bool RankIsGo() override;
    void OpenRankGameUI(std::function<void()> onClose) override;
    /// The badge's "RankText": the saved rank while a season runs or shows its result, else empty.
    void UpdateRankText(Engine::GameObject* rankWidget) override;
    bool BuildOfferWidget(Engine::GameObject* slot) override;
};

class LevelFlowWiring {
public:
    /// Makes a fresh provider and attaches it; called at each build of the logic owner.
    static void Install();
    /// Detaches and drops the provider.
    static void Remove();
};

} // namespace App
