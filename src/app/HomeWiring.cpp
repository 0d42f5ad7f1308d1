// HomeWiring: the league status from the league logic, the pass icon from the pass; the daily
// bonus in the home popups; the tracking consent's step and button; the shop's piggy bank, no-ads
// button and offer badge.
#include "app/HomeWiring.h"

#include <memory>

#include "ads/AdLogic.h"
#include "ads/TrackingConsentHome.h"
#include "ads/TrackingWidget.h"
#include "home/CheckPopupLogic.h"
#include "home/DailyRewardLogic.h"
#include "home/HomeServices.h"
#include "data/records/DataMng.h"
#include "data/records/IShopCatalogue.h"
#include "league/PKActivityWidget.h"
#include "league/RankLogic.h"
#include "league/RankPage.h"
#include "ui/UIHelp.h"
#include "ui/UIName.h"
#include "pass/GoldenPassLogic.h"
#include "pass/GoldenPassWidget.h"
#include "play/ctrl/GameCtrl.h"
#include "shell/LogicMng.h"
#include "shop/OfferLogic.h"
#include "shop/OfferWidget.h"
#include "shop/PiggyBankUI.h"
#include "shop/RemoveAdLogic.h"
#include "shop/ShopLogic.h"
#include "shop/ShopPage.h"
#include "shop/IAPSDK.h"

namespace App {

namespace {

// Answers the home screen by forwarding to the subsystems. The logics fetched through
// LogicMng::Live are looked up at each call and never stored, so a rebuilt logic owner is picked
// up by itself; a missing logic gives a neutral answer such as 0, false or an empty string. What
// is kept are references to the pages and badges built last, each tested before use.
class WiredHomeServices : public IHomeServices {
public:
    int LeagueStatus() override {
        auto rank = LogicMng::Live(&LogicMng::RankLogic);
        return rank ? static_cast<int>(rank->CurrentStatus) : 0;
    }
    double LeagueLeftSeconds() override {
        auto rank = LogicMng::Live(&LogicMng::RankLogic);
        return rank ? rank->CurrentStatusLeftTime : 0;
    }
    // Read from the saved record, not the league logic, so the rank is available even while that
    // logic is absent.
    int LeagueRank() override { return DataMng::Instance().RankData->Rank; }
    bool BuildRankPage(Engine::GameObject* page) override {
        // Kept for SetRankPageFocus; building the page for a new home screen replaces the
        // reference.
        rankPage = RankPage::Build(page);
        return true;
    }
    void SetRankPageFocus(bool focus) override {
        // Null when no page was built or the page has since been destroyed; the focus change is
        // then dropped.
        RankPage* page = rankPage.get();
        if (!page) return;
        page->isFocus = focus;
        // Losing focus only clears the flag. Gaining it also allows clicks again and sets the view
        // up anew.
        if (!focus) return;
        page->canClick = true;
        page->initView();
    }
    bool IsPopResult() override { return DataMng::Instance().RankData->IsPopResult; }
    void SetPopResult() override {
        RankData& data = *DataMng::Instance().RankData;
        data.IsPopResult = true;
        // Saved at once, so that the flag does not exist in memory alone.
        data.Save();
    }
    void OpenRankResult() override { UIHelp::Open(UIName::RankResultUI); }
    void InitActivityInfo() override {
        // This call takes the pass from the game controller's weak pointer, whereas the other pass
        // calls go through LogicMng::Live.
        if (auto pass = GameCtrl::Instance().pass.lock()) pass->InitActivityInfo();
    }
    bool IsInOffer() override {
        auto offer = LogicMng::Live(&LogicMng::OfferLogic);
        return offer && offer->isInOffer();
    }
    void OpenPiggyBank(std::function<void()> onClose) override { PiggyBankUI::OpenWith(-1, std::move(onClose)); }
    bool ShowRemoveAdWidget() override {
        auto removeAd = LogicMng::Live(&LogicMng::RemoveAdLogic);
        return removeAd && removeAd->ShowRemoveAdWidget();
    }
    std::optional<std::string> ShopRowName(const std::string& productId) override {
        IShopCatalogue* catalogue = ShopCatalogue::Get();
        // A missing catalogue and an unknown product end alike: the caller gets no name.
        auto row = catalogue ? catalogue->ShopElementByProductId(productId) : nullptr;
        if (!row) return std::nullopt;
        return row->Name;
    }
    // The name is taken by value, so it lives in the coroutine and not in the caller. The local
    // shared pointer keeps the shop logic alive while the purchase is awaited, even if the logic
    // owner drops it meanwhile.
    Engine::Task<bool> Buy(std::string name) override {
        auto shop = LogicMng::Live(&LogicMng::ShopLogic);
        if (!shop) co_return false;
        co_return co_await shop->Buy(std::move(name));
    }
    bool StoreReady() override { return IAPSDK::Instance().IsInitialized(); }
    void HideBanner() override {
        if (auto ads = LogicMng::Live(&LogicMng::AdLogic)) ads->hideBanner();
    }
    bool BuildOfferWidget(Engine::GameObject* slot) override {
        OfferWidget* badge = OfferWidget::AddTo(slot, false);
        // On failure the earlier reference stays, and the caller learns that the slot got no
        // badge.
        if (!badge) return false;
        // On the home screen closing the badge has no further effect, so its action is set to do
        // nothing.
        badge->closeAction = [] {};
        offerWidget = badge;
        return true;
    }
    void SetOfferWidgetCanClick(bool canClick) override {
        if (OfferWidget* badge = offerWidget.get()) badge->isCanClick = canClick;
    }
    bool CheckPopAllowTracking() override { return TrackingConsentHome::CheckPopAllowTracking(); }
    bool CheckPopAllowTrackingReward() override { return TrackingConsentHome::CheckPopAllowTrackingReward(); }
    void OpenAllowTracking(std::function<void()> ok, std::function<void()> close) override {
        TrackingConsentHome::OpenAllowTracking(std::move(ok), std::move(close));
    }
    void OpenTrackReward(std::function<void()> ok) override { TrackingConsentHome::OpenTrackReward(std::move(ok)); }
    void RefreshTrackingWidget(Engine::GameObject* widget) override {
        // Without a widget the request goes to TrackingConsentHome, which is asked to refresh
        // without being given one.
        if (widget)
            TrackingWidget::Refresh(widget);
        else
            TrackingConsentHome::RefreshTrackingWidget();
    }
    bool PassIsGo() override {
        auto pass = LogicMng::Live(&LogicMng::GoldenPassLogic);
        return pass && pass->isGo();
    }
    std::string PassItemId() override {
        auto pass = LogicMng::Live(&LogicMng::GoldenPassLogic);
        return pass ? pass->GetAcitvityItemID() : std::string{};
    }
    // The slot is tested first, so AddTo is never called with null.
    bool BuildPassWidget(Engine::GameObject* slot) override { return slot && GoldenPassWidget::AddTo(slot); }
    bool BuildPKWidget(Engine::GameObject* slot) override {
        // A null slot and a failed AddTo both return false and leave the stored reference
        // unchanged.
        PKActivityWidget* widget = slot ? PKActivityWidget::AddTo(slot) : nullptr;
        if (!widget) return false;
        pkWidget = widget;
        return true;
    }
    void SetPKWidgetCanClick(bool canClick) override {
        if (PKActivityWidget* widget = pkWidget.get()) widget->isCanClick = canClick;
    }
    Engine::Task<void> PassCollectAnim(std::function<Engine::Task<void>(int)> flight) override {
        auto pass = LogicMng::Live(&LogicMng::GoldenPassLogic);
        // The widget is reached through the pass logic; without that logic the reference is empty
        // and the coroutine ends without ever calling `flight`.
        Engine::Ref<GoldenPassWidget> widget = pass ? pass->widget : Engine::Ref<GoldenPassWidget>();
        // Released before the wait below, so a running animation does not hold the pass logic
        // alive.
        pass.reset();
        if (!widget) co_return;
        // Cleared before the animation starts, so a reader of the flag does not take an earlier
        // run's end for this one's.
        widget->isAnimFinished = false;
        co_await widget->collectAnim(std::move(flight));
    }

