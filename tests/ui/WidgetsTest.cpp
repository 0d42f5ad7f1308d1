// One-shot buttons, the press effect, toggles and toggle groups, through the real pointer path.
#include <gtest/gtest.h>

#include "engine/Prefab.h"
#include "ui/PluginExtension.h"
#include "ui/ScreenTemplate.h"
#include "ui/UIBtnEffect.h"
#include "ui/UIToggle.h"
#include "ui/UIToggleGroup.h"
#include "ui/YarvButton.h"
#include "UITestSupport.h"

namespace UITests {
namespace {

using Orvane::UI::YarvButton;

class WidgetTest : public TestSupport::UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        AudioMng::Instance().isMuteSound = false;
    }
};

Engine::GameObject* ButtonRow() {
    ScreenTemplate t("Row");
    Engine::Image* img = ScreenTemplate::AddImage(t.root, "Btn", {0, 0}, {300, 150});
    auto* b = img->gameObject()->AddComponent<YarvButton>();
    b->setTargetGraphic(img);
    img->gameObject()->AddComponent<UIBtnEffect>();
    return t.root;
}

struct OneShotCase {
    const char* label;
    bool oneClick;
    bool interactable;
    int clicks;  // after three taps with a reset after the second
    int grays;
};

class OneShot : public WidgetTest, public ::testing::WithParamInterface<OneShotCase> {};

TEST_P(OneShot, TapsClicksAndGrayHandler) {
    const OneShotCase& c = GetParam();
    Engine::Templates::Register("UI/Test/Row", ButtonRow);
    Engine::GameObject* row = Open("UI/Test/Row");
    auto* b = TestSupport::Widget<YarvButton>(row, "Btn");
    b->oneClick = c.oneClick;
    b->setInteractable(c.interactable);
    int clicks = 0, grays = 0;
    b->onClick.AddListener([&] { ++clicks; });
    b->ButtonGrayHandler().AddListener([&] { ++grays; });
    TestSupport::Tap(row, "Btn");
    TestSupport::Tap(row, "Btn");
    b->ResetButton();
    TestSupport::Tap(row, "Btn");
    EXPECT_EQ(clicks, c.clicks);
    EXPECT_EQ(grays, c.grays);
}

