/*
 * Drives the UI widgets with simulated taps, drags, key presses and typed text, then checks their
 * values, the events they raise and the geometry they produce. Each test builds its widgets on the
 * harness canvas, attaches listeners that append to local vectors or counters, and compares those
 * records with the expected sequence. Silent setters are mixed in to show that they change state
 * without adding to the records. The last test covers immediate-mode drawing, where input queued
 * between frames takes effect when OnGUI runs again.
 */
#include "engine/GUI.h"
#include "engine/Input.h"
#include "engine/Sprite.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "support/UIHarness.h"

using namespace Engine;
using namespace TestSupport;

namespace {

class WidgetsTest : public UITest {
protected:
    // The cast is unchecked, so pass objects built by MakeUIObject, whose transform is a
    // RectTransform.
    RectTransform* Rect(GameObject* go) { return static_cast<RectTransform*>(go->transform()); }

    // Builds a toggle whose checkmark is a separate child image, so its alpha can be checked apart
    // from the background. The x offset keeps the toggles of one bar from covering each other.
    Toggle* MakeToggle(const std::string& name, Transform* parent, float x, ToggleGroup* group) {
        GameObject* go = MakeUIObject(name, parent);
        Rect(go)->setAnchoredPosition({x, 0});
        go->AddComponent<Image>();
        GameObject* check = MakeUIObject("Checkmark", go->transform());
        auto* toggle = go->AddComponent<Toggle>();
        toggle->setGraphic(check->AddComponent<Image>());
        toggle->setGroup(group);
        return toggle;
    }
};

TEST_F(WidgetsTest, ToggleGroupReportsOneChangePerTapAndNoneOnASilentSet) {
    GameObject* bar = MakeUIObject("Tabs", canvasRoot(), true);
    auto* group = bar->AddComponent<ToggleGroup>();
    std::vector<Toggle*> tabs{MakeToggle("T0", bar->transform(), -200, group), MakeToggle("T1", bar->transform(), 0, group),
                              MakeToggle("T2", bar->transform(), 200, group)};
    // Gives the group its starting choice before listeners are attached, so the records below
    // begin with the first tap.
    tabs[0]->SetIsOnWithoutNotify(true);
    Frame();
    std::vector<Toggle*> changes;
    group->onActiveToggleChanged.AddListener([&](Toggle* t) { changes.push_back(t); });
    std::vector<std::pair<int, bool>> values;
    // The index is captured by value because the loop variable is gone by the time a tap fires the
    // listener.
    for (int i = 0; i < 3; ++i) tabs[static_cast<size_t>(i)]->onValueChanged.AddListener([&values, i](bool on) { values.emplace_back(i, on); });

    Tap(tabs[2]->gameObject());
    EXPECT_EQ(changes, std::vector<Toggle*>{tabs[2]});
    // The toggle that loses its state reports first, then the one that gains it, while the group
    // reports a single change for the pair.
    EXPECT_EQ(values, (std::vector<std::pair<int, bool>>{{0, false}, {2, true}}));
    EXPECT_TRUE(tabs[2]->isOn());
    EXPECT_FALSE(tabs[0]->isOn());
    EXPECT_EQ(tabs[2]->graphic()->rendererAlpha(), 1.0f);
    EXPECT_EQ(tabs[0]->graphic()->rendererAlpha(), 0.0f);

    // Tapping the toggle that is on changes nothing in a group that needs one on.
    changes.clear();
    values.clear();
    Tap(tabs[2]->gameObject());
    EXPECT_TRUE(tabs[2]->isOn());
    EXPECT_TRUE(changes.empty());
    EXPECT_TRUE(values.empty());

    // The silent set still enforces the group rule: toggle 2 goes off and toggle 1 is the one left
    // on, yet neither the toggles nor the group raise an event.
    tabs[1]->SetIsOnWithoutNotify(true);
    EXPECT_TRUE(changes.empty());
    EXPECT_TRUE(values.empty());
    EXPECT_EQ(group->ActiveToggles(), std::vector<Toggle*>{tabs[1]});

    tabs[1]->interactable();
    tabs[0]->setInteractable(false);
    Tap(tabs[0]->gameObject());
    EXPECT_TRUE(changes.empty());
    // With switching off allowed, the last active toggle may be cleared and the group left with
    // none on. The single recorded value shows that the silent set and the tap on the disabled
    // toggle added nothing.
    group->allowSwitchOff = true;
    tabs[1]->setIsOn(false);
    EXPECT_FALSE(group->AnyTogglesOn());
    EXPECT_EQ(values, (std::vector<std::pair<int, bool>>{{1, false}}));
}

TEST_F(WidgetsTest, ProgrammaticClickRunsListenersOnlyWhenInteractable) {
    GameObject* go = MakeUIObject("Btn", canvasRoot());
    go->AddComponent<Image>();
    auto* button = go->AddComponent<Button>();
    int clicks = 0;
    ListenerId id = button->onClick.AddListener([&] { ++clicks; });
    Click(go);
    EXPECT_EQ(clicks, 1);
    button->setInteractable(false);
    Click(go);
    EXPECT_EQ(clicks, 1);
    button->setInteractable(true);
    button->onClick.RemoveListener(id);
    Click(go);
    EXPECT_EQ(clicks, 1);

    // Removing a listener from inside another one skips it in the same call.
    int second = 0;
    // Captured by reference, since the id is known only after the second AddListener returns. The
    // removing listener is registered first so that it runs before its target.
    ListenerId later = 0;
    button->onClick.AddListener([&] { button->onClick.RemoveListener(later); });
    later = button->onClick.AddListener([&] { ++second; });
    Click(go);
    EXPECT_EQ(second, 0);
}

TEST_F(WidgetsTest, SliderFollowsThePointerAndClampsItsValue) {
    GameObject* go = MakeUIObject("Slider", canvasRoot());
    Rect(go)->setSizeDelta({500, 40});
    go->AddComponent<Image>();
    GameObject* fillArea = MakeUIObject("Fill Area", go->transform(), true);
    GameObject* fill = MakeUIObject("Fill", fillArea->transform());
    auto* slider = go->AddComponent<Slider>();
    slider->setFillRect(Rect(fill));
    slider->setMaxValue(10);
    // Values snap to whole steps between 0 and 10, so a pointer slightly off the mark would still
    // give an integer.
    slider->setWholeNumbers(true);
    std::vector<float> seen;
    slider->onValueChanged.AddListener([&](float v) { seen.push_back(v); });

    // The slider is 500 wide and centred at x 540, so it starts at 290. A tap at 690 is 400 along,
    // or 0.8, which gives 8 on a scale of 10.
    TapAt({540 + 150, 960}); // 80 % along
    EXPECT_FLOAT_EQ(slider->value(), 8);
    EXPECT_FLOAT_EQ(Rect(fill)->anchorMax().x, 0.8f);
    // Ends at x 140, well left of the slider's start at 290, so the value has to clamp to 0
    // instead of going negative.
    Drag({540 + 150, 960}, {540 - 400, 960});
    EXPECT_FLOAT_EQ(slider->value(), 0);
    // Clamped to the maximum of 10 without raising the event; the last recorded value therefore
    // stays 0.
    slider->SetValueWithoutNotify(42);
    EXPECT_FLOAT_EQ(slider->value(), 10);
    EXPECT_EQ(seen.front(), 8);
    EXPECT_EQ(seen.back(), 0);
}

TEST_F(WidgetsTest, InputFieldTakesTypedTextWhileFocused) {
    GameObject* go = MakeUIObject("Name", canvasRoot());
    Rect(go)->setSizeDelta({600, 80});
    go->AddComponent<Image>();
    GameObject* label = MakeUIObject("Text", go->transform(), true);
    auto* field = go->AddComponent<InputField>();
    field->setTextComponent(label->AddComponent<Text>());
    field->setCharacterLimit(5);
    std::vector<std::string> values, ends;
    field->onValueChanged.AddListener([&](const std::string& s) { values.push_back(s); });
    field->onEndEdit.AddListener([&](const std::string& s) { ends.push_back(s); });

    // The field has no focus yet, so this text must be dropped and not kept for later.
    TypeText("ignored");
    EXPECT_EQ(field->text(), "");
    Tap(go);
    EXPECT_TRUE(field->isFocused());
    EXPECT_EQ(EventSystem::currentSelectedGameObject(), go);
    TypeText("héllo wörld");
    EXPECT_EQ(field->text(), "héllo") << "cut at five characters, not five bytes";
    EXPECT_EQ(label->GetComponent<Text>()->text(), "héllo");
    // Two backspaces sent in one call remove two characters but raise one change event, as the
    // recorded values show.
    TypeText("\b\b");
    EXPECT_EQ(field->text(), "hél");
    Input::InjectKeyDown(KeyCode::Return);
    Frame();
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ends, std::vector<std::string>{"hél"});
    EXPECT_EQ(values, (std::vector<std::string>{"héllo", "hél"}));

