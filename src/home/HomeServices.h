// What the home screen asks of the later subsystems (ads, shop, battle pass, league): one seam
// (the promotion slot has its own, IHomePromotion),
// provided by those subsystems or wired by the executable. A service nobody provides reads as
// "none": the pages show placeholders, the after-open chain skips the step, the buttons stay hidden.
#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/GameObject.h"
#include "engine/Task.h"

class IHomeServices {
public:
    virtual ~IHomeServices() = default;

    // Pages.
    /// Fills the shop page (index 0) under `page`; false leaves the placeholder.
    virtual bool BuildShopPage(Engine::GameObject* /*page*/) { return false; }
    /// Fills the league page (index 2) under `page`; false leaves the placeholder.
    virtual bool BuildRankPage(Engine::GameObject* /*page*/) { return false; }
    /// The shop page rebuilds its rows (each opening) or its view (each change to the page).
    virtual void RefreshShopPage() {}
    virtual void ShowShopPage() {}
    /// The shop's list choice: 1 the full list, anything else the short one.
    virtual int ShopListType() { return 0; }
    /// The league page gains focus (and rebuilds) or loses it.
    virtual void SetRankPageFocus(bool /*focus*/) {}

    // League.
    /// The season's status: 0 none, 2 running, 3 result.
    virtual int LeagueStatus() { return 0; }
    /// Seconds left in the running season.
    virtual double LeagueLeftSeconds() { return 0; }
    /// The saved rank of the player in the league.
    virtual int LeagueRank() { return 0; }
    /// The saved league record's result flag; setting it saves the record at once.
    virtual bool IsPopResult() { return true; }
    virtual void SetPopResult() {}
    virtual void OpenRankResult() {}

    // Activities, offer, piggy bank, remove ads.
    virtual void InitActivityInfo() {}
    virtual bool IsInOffer() { return false; }
    virtual void OpenPiggyBank(std::function<void()> /*onClose*/) {}
    virtual bool ShowRemoveAdWidget() { return false; }
    /// Makes `slot` the home page's offer badge; false leaves it a plain picture.
    virtual bool BuildOfferWidget(Engine::GameObject* /*slot*/) { return false; }
    /// The home page's click gate, for the offer badge built last.
    virtual void SetOfferWidgetCanClick(bool /*canClick*/) {}
    /// The name of the shop row of `productId`; none when the catalogue has no such row.
    virtual std::optional<std::string> ShopRowName(const std::string& /*productId*/) { return std::nullopt; }
    /// Buys the shop row `name`; true when bought.
    virtual Engine::Task<bool> Buy(std::string name);
    /// The store has answered its initialisation, so that a purchase can reach it.
    virtual bool StoreReady() { return false; }
    virtual void HideBanner() {}

    // Battle pass.
    /// The pass runs for the player's level.
    virtual bool PassIsGo() { return false; }
    /// The pass widget's collect animation, which runs `flight` (the toy count) when the level
    /// raised the pass; completes when the widget has finished.
    virtual Engine::Task<void> PassCollectAnim(std::function<Engine::Task<void>(int)> flight);
    /// The season's pass toy.
    virtual std::string PassItemId() { return {}; }
    /// Builds the pass icon in its home-page slot; false leaves the slot empty.
    virtual bool BuildPassWidget(Engine::GameObject* /*slot*/) { return false; }

    // Versus event.
    /// Builds the versus entry in its home-page slot; false leaves the slot empty.
    virtual bool BuildPKWidget(Engine::GameObject* /*slot*/) { return false; }
    /// The home page's click gate, for the versus entry built last.
    virtual void SetPKWidgetCanClick(bool /*canClick*/) {}

    // Tracking consent.
    virtual bool CheckPopAllowTracking() { return false; }
    virtual bool CheckPopAllowTrackingReward() { return false; }
    virtual void OpenAllowTracking(std::function<void()> /*ok*/, std::function<void()> /*close*/) {}
    virtual void OpenTrackReward(std::function<void()> /*ok*/) {}
    /// Shows or hides the tracking button `widget`, or the open home page's when none is given.
    virtual void RefreshTrackingWidget(Engine::GameObject* /*widget*/ = nullptr) {}
};

/// The installed provider; with none, a provider that offers nothing.
class HomeServices {
public:
    static IHomeServices& Get();
    static void Install(std::shared_ptr<IHomeServices> services) { installed_ = std::move(services); }
    static void Reset() { installed_.reset(); }

private:
    static inline std::shared_ptr<IHomeServices> installed_;
};