    bool BuildShopPage(Engine::GameObject* page) override {
        shopPage = ShopPage::Build(page);
        return true;
    }
    void RefreshShopPage() override {
        if (ShopPage* page = shopPage.get()) page->refreshView();
    }
    void ShowShopPage() override {
        // ShowShopPage sets the view up from the start through initView, while RefreshShopPage
        // goes through refreshView; neither does anything once the page is gone.
        if (ShopPage* page = shopPage.get()) page->initView();
    }
    int ShopListType() override {
        auto shop = LogicMng::Live(&LogicMng::ShopLogic);
        return shop ? shop->NowShowListType : 0;
    }

private:
    /// The league page of the home screen built last.
    Engine::Ref<RankPage> rankPage;
    /// The shop page of the home screen built last.
    Engine::Ref<ShopPage> shopPage;
    /// The offer badge of the home screen built last.
    Engine::Ref<OfferWidget> offerWidget;
    /// The versus entry of the home screen built last.
    Engine::Ref<PKActivityWidget> pkWidget;
};

} // namespace

// Each call installs a new service object whose page references start empty. The services are
// installed in every case; the daily bonus entry is added only when both the popup queue and its
// logic exist.
void HomeWiring::Install(LogicMng& m) {
    HomeServices::Install(std::make_shared<WiredHomeServices>());
    if (m.CheckPopupLogic && m.DailyRewardLogic) {
        // The maker stays with the popup queue, so it holds the logic weakly and locks it only
        // when a popup is made. If the logic is gone by then, the popup is given a null pointer.
        std::weak_ptr<DailyRewardLogic> daily = m.DailyRewardLogic;
        m.CheckPopupLogic->SetMaker(PopUpUIType::DailyRewardUI, [daily] {
            return std::make_unique<DailyRewardPopUpUI>(daily.lock());
        });
    }
}

} // namespace App
