// The ad-removal offer: when it is due after an interstitial, the home page's no-ads button, and
// the held interstitial flow that goes on however the dialog closes.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "ShopTestSupport.h"
#include "ads/AdLogic.h"
#include "ads/AdMng.h"
#include "core/flow/AsyncHelp.h"
#include "core/time/DateTimeUtil.h"
#include "engine/GameObject.h"
#include "engine/ui/Selectable.h"
#include "engine/Time.h"
#include "engine/ui/Text.h"
#include "shell/LogicMng.h"
#include "shop/RemoveAdLogic.h"
#include "shop/RemoveAdUI.h"
#include "shop/ShopLogic.h"
#include "support/UIHarness.h"
#include "ui/UIHelp.h"
#include "ui/UIName.h"

namespace {

constexpr std::chrono::hours kHour{1};

/// A back-end whose interstitials show, a few frames after the ask.
class ShownAd final : public Orvane::Ad::IAdInterface {
public:
    void Init(bool, bool, bool, const std::string&) override {}
    bool IsInit() override { return true; }
    void ShowBanner() override {}
    void HideBanner() override {}
    Engine::Task<bool> ShowInterstitial() override {
        const int until = Engine::Time::frameCount() + 3;
        // A named local lives in the coroutine's own frame, so the condition stays valid for the
        // whole wait.
        std::function<bool()> due = [until] { return Engine::Time::frameCount() >= until; };
        co_await AsyncHelp::WaitUntil(due);
        co_return true;
    }
    Engine::Task<bool> ShowRewarded() override { co_return false; }
    bool IsRewardedAvailable() override { return false; }
    bool IsHighValueRewardedAvailable() override { return false; }
    Orvane::Ad::BannerRecords FetchAndResetRecords() override { return std::nullopt; }
};

// Puts real ad and offer logic into LogicMng but replaces the purchase step, so a test decides
// through `answer` how buying ends without a store.
class RemoveAdTest : public ShopTest::Fixture {
protected:
    void SetUp() override {
        Fixture::SetUp();
        auto& m = LogicMng::Instance();
        m.AdLogic = std::make_shared<AdLogic>();
        m.RemoveAdLogic = std::make_shared<RemoveAdLogic>();
        m.ShopLogic = std::make_shared<ShopLogic>();
        m.ShopLogic->purchase = [this](std::string id) -> Engine::Task<bool> {
            // Noted before the answer is looked at, so declined and faulted attempts are in the
            // list too. An approved one also removes the ads, as a real grant would. The captured
            // `this` is read through the stored lambda, which must stay in ShopLogic while a
            // purchase runs.
            bought.push_back(id);
            if (answer == Answer::Fault) throw std::runtime_error("store gone");
            if (answer == Answer::Decline) co_return false;
            Player().IsRemoveAd(true);
            co_return true;
        };
        MakePlayer(false, false, 7);
        // The ad removal with a shown price.
        catalogue.Remove("noAd");
        // Builds a full row of 27 cells with the unused ones empty. The noAd row was removed
        // first, so the catalogue does not hold the product twice. Cell 15 is the text that the
        // dialog shows as its price.
        std::vector<std::string> text(27);
        text[0] = "2";
        text[1] = "noAd";
        text[2] = "nonconsumable";
        text[3] = "3";
        text[15] = "$2.99";
        text[16] = "2.99";
        text[18] = "1";
        catalogue.rows.push_back(std::make_shared<IapShopElement>(IapShopElement::Cells(text.begin(), text.end())));
        for (const char* type : {"OpenRemoveAdUI", "CloseRemoveAdUI", "ClickRemoveAdItem"}) records.Listen(type);
    }
    void TearDown() override {
        // The back-end sits in a singleton and would otherwise stay for the next test. It goes
        // before the logic that asks it for ads.
        AdMng::Instance().ad.reset();
        LogicMng::Reset();
        Fixture::TearDown();
    }
    static RemoveAdLogic& logic() { return *LogicMng::Instance().RemoveAdLogic; }
    static RemoveAdUI* Dialog() {
        // Null when the dialog is not open, which the waits below rely on.
        return dynamic_cast<RemoveAdUI*>(Orvane::UI::UIManager::Instance->GetUIByName(UIName::RemoveAdUI));
    }
    /// The offer as the ad policy asks for it after a request that showed an ad, or did not.
    bool AskAfter(bool shown) {
        // Sets the flag directly, so the offer can be tested without running an interstitial.
        LogicMng::Instance().AdLogic->IsInterstitialShowed = shown;
        return logic().ActionShow([this] { ++released; });
    }
    static void CloseDialog() {
        UIHelp::Close(UIName::RemoveAdUI);
        // Closing takes some frames, and a dialog still on its way out would count as open in the
        // next step.
        StepUntil([] { return !IsOpen(UIName::RemoveAdUI); }, 300);
    }