INSTANTIATE_TEST_SUITE_P(Cases, OneShot,
                         ::testing::Values(OneShotCase{"OneShot", true, true, 2, 1},
                                           OneShotCase{"Plain", false, true, 3, 0},
                                           // A refused tap still uses up the one click.
                                           OneShotCase{"Disabled", true, false, 0, 1}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(WidgetTest, ThePressEffectShrinksAndComesBackAtScaleOneButNotOnARefusedButton) {
    Engine::Templates::Register("UI/Test/Row", ButtonRow);
    Engine::GameObject* row = Open("UI/Test/Row");
    Engine::GameObject* btn = TestSupport::FindByPath(row, "Btn");
    auto* effect = btn->GetComponent<UIBtnEffect>();
    effect->offset = {0, -5, 0};
    btn->transform()->setLocalScale({1.2f, 1.2f, 1});
    Engine::Vector3 at = btn->transform()->localPosition();
    Engine::Input::InjectPointerDown(TestSupport::ScreenPointOf(btn), 0);
    Frame();
    EXPECT_FLOAT_EQ(btn->transform()->localScale().x, 0.94f);
    EXPECT_FLOAT_EQ(btn->transform()->localPosition().y, at.y - 5);
    EXPECT_TRUE(AudioMng::Instance().soundName2NextPlayTime.count("ui_click"));
    Engine::Input::InjectPointerUp(TestSupport::ScreenPointOf(btn), 0);
    Frame();
    EXPECT_FLOAT_EQ(btn->transform()->localScale().x, 1.0f);
    EXPECT_FLOAT_EQ(btn->transform()->localPosition().y, at.y);

    AudioMng::Instance().soundName2NextPlayTime.clear();
    btn->GetComponent<YarvButton>()->setInteractable(false);
    btn->transform()->setLocalScale({1.2f, 1.2f, 1});
    TestSupport::Tap(btn);
    EXPECT_FLOAT_EQ(btn->transform()->localScale().x, 1.2f);
    EXPECT_FALSE(AudioMng::Instance().soundName2NextPlayTime.count("ui_click"));
}

Engine::GameObject* TabBar() {
    ScreenTemplate t("Tabs");
    auto* group = t.root->AddComponent<UIToggleGroup>();
    for (int i = 0; i < 3; ++i) {
        Engine::Button* b = ScreenTemplate::AddButton(t.root, "Tab" + std::to_string(i), {-300.0f + 300 * i, 0}, {250, 120});
        auto* toggle = b->gameObject()->AddComponent<UIToggle>();
        toggle->canClick = true;
        toggle->btn = b;
        toggle->selectedNode = ScreenTemplate::AddObject(b->gameObject(), "On", {0, 0}, {10, 10})->transform();
        toggle->unselectedNode = ScreenTemplate::AddObject(b->gameObject(), "Off", {0, 0}, {10, 10})->transform();
        group->toggleList.emplace_back(toggle);
    }
    return t.root;
}

TEST_F(WidgetTest, TappingATabSelectsItAloneAndTellsTheGroupOnce) {
    Engine::Templates::Register("UI/Test/Tabs", TabBar);
    Engine::GameObject* bar = Open("UI/Test/Tabs");
    auto* group = bar->GetComponent<UIToggleGroup>();
    std::vector<int> told;
    group->selectAction = [&](int i) { told.push_back(i); };
    group->setSelectToggle(0, false);
    EXPECT_TRUE(told.empty());
    TestSupport::Tap(bar, "Tab2");
    TestSupport::Tap(bar, "Tab2");  // a selected toggle never deselects itself
    EXPECT_EQ(told, std::vector<int>{2});
    for (int i = 0; i < 3; ++i) {
        Engine::GameObject* tab = TestSupport::FindByPath(bar, "Tab" + std::to_string(i));
        EXPECT_EQ(tab->transform()->Find("On")->gameObject()->activeSelf(), i == 2) << i;
        EXPECT_EQ(tab->transform()->Find("Off")->gameObject()->activeSelf(), i != 2) << i;
    }
}

TEST_F(WidgetTest, SetVisibleFadesThroughACanvasGroupAndKeepsTheObjectActive) {
    Engine::GameObject* go = TestSupport::MakeUIObject("X", canvasRoot());
    SetVisible(go, false);
    EXPECT_TRUE(go->activeSelf());
    EXPECT_FLOAT_EQ(go->GetComponent<Engine::CanvasGroup>()->alpha(), 0.0f);
    SetVisible(go, true);
    EXPECT_FLOAT_EQ(go->GetComponent<Engine::CanvasGroup>()->alpha(), 1.0f);
    EXPECT_EQ(go->GetComponents<Engine::CanvasGroup>().size(), 1u);
}

TEST_F(WidgetTest, AStruckPriceHasItsLineAcrossTheTextWhateverItsLength) {
    Engine::GameObject* parent = TestSupport::MakeUIObject("Row", canvasRoot(), true);
    Engine::Text* price = ScreenTemplate::AddStruckText(parent, "OldPrice", {100, 20}, {400, 70});
    Engine::Transform* line = price->transform()->Find("Strike");
    ASSERT_NE(line, nullptr);
    float last = 0;
    for (const char* text : {"$9.99", "$199.99"}) {
        SCOPED_TRACE(text);
        price->setText(text);
        Engine::Canvas::ForceUpdateCanvases();
        const Engine::Rect box = TestSupport::Box(price->transform()), strike = TestSupport::Box(line);
        EXPECT_NEAR(box.width, price->preferredWidth(), 1.0f) << "the box follows the text";
        EXPECT_GT(box.width, last);
        last = box.width;
        EXPECT_LE(strike.x, box.x);
        EXPECT_GE(strike.x + strike.width, box.x + box.width);
        EXPECT_LT(strike.width, box.width + 1);
        EXPECT_NEAR(strike.y + strike.height / 2, box.y + box.height / 2, 1.0f) << "through the middle";
        EXPECT_LT(strike.height, 8);
    }
    // No old price: no stray dash either.
    price->setText("");
    Engine::Canvas::ForceUpdateCanvases();
    EXPECT_LT(TestSupport::Box(line).width, 1.0f);
}

} // namespace
} // namespace UITests