    // A tap elsewhere ends the edit too.
    Tap(go);
    // Far outside the 600 by 80 field. The edit ends a second time and reports, although the text
    // was not changed.
    TapAt({10, 10});
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ends.size(), 2u);
}

TEST_F(WidgetsTest, ImageTakesItsSpritesNaturalSizeAndFillAmountStaysInRange) {
    auto atlas = SpriteAtlas::Parse("common3d", R"({"sprites": [{"name": "icon_coin320", "width": 320, "height": 160}]})");
    GameObject* go = MakeUIObject("Icon", canvasRoot(), true);
    auto* image = go->AddComponent<Image>();
    image->setSprite(atlas->GetSprite("icon_coin320"));
    image->SetNativeSize();
    EXPECT_EQ(Rect(go)->rect().size(), (Vector2{320, 160}));
    // The native size holds only if the anchors collapse to one point; stretched anchors would add
    // the parent's size to it.
    EXPECT_EQ(Rect(go)->anchorMax(), Rect(go)->anchorMin());
    image->setFillAmount(1.5f);
    EXPECT_EQ(image->fillAmount(), 1.0f);
    image->setFillAmount(-1);
    EXPECT_EQ(image->fillAmount(), 0.0f);
    EXPECT_EQ(atlas->GetSprite("missing"), nullptr);
}

