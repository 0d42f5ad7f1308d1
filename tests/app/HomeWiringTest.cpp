// The home screen's wired services: the home page's click gate reaches the entries built by later subsystems.
#include <gtest/gtest.h>

#include "app/HomeWiring.h"
#include "engine/GameObject.h"
#include "home/HomeServices.h"
#include "home/MainPage.h"
#include "league/PKActivityWidget.h"
#include "shell/LogicMng.h"
#include "support/UIHarness.h"

namespace {

class HomeWiring : public TestSupport::UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        App::HomeWiring::Install(LogicMng::Instance());
    }
    void TearDown() override {
        HomeServices::Reset();
        LogicMng::Reset();
        UITest::TearDown();
    }
};

TEST_F(HomeWiring, ThePagesClickGateAlsoGatesTheVersusEntry) {
    Engine::GameObject* slot = Engine::GameObject::Create("PKWidget");
    ASSERT_TRUE(HomeServices::Get().BuildPKWidget(slot));
    auto* widget = slot->GetComponent<PKActivityWidget>();
    ASSERT_NE(widget, nullptr);
    // Built inactive: the gate is all this test asks of the page.
    Engine::GameObject* pageObject = Engine::GameObject::Create("MainPage");
    pageObject->SetActive(false);
    auto* page = pageObject->AddComponent<MainPage>();
    page->pkWidget = slot;
    for (bool canClick : {false, true}) {
        page->SetCanClick(canClick);
        EXPECT_EQ(page->canClick, canClick);
        EXPECT_EQ(widget->isCanClick, canClick) << "a tap on the versus entry during the gain animation";
    }
}

} // namespace
