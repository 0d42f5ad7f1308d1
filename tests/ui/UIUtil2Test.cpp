// The restore-purchases flow and its prompts, and fitting images into frames.
#include <gtest/gtest.h>

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/Sprite.h"
#include "shell/AppConfig.h"
#include "ui/IRestorePurchases.h"
#include "ui/NoticeUI.h"
#include "ui/UIHelp.h"
#include "ui/UIName.h"
#include "ui/UIScreens.h"
#include "ui/UIUtil2.h"
#include "UITestSupport.h"

namespace UITests {
namespace {

struct RestoreCase {
    const char* label;
    bool online;
    bool restored;
    bool removeAd;
    const char* message;
    const char* title;
    bool askedStore;
    bool refreshed;
};

/// A purchase logic that answers as told.
struct FakePurchases : IRestorePurchases {
    std::function<Engine::Task<bool>()> restore;
    bool removeAd = false;
    Engine::Task<bool> Restore() override { return restore(); }
    bool IsRemoveAd() override { return removeAd; }
};

class Restores : public ScreenTest, public ::testing::WithParamInterface<RestoreCase> {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        UIScreens::Register();
    }
    void TearDown() override {
        RestorePurchases::Detach();
        Engine::SystemInfo::Current().internetReachability = Engine::NetworkReachability::ReachableViaLocalAreaNetwork;
        ScreenTest::TearDown();
    }
};

TEST_P(Restores, ShowTheirPromptAndRefreshTheShopOnlyOnSuccess) {
    const RestoreCase& c = GetParam();
    Engine::SystemInfo::Current().internetReachability =
        c.online ? Engine::NetworkReachability::ReachableViaLocalAreaNetwork : Engine::NetworkReachability::NotReachable;
    bool asked = false, waitingWhileAsked = false;
    FakePurchases purchases;
    purchases.restore = [&]() -> Engine::Task<bool> {
        asked = true;
        waitingWhileAsked = manager->GetUIByName(UIName::WaitingUI) != nullptr;
        co_return c.restored;
    };
    purchases.removeAd = c.removeAd;
    RestorePurchases::Attach(&purchases);
    int refreshes = 0;
    Orvane::EventManager::YarvEventManager::Instance().RegisterEventMessage(
        "RefreshShopList", Orvane::EventManager::YarvEventHandle(this, [&](BaseEventParams*) { ++refreshes; }));

    UIUtil2::OnRestore();
    Frames(30);
    EXPECT_EQ(asked, c.askedStore);
    EXPECT_EQ(waitingWhileAsked, c.askedStore);
    EXPECT_EQ(manager->GetUIByName(UIName::WaitingUI), nullptr) << "the waiting overlay is closed again";
    auto* notice = dynamic_cast<NoticeUI*>(manager->GetUIByName(UIName::NoticeUI));
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->ShowMsg->text(), c.message);
    EXPECT_EQ(notice->TitleMsg->text(), c.title);
    EXPECT_EQ(notice->OkBtnText->text(), "OK");
    EXPECT_EQ(manager->GetStackUINames(), std::vector<std::string>{"NoticeUI"}) << "one prompt only";
    EXPECT_EQ(refreshes, c.refreshed ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Restores,
    ::testing::Values(
        RestoreCase{"Offline", false, true, true, "Please connect to the internet and try again.",
                    "NETWORK UNAVAILABLE", false, false},
        RestoreCase{"RestoredAdRemoval", true, true, true, "Restore successful!", "RESTORE", true, true},
        RestoreCase{"NothingToRestore", true, true, false,
                    "No purchase needed to be restored. Please make sure to use the correct account that you "
                    "purchased in the Store.",
                    "RESTORE", true, true},
        RestoreCase{"StoreFailed", true, false, true,
                    "Restore failed, please try again! If this persists, please contact us!", "RESTORE", true, false}),
    [](const auto& info) { return std::string(info.param.label); });

struct FitCase {
    float frameW, frameH;
    float scale;
};

class ImageFits : public TestSupport::UITest, public ::testing::WithParamInterface<FitCase> {};

TEST_P(ImageFits, ScaleTheTargetByTheSidesRatio) {
    const FitCase& c = GetParam();
    Engine::GameObject* frame = TestSupport::MakeUIObject("Frame", canvasRoot());
    auto* frameRect = static_cast<Engine::RectTransform*>(frame->transform());
    frameRect->setSizeDelta({c.frameW, c.frameH});
    Engine::GameObject* iconGo = TestSupport::MakeUIObject("Icon", frame->transform());
    auto* icon = iconGo->AddComponent<Engine::Image>();
    icon->setSprite(std::make_shared<Engine::Sprite>("s", Engine::Rect{0, 0, 400, 200}));
    UIUtil2::SetScaleImageSizeFit(icon, frameRect, iconGo->transform());
    EXPECT_FLOAT_EQ(iconGo->transform()->localScale().x, c.scale);
    EXPECT_FLOAT_EQ(iconGo->transform()->localScale().y, c.scale);
}

INSTANTIATE_TEST_SUITE_P(Cases, ImageFits,
                         ::testing::Values(FitCase{200, 100, 0.5f}, FitCase{100, 200, 0.25f}));

class ImageFitHeight : public TestSupport::UITest {};

TEST_F(ImageFitHeight, AnIconTakesTheFramesHeightAndKeepsItsAspect) {
    Engine::GameObject* frame = TestSupport::MakeUIObject("Frame", canvasRoot());
    auto* frameRect = static_cast<Engine::RectTransform*>(frame->transform());
    frameRect->setSizeDelta({300, 100});
    Engine::GameObject* iconGo = TestSupport::MakeUIObject("Icon", frame->transform());
    auto* icon = iconGo->AddComponent<Engine::Image>();
    auto* iconRect = static_cast<Engine::RectTransform*>(iconGo->transform());
    for (Engine::Rect sprite : {Engine::Rect{0, 0, 400, 200}, Engine::Rect{0, 0, 30, 15}}) {
        iconRect->setSizeDelta({7, 7});
        icon->setSprite(std::make_shared<Engine::Sprite>("s", sprite));
        UIUtil2::SetImageSizeFitHeight(icon, frameRect);
        EXPECT_FLOAT_EQ(iconRect->rect().width, 200) << sprite.width;
        EXPECT_FLOAT_EQ(iconRect->rect().height, 100) << sprite.width;
    }
}

TEST(LogSwitch, OnlyReleaseBuildsSwitchTheLogOff) {
    bool debug = AppConfig::debugMode;
    bool enabled = Engine::Debug::IsEnabled();
    AppConfig::debugMode = true;
    Engine::Debug::SetEnabled(false);
    UIUtil2::CloseLogStackTrace();
    EXPECT_FALSE(Engine::Debug::IsEnabled()) << "a debug build leaves the switch alone";
    Engine::Debug::SetEnabled(true);
    UIUtil2::CloseLogStackTrace();
    EXPECT_TRUE(Engine::Debug::IsEnabled());
    AppConfig::debugMode = false;
    UIUtil2::CloseLogStackTrace();
    EXPECT_FALSE(Engine::Debug::IsEnabled());
    AppConfig::debugMode = debug;
    Engine::Debug::SetEnabled(enabled);
}

} // namespace
} // namespace UITests