TEST_F(WidgetsTest, TextMetricsFollowFontSizeWrappingAndRichText) {
    GameObject* go = MakeUIObject("Label", canvasRoot());
    Rect(go)->setSizeDelta({100, 50});
    auto* text = go->AddComponent<Text>();
    auto font = std::make_shared<Font>();
    font->fontSize = 40;
    font->lineHeight = 50;
    font->advance = 0.5f;
    // The font is shared, not copied: the change to it near the end of the test must show in this
    // text's next measurement.
    text->setFont(font);
    text->setFontSize(20);
    text->setText("<color=#ff0000>abcd</color> efgh\nij");
    // Each glyph is 20 * 0.5 = 10 wide, and the longest line, "abcd efgh", has 9. The preferred
    // width is that of the widest line and ignores the rect.
    EXPECT_FLOAT_EQ(text->preferredWidth(), 9 * 10) << "tags do not count";
    // 10 glyphs fit a line of 100: "abcd efgh" then "ij".
    EXPECT_EQ(text->cachedTextGenerator().lineCount(), 2);
    // The line height scales with the text size: 50 * 20 / 40 = 25 a line.
    EXPECT_FLOAT_EQ(text->preferredHeight(), 2 * 25);
    // Now 4 glyphs fit a line, giving "abcd", "efgh" and "ij". The metrics must be recomputed
    // after a resize, not served from the earlier layout.
    Rect(go)->setSizeDelta({40, 50});
    EXPECT_EQ(text->cachedTextGenerator().lineCount(), 3);
    text->setSupportRichText(false);
    // The tags now count as text: 15 for the opening one, 9 for the words and 8 for the closing
    // one make 32 glyphs.
    EXPECT_FLOAT_EQ(text->preferredWidth(), 32 * 10);

    // A bitmap font measures at its own size whatever the text's size.
    font->dynamic = false;
    text->setSupportRichText(true);
    // Back to 9 visible glyphs, each now 40 * 0.5 = 20 wide, from the font's own size.
    EXPECT_FLOAT_EQ(text->preferredWidth(), 9 * 20);
}

struct DebugOverlay : Cloneable<DebugOverlay> {
    int presses = 0;
    std::string name = "abc";
    void OnGUI() override {
        GUIStyle red{40, Color::Red()};
        GUI::Label({0, 0, 100, 100}, "30 FPS", red);
        if (GUI::Button({0, 100, 200, 50}, "Win")) ++presses;
        // The call returns the current text, edited or not, so the result must be stored and
        // passed in again on the next pass.
        name = GUI::TextField({0, 150, 200, 50}, name);
    }
};

TEST_F(WidgetsTest, ImmediateModeCallsAreRecordedAndButtonsCanBeClicked) {
    auto* overlay = GameObject::Create("GMTools")->AddComponent<DebugOverlay>();
    Frame();
    ASSERT_EQ(GUI::Drawn().size(), 3u);
    EXPECT_EQ(GUI::Drawn()[0].text, "30 FPS");
    EXPECT_EQ(GUI::Drawn()[0].style.fontSize, 40);
    EXPECT_EQ(GUI::Drawn()[0].style.textColor, Color::Red());
    GUI::ClickButton("Win");
    // The field is addressed by the text it shows, so this must match the overlay's current name.
    GUI::TypeInto("abc", "xyz");
    Frame();
    // A second frame shows that the queued click is used up by the first: presses stays at 1.
    Frame();
    EXPECT_EQ(overlay->presses, 1);
    EXPECT_EQ(overlay->name, "xyz");
}

} // namespace
