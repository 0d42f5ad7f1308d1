// Every screen name has a template that opens through the screen manager and can be closed.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "app/Launcher.h"
#include "core/event/YarvEventManager.h"
#include "core/time/DateTimeUtil.h"
#include "data/records/DataMng.h"
#include "data/tables/DailyBonusTable.h"
#include "data/tables/GameTable.h"
#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "home/DailyRewardLogic.h"
#include "home/DailyRewardUI.h"
#include "shell/AppConfig.h"
#include "shell/LogicMng.h"
#include "support/UIHarness.h"
#include "ui/UIManager.h"
#include "ui/UIName.h"
#include "ui/UIOpenEventParams.h"

namespace {

/// A picture without a sprite draws as a plain white box: a panel or a button draws a picture or a
/// colour, and so does a box under a label (white labels on a white box read as nothing).
void ExpectNoWhiteBoxes(Orvane::UI::BaseUI* ui, std::string_view name) {
    for (Engine::Image* image : ui->gameObject()->GetComponentsInChildren<Engine::Image>(false)) {
        const Engine::Color c = image->color();
        if (image->sprite() || c.r <= 0.99f || c.g <= 0.99f || c.b <= 0.99f || c.a <= 0.99f) continue;
        const Engine::Rect r = static_cast<Engine::RectTransform*>(image->transform())->rect();
        const bool large = r.width * r.height >= 400.0f * 400.0f;
        const bool button = image->gameObject()->GetComponent<Engine::Button>() != nullptr;
        const bool labelled = r.width * r.height >= 40.0f * 40.0f &&
                              !image->gameObject()->GetComponentsInChildren<Engine::Text>(false).empty();
        EXPECT_FALSE(large || button || labelled)
            << image->gameObject()->name() << " of " << name << " is a plain white box";
    }
}

/// A tap anywhere on a shown button reaches it: a picture or label laid over it (not its own child)
/// that takes the hit and hands the click to nothing swallows the tap.
void ExpectButtonsTakeTheirTaps(Orvane::UI::BaseUI* ui, std::string_view name) {
    Engine::Canvas::ForceUpdateCanvases();
    for (Engine::Selectable* button : ui->gameObject()->GetComponentsInChildren<Engine::Selectable>(false)) {
        if (!button->IsInteractable() || !button->isActiveAndEnabled()) continue;
        auto* rt = dynamic_cast<Engine::RectTransform*>(button->transform());
        if (!rt) continue;
        Engine::Canvas* canvas = Engine::Canvas::Of(button->gameObject());
        Engine::Camera* cam = canvas ? canvas->eventCamera() : nullptr;
        const Engine::Rect r = rt->rect();
        for (float fx : {0.15f, 0.5f, 0.85f}) {
            for (float fy : {0.25f, 0.5f, 0.75f}) {
                Engine::Vector3 world = rt->TransformPoint({r.x + r.width * fx, r.y + r.height * fy, 0});
                Engine::Vector2 p = Engine::RectTransformUtility::WorldToScreenPoint(cam, world);
                auto hits = Engine::EventSystem::RaycastAll(p);
                const bool reaches = std::any_of(hits.begin(), hits.end(), [&](const Engine::RaycastResult& h) {
                    for (Engine::Transform* t = h.gameObject.Alive() ? h.gameObject->transform() : nullptr; t; t = t->parent())
                        if (t == button->transform()) return true;
                    return false;
                });
                // Clipped by a mask or a list's viewport, or no graphic of its own there.
                if (!reaches || hits.empty()) continue;
                Engine::GameObject* top = hits.front().gameObject.get();
                Engine::GameObject* handler = Engine::ExecuteEvents::GetEventHandler<Engine::IPointerClickHandler>(top);
                // Another button over it is a state the screen's opener picks (one of two shown).
                EXPECT_NE(handler, nullptr) << top->name() << " swallows taps on " << button->gameObject()->name()
                                            << " of " << name << " at (" << fx << ", " << fy << ")";
            }
        }
    }
}

class ScreenTemplates : public TestSupport::UITest {
protected:
    // The level-start dialog has the difficulty manager prepare its level, which builds a logic owner.
    void TearDown() override {
        GameTable::Reset();
        LogicMng::Reset();
        UITest::TearDown();
    }
};

TEST_F(ScreenTemplates, EveryNamedScreenOpensWithItsNamedRootAndClosesThroughItsCloseButton) {
    App::RegisterScreens();
    auto* manager = Orvane::UI::UIManager::CreateRoot();
    // The coin and consent dialogs show amounts from the design tables.
    Engine::Application::SetResourcesPath(TestSupport::BuildResources());
    auto tables = GameTable::ForceInit("Table");
    StepUntil([&] { return tables.IsCompleted(); });
    ASSERT_TRUE(GameTable::IsInit());
    // A player of this version: the home screen's opening offers no update reward over it.
    DataMng::Instance().OtherData->UpdateRewardAppVersion = AppConfig::Version;
    std::vector<std::string> closed;
    Orvane::EventManager::YarvEventManager::Instance().RegisterEventMessage(
        "finishCloseUI", Orvane::EventManager::YarvEventHandle(this, [&closed](BaseEventParams* p) {
            if (auto* f = dynamic_cast<FinishCloseUIEvent*>(p)) closed.push_back(f->CloseUIName);
        }));
    // A sprite a template or a reward icon names that no atlas holds shows as a white box.
    Engine::LogCapture log;
    for (std::string_view name : UIName::All) {
        if (name == UIName::DCUnlockUI) continue;
        SCOPED_TRACE(std::string(name));
        if (name == UIName::LifeBuyUI || name == UIName::LifeBuyWithRVUI) {
            // A lives dialog opened at the cap closes itself at once.
            DataMng::Instance().PlayerData->Life = 0;
            DataMng::Instance().PlayerData->LostLifeTime = DateTimeUtil::Now();
        }
        UIOpenEventParams request(name);
        Orvane::UI::BaseUI* ui = manager->OpenUI(&request);
        ASSERT_NE(ui, nullptr);
        EXPECT_EQ(ui->gameObject()->name(), std::string(name) + "(Clone)");
        EXPECT_EQ(manager->GetTopUIName(), name);
        StepUntil([&] { return ui->CanClick(); }, 90);
        ExpectNoWhiteBoxes(ui, name);
        ExpectButtonsTakeTheirTaps(ui, name);
        if (name == UIName::DailyRewardUI) {
            // The prize pictures show only once a gift is opened: a booster prize is drawn.
            auto daily = std::make_shared<DailyRewardLogic>();
            daily->Init();
            std::erase_if(daily->rewardElements, [](const auto& row) { return row->Type != static_cast<int>(RewardType::Hint); });
            ASSERT_FALSE(daily->rewardElements.empty());
            LogicMng::Instance().DailyRewardLogic = daily;
            auto* screen = dynamic_cast<DailyRewardUI*>(ui);
            ASSERT_NE(screen, nullptr);
            TestSupport::Tap(screen->GiftBtn[0]->gameObject());
            StepUntil([&] { return screen->rewardPanel->gameObject()->activeSelf(); }, 300);
            ExpectNoWhiteBoxes(ui, name);
            LogicMng::Instance().DailyRewardLogic = nullptr;
        }
        if (Engine::Transform* close = ui->transform()->Find("Panel/CloseBtn")) {
            if (name == UIName::OutOfUI) {
                // Its first close only shows what giving up loses; the second closes.
                TestSupport::Tap(close->gameObject());
                StepUntil([&] { return ui->CanClick(); }, 90);
            }
            TestSupport::Tap(close->gameObject());
            if (name == UIName::GoldenPassStartUI) {
                // Its close acts as OK: it opens the progress screen and closes with it.
                ASSERT_EQ(manager->GetTopUIName(), UIName::GoldenPassProgressUI);
                manager->GetUIByName(UIName::GoldenPassProgressUI)->Close().Forget();
            }
            StepUntil([&] { return !closed.empty() && closed.back() == name; }, 90);
        }
    }
    for (const Engine::LogLine& line : log.Lines())
        for (const char* missing : {"ScreenTemplate: no sprite", "getIconSprite failed"})
            EXPECT_EQ(line.text.find(missing), std::string::npos) << line.text;
    EXPECT_EQ(manager->GetUIByName(UIName::DCUnlockUI), nullptr);
    UIOpenEventParams none(UIName::DCUnlockUI);
    EXPECT_EQ(manager->OpenUI(&none), nullptr);
}

} // namespace