    enum class Answer { Approve, Decline, Fault };
    Answer answer = Answer::Approve;
    std::vector<std::string> bought;
    int released = 0;
    RecordTest::TrackRecorder records;
};

TEST_F(RemoveAdTest, TheOfferComesFromLevelSevenAfterAShownAdAtMostOnceInSeventyTwoHours) {
    struct Step {
        const char* label;
        int level;
        bool shown;
        // Added to the clock on top of the rows before it. The first offer is stamped at hour 0,
        // 71 hours on is too early, and one more hour makes 72, when it opens again. The next row
        // moves to hour 144 and is refused because no ad was shown.
        std::chrono::hours later;
        bool removed;
        bool opens;
    } steps[] = {
        {"level six", 6, true, {}, false, false},
        {"no ad shown", 7, false, {}, false, false},
        {"the first shown ad at level seven", 7, true, {}, false, true},
        {"71 hours on", 7, true, 71 * kHour, false, false},
        {"72 hours on", 7, true, kHour, false, true},
        {"72 more hours, no ad shown", 7, false, 72 * kHour, false, false},
        {"ads removed", 7, true, {}, true, false},
    };
    int opened = 0;
    for (const auto& s : steps) {
        SCOPED_TRACE(s.label);
        Advance(s.later);
        Player().Level = s.level;
        Player().IsRemoveAd(s.removed);
        // A refused offer must leave this stamp alone, or asking in vain would push the next offer
        // further away.
        const Orvane::DateTime before = Other().RemoveAdTipTime;
        EXPECT_EQ(AskAfter(s.shown), s.opens);
        EXPECT_EQ(IsOpen(UIName::RemoveAdUI), s.opens);
        if (s.opens) {
            ++opened;
            EXPECT_EQ(Other().RemoveAdTipTime, DateTimeUtil::Now()) << "stamped as it opens";
            CloseDialog();
        } else {
            EXPECT_EQ(Other().RemoveAdTipTime, before);
        }
    }
    const auto opens = records.Of("OpenRemoveAdUI");
    // One open event for each offer that opened, two in this table.
    ASSERT_EQ(opens.size(), static_cast<size_t>(opened));
    EXPECT_EQ(opens[0]["From"], 0);
}

TEST_F(RemoveAdTest, TheHomeButtonShowsFromTheFirstOfferUntilAdsAreRemoved) {
    EXPECT_FALSE(logic().ShowRemoveAdWidget()) << "never offered";
    ASSERT_TRUE(AskAfter(true));
    CloseDialog();
    EXPECT_TRUE(logic().ShowRemoveAdWidget());
    Advance(100 * kHour);
    EXPECT_TRUE(logic().ShowRemoveAdWidget());
    // The stamp is at hour 0 and the clock at hour 100, so this goes to one hour before the offer.
    Advance(-101 * kHour);
    EXPECT_FALSE(logic().ShowRemoveAdWidget()) << "a clock set back before the offer";
    // One hour after the offer again, when the button would show, so what hides it below is the
    // removal of the ads.
    Advance(2 * kHour);
    Player().IsRemoveAd(true);
    EXPECT_FALSE(logic().ShowRemoveAdWidget());
}

TEST_F(RemoveAdTest, EveryWayOutOfTheDialogReleasesTheHeldInterstitialOnce) {
    AdMng::Instance().ad = std::make_unique<ShownAd>();
    Player().Level = 20;
    RemoveAdUI* ui = nullptr;
    // The trace prints the number of the way in this list, which is not the order in which the
    // loop runs them.
    enum class Way { CloseButton, Purchase, FailedPurchaseThenClose, FaultedPurchaseThenStackCleared, Destroyed };
    for (Way way : {Way::CloseButton, Way::FailedPurchaseThenClose, Way::FaultedPurchaseThenStackCleared,
                    Way::Purchase, Way::Destroyed}) {
        SCOPED_TRACE(static_cast<int>(way));
        // Undoes what the previous way left behind: ads removed by an approved purchase, the stamp
        // of the last offer and the time of the last interstitial. Any of these could keep the
        // next ad or offer from showing.
        Player().IsRemoveAd(false);
        Other().RemoveAdTipTime = Orvane::DateTime::MinValue();
        LogicMng::Instance().AdLogic->lastShowInterstitialTime = 0;
        Engine::Task<bool> request = LogicMng::Instance().AdLogic->ShowInterstitial(InterstitialAdFrom::LevelSucc);
        // The pointer is fetched again on each step, and the wait goes on until the dialog takes
        // clicks, so that the taps below are not lost.
        StepUntil([&] { return (ui = Dialog()) && ui->CanClick(); }, 300);
        ASSERT_NE(ui, nullptr);
        EXPECT_EQ(ui->RemoveAdsPrice->text(), "$2.99");
        Frames(10);
        EXPECT_FALSE(request.IsCompleted()) << "held while the offer is open";
        switch (way) {
        case Way::CloseButton: TestSupport::Tap(ui->CloseBtn->gameObject()); break;
        case Way::Purchase: TestSupport::Tap(ui->BuyRemoveAdsBtn->gameObject()); break;
        case Way::FailedPurchaseThenClose:
        case Way::FaultedPurchaseThenStackCleared:
            // Set before the tap, because the purchase reads it as it starts.
            answer = way == Way::FailedPurchaseThenClose ? Answer::Decline : Answer::Fault;
            TestSupport::Tap(ui->BuyRemoveAdsBtn->gameObject());
            Frames(10);
            EXPECT_TRUE(IsOpen(UIName::RemoveAdUI)) << "a purchase that did not go through keeps the offer";
            EXPECT_FALSE(request.IsCompleted());
            // Back to approval for the Purchase way, which runs later in the same loop.
            answer = Answer::Approve;
            if (way == Way::FailedPurchaseThenClose) TestSupport::Tap(ui->CloseBtn->gameObject());
            else UIHelp::Close(UIName::RemoveAdUI);
            break;
        // Takes the object away without any closing step, so the release must also happen when the
        // dialog is destroyed.
        case Way::Destroyed: Engine::DestroyImmediate(ui->gameObject()); break;
        }
        // Closed by someone else, the dialog lets go as it is put away.
        if (way == Way::FaultedPurchaseThenStackCleared) StepUntil([] { return !IsOpen(UIName::RemoveAdUI); }, 300);
        Frames(2);
        EXPECT_TRUE(request.IsCompleted()) << "released at once";
        // An approved purchase or a tap on the close button releases the request at once, while
        // the dialog may still be closing. A destroyed dialog has no closing to wait for.
        if (way != Way::Destroyed) StepUntil([] { return !IsOpen(UIName::RemoveAdUI); }, 300);
    }
    // Two of the five ways tap the close button: the plain close and the one after a declined
    // purchase.
    EXPECT_EQ(records.Of("CloseRemoveAdUI").size(), 2u);
    // Three ways tap the buy button, declined, faulted and approved, and each reaches the purchase
    // step once.
    EXPECT_EQ(records.Of("ClickRemoveAdItem").size(), 3u);
    EXPECT_EQ(bought, (std::vector<std::string>{"noAd", "noAd", "noAd"}));
}

} // namespace
