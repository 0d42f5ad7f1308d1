// The top bar's star counter: its number and a queued batch flying in, staggered and counted as it lands.
#include <gtest/gtest.h>

#include <vector>

#include "core/event/YarvEventManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "play/screen/StarCollectWidget.h"
#include "shell/YarvEventName.h"
#include "support/UIHarness.h"

using namespace Engine;

namespace {

using StarCollectWidgetTest = TestSupport::UITest;

TEST_F(StarCollectWidgetTest, QueuedStarsFlyInStaggeredAndCountAsTheyLand) {
    auto* go = TestSupport::MakeUIObject("Stars", canvasRoot(), true);
    auto* w = go->AddComponent<StarCollectWidget>();
    w->CountText = TestSupport::MakeUIObject("Count", go->transform(), true)->AddComponent<Text>();
    w->CollectItemRoot = TestSupport::MakeUIObject("Root", go->transform(), true);
    w->CollectItem = TestSupport::MakeUIObject("Star", w->CollectItemRoot->transform(), true);
    w->CollectItem->SetActive(false);
    w->iconPoint = TestSupport::MakeUIObject("Icon", go->transform(), true);
    w->Init(5);
    EXPECT_EQ(w->CountText->text(), "5");

    w->AddWorldPos({100, 100, 0}, 3);
    EXPECT_EQ(w->CollectCount, 3);
    EXPECT_EQ(w->CollectScore, 8);
    Orvane::EventManager::YarvEventManager::Instance().SendEventMessage(YarvEventName::CollectStarItem);
    // A star fades in for 0.4 s and flies for 0.8 s; the batch starts 0.1 s apart.
    Frames(55, 0.02f); // 1.1 s
    EXPECT_EQ(w->CountText->text(), "5");
    Frames(10, 0.02f); // 1.3 s
    EXPECT_EQ(w->CountText->text(), "6");
    Frames(10, 0.02f); // 1.5 s
    EXPECT_EQ(w->CountText->text(), "8");
    EXPECT_EQ(w->CollectCount, 0);
    EXPECT_EQ(w->ItemsPool.size(), 3u);

    // A second batch reuses the pooled stars.
    w->AddWorldPos({0, 0, 0}, 2);
    w->ClearLeftAnim();
    EXPECT_EQ(w->ItemsPool.size(), 1u);
}

struct OpenStarWidget : StarCollectWidget {
    using StarCollectWidget::OnEnable;
};

TEST_F(StarCollectWidgetTest, EnablingAgainKeepsOneHandlerAndInitZeroClearsTheCounter) {
    auto* go = TestSupport::MakeUIObject("Stars", canvasRoot(), true);
    auto* w = go->AddComponent<OpenStarWidget>();
    w->CountText = TestSupport::MakeUIObject("Count", go->transform(), true)->AddComponent<Text>();
    w->CollectItemRoot = TestSupport::MakeUIObject("Root", go->transform(), true);
    w->CollectItem = TestSupport::MakeUIObject("Star", w->CollectItemRoot->transform(), true);
    w->CollectItem->SetActive(false);
    for (int i = 0; i < 2; ++i) {
        go->SetActive(false);
        go->SetActive(true);
    }
    w->OnEnable(); // enabled twice in a row
    w->Init(7);
    // Two batches queued: one event flies exactly one of them.
    for (int n : {1, 2}) {
        w->CollectWorldPosList.push_back({0, 0, 0});
        w->CollectCountList.push_back(n);
    }
    Orvane::EventManager::YarvEventManager::Instance().SendEventMessage(YarvEventName::CollectStarItem);
    EXPECT_EQ(w->CollectCountList, std::vector<int>{2});

    w->Init(0);
    EXPECT_EQ(w->CountText->text(), "0");
    EXPECT_EQ(w->CollectCount, 0);
}

} // namespace
