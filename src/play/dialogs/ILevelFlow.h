// What the dialogs around a level ask of later subsystems (ads, coin display, lives, battle pass,
// league, shop). One provider is attached at a time; with none, each call site says what happens.
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "core/track/AdTrackEvents.h"
#include "core/track/RewardTrackEvents.h"
#include "engine/GameObject.h"
#include "engine/Task.h"
#include "play/ctrl/OutType.h"
#include "ui/BaseUI.h"

class ILevelFlow {
public:
    virtual ~ILevelFlow() = default;
    /// An interstitial for that placement; completes when it (and whatever follows it) has closed.
    virtual Engine::Task<void> ShowInterstitial(InterstitialAdFrom from) = 0;
    /// A rewarded video; true when it was watched to the end.
    virtual Engine::Task<bool> WatchRV(RewardedAdFrom from) = 0;
    /// The coin count the coin bars display (may differ from the player's coins).
    virtual int DisplayCash() = 0;
    virtual void SetDisplayCash(int cash) = 0;
    /// Opens the lives dialog, which calls `onClose` when it closes. False (nothing opened,
    /// `onClose` not kept) when there is no lives dialog.
    virtual bool BuyLife(std::function<void()> onClose) = 0;
    /// Sets (or with null clears) the close callback of an opened shop screen. False when the shop
    /// takes no close callback.
    virtual bool SetShopCloseAction(Orvane::UI::BaseUI* shop, std::function<void()> onClose) = 0;
    /// The battle pass is unlocked for the current level; the player owns this season's pass.
    virtual bool PassIsUnlock() = 0;
    virtual bool PassHasPass() = 0;
    /// The season's pass toy id; empty without a pass.
    virtual std::string PassItemId() = 0;
    /// Sets up the pass strip of the continue dialog: its kind and the callback after a purchase.
    virtual void SetUpPassStrip(Engine::GameObject* strip, OutType type, std::function<void()> ok) = 0;
    virtual void SetPassStripInteractable(Engine::GameObject* strip, bool interactable) = 0;
    /// The star-league season runs (status Go).
    virtual bool RankIsGo() = 0;
    /// Opens the league page; `onClose` runs when it closes.
    virtual void OpenRankGameUI(std::function<void()> onClose) = 0;
    /// Refreshes a league badge object of a dialog.
    virtual void UpdateRankText(Engine::GameObject* rankWidget) = 0;
    /// Makes `slot` of the in-level screen the offer badge; false leaves it empty.
    virtual bool BuildOfferWidget(Engine::GameObject* /*slot*/) { return false; }
};

/// The dialogs' link to their provider, held weakly: a provider that goes is gone.
class LevelFlow {
public:
    static void Attach(const std::shared_ptr<ILevelFlow>& provider);
    /// Clears the link when it is `provider` (any provider when null).
    static void Detach(const ILevelFlow* provider = nullptr);
    /// The attached provider; null when none is.
    static std::shared_ptr<ILevelFlow> Get();

    /// The coin bars' count; 0 without a provider.
    static int DisplayCash();
    /// The league button of the level dialogs shows: past level 15 while the season runs (never
    /// without a provider).
    static bool LeagueButtonShown();
};
