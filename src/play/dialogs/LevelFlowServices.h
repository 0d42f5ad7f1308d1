// What the dialogs around a level ask of later subsystems (ads, coin display, lives, battle pass,
// league, shop); those subsystems install these. Unset ones read as: no ad, no pass, no league.
#pragma once
#include <functional>
#include <string>

#include "core/track/AdTrackEvents.h"
#include "core/track/RewardTrackEvents.h"
#include "engine/GameObject.h"
#include "engine/Task.h"
#include "play/ctrl/OutType.h"
#include "ui/BaseUI.h"

struct LevelFlowServices {
    /// An interstitial for that placement; completes when it (and whatever follows it) has closed.
    static inline std::function<Engine::Task<void>(InterstitialAdFrom)> ShowInterstitial;
    /// A rewarded video; true when it was watched to the end.
    static inline std::function<Engine::Task<bool>(RewardedAdFrom)> WatchRV;
    /// The coin count the coin bars display (may differ from the player's coins).
    static inline std::function<int()> GetDisplayCash;
    static inline std::function<void(int)> SetDisplayCash;
    /// Opens the lives dialog; `onClose` runs when it closes.
    static inline std::function<void(std::function<void()> onClose)> BuyLife;
    /// Sets the close callback of an opened shop screen.
    static inline std::function<void(Orvane::UI::BaseUI* shop, std::function<void()> onClose)> SetShopCloseAction;
    /// The battle pass is unlocked for the current level; the player owns this season's pass.
    static inline std::function<bool()> PassIsUnlock;
    static inline std::function<bool()> PassHasPass;
    /// The season's pass toy id.
    static inline std::function<std::string()> PassItemId;
    /// Sets up the pass strip of the continue dialog: its kind and the callback after a purchase.
    static inline std::function<void(Engine::GameObject* strip, OutType, std::function<void()> ok)> SetUpPassStrip;
    static inline std::function<void(Engine::GameObject* strip, bool interactable)> SetPassStripInteractable;
    /// The star-league season runs (status Go).
    static inline std::function<bool()> RankIsGo;
    /// The league button of the level dialogs shows: past level 15 while the season runs.
    static bool LeagueButtonShown();
    /// Opens the league page; `onClose` runs when it closes.
    static inline std::function<void(std::function<void()> onClose)> OpenRankGameUI;
    /// Refreshes a league badge object of a dialog.
    static inline std::function<void(Engine::GameObject* rankWidget)> UpdateRankText;

    static int DisplayCash() { return GetDisplayCash ? GetDisplayCash() : 0; }
    static void Reset();
};
