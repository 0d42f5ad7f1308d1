/*
 * Registers small UI factories under string keys, opens instances of them on the harness canvas,
 * and checks what arrives: names, tree order, creation hooks, object counts and placement. The
 * fixture registers one well-formed factory before each test, and tests that need another shape
 * register their own under a second key, which the teardown also clears. The last test leaves the
 * registry aside and copies a live widget tree directly, to check which references, values and
 * listeners carry over.
 */
#include "engine/Prefab.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "support/UIHarness.h"

using namespace Engine;
using namespace TestSupport;

namespace {

// Null except while a test collects names. It points at a vector local to that test, so it must go
// back to null before the vector dies.
std::vector<std::string>* g_awake = nullptr;

/// Reads a child set by the factory in its creation hook, as screens do.
struct Screen : Cloneable<Screen> {
    // Raw pointer into the same tree. An instance must hold its own button here, not the one in
    // the tree it was copied from.
    Button* ok = nullptr;
    // Recorded once, inside Awake, so it tells whether the reference was already in place at that
    // moment. Setting ok later does not change it.
    bool sawOk = false;
    void Awake() override {
        sawOk = ok != nullptr;
        if (g_awake) g_awake->push_back(gameObject()->name());
    }
};

class TemplateTest : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        Templates::Register("UI/Test/X", [] {
            GameObject* root = MakeUIObject("X", nullptr, false);
            GameObject* panel = MakeUIObject("Panel", root->transform());
            GameObject* ok = MakeUIObject("OkBtn", panel->transform());
            ok->AddComponent<Image>();
            // The component is added before its button exists, and ok is filled in on the next
            // line. An Awake run from inside this AddComponent would therefore record sawOk as
            // false.
            auto* screen = root->AddComponent<Screen>();
            screen->ok = ok->AddComponent<Button>();
            MakeUIObject("Hidden", root->transform())->SetActive(false);
            return root;
        });
    }
    void TearDown() override {
        Templates::Unregister("UI/Test/X");
        // Runs after tests that never registered this key too, so unregistering an unknown key has
        // to be harmless.
        Templates::Unregister("UI/Test/Broken");
        UITest::TearDown();
    }
};

// Lists descendants depth first, parent before children, as slash-separated paths. The starting
// object's own name is left out. The off mark reads the object's own flag and is not added to the
// prefix, so children of a hidden object keep plain paths.
std::vector<std::string> Names(const GameObject* go, const std::string& prefix = "") {
    std::vector<std::string> out;
    for (Transform* c : go->transform()->children()) {
        std::string path = prefix + c->gameObject()->name();
        out.push_back(path + (c->gameObject()->activeSelf() ? "" : " (off)"));
        for (auto& n : Names(c->gameObject(), path + "/")) out.push_back(n);
    }
    return out;
}

TEST_F(TemplateTest, RegisteredTemplateBuildsTheSameNamedTreeEachTime) {
    GameObject* a = Open("UI/Test/X");
    GameObject* b = Open("UI/Test/X");
    ASSERT_NE(a, b);
    EXPECT_EQ(a->name(), "X(Clone)");
    EXPECT_EQ(Names(a), Names(b));
    EXPECT_EQ(Names(a), (std::vector<std::string>{"Panel", "Panel/OkBtn", "Hidden (off)"}));
    EXPECT_EQ(a->transform()->parent(), canvasRoot());
    EXPECT_NE(Widget<Button>(a, "Panel/OkBtn"), Widget<Button>(b, "Panel/OkBtn"));
    // The two instances have different buttons, so this holds only if the pointer set in the
    // factory was redirected within the copy.
    EXPECT_EQ(a->GetComponent<Screen>()->ok, Widget<Button>(a, "Panel/OkBtn"));
    EXPECT_THROW(FindByPath(a, "Panel/Missing"), std::runtime_error);
    EXPECT_EQ(Resources::LoadCount("UI/Test/X"), 2);
}

TEST_F(TemplateTest, CreationHooksRunOnceTheWholeTreeIsBuilt) {
    std::vector<std::string> awake;
    g_awake = &awake;
    GameObject* a = Open("UI/Test/X");
    g_awake = nullptr;
    EXPECT_TRUE(a->GetComponent<Screen>()->sawOk);
    // One entry with the clone's name rules out both a hook run on the factory's own object, which
    // would log "X", and a second run on the instance.
    EXPECT_EQ(awake, std::vector<std::string>{"X(Clone)"});

    // A template whose root the factory left inactive stays inactive and unawakened.
    Templates::Register("UI/Test/Broken", [] {
        GameObject* root = MakeUIObject("Off", nullptr);
        root->AddComponent<Screen>();
        root->SetActive(false);
        return root;
    });
    GameObject* off = Open("UI/Test/Broken");
    EXPECT_FALSE(off->activeSelf());
    EXPECT_FALSE(off->GetComponent<Screen>()->sawOk);
    off->SetActive(true);
    EXPECT_TRUE(off->activeInHierarchy());
}

TEST_F(TemplateTest, FailingOrMissingTemplatesLeaveNothingBehind) {
    // Baseline for both failure paths below; each must bring the scene back to this count.
    size_t before = Scene::Instance().ObjectCount();
    Templates::Register("UI/Test/Broken", []() -> GameObject* {
        GameObject* root = MakeUIObject("Half", nullptr);
        MakeUIObject("Child", root->transform());
        // Two objects are already alive when this throws, so whoever called the factory has to
        // destroy them before passing the exception on.
        throw std::runtime_error("bad template");
    });
    EXPECT_THROW(Open("UI/Test/Broken"), std::runtime_error);
    EXPECT_EQ(Scene::Instance().ObjectCount(), before);

    // Registering the same key again replaces the throwing factory. A null result must also
    // surface as an exception from Open.
    Templates::Register("UI/Test/Broken", [] { return static_cast<GameObject*>(nullptr); });
    EXPECT_THROW(Open("UI/Test/Broken"), std::runtime_error);
    EXPECT_EQ(Resources::LoadTemplate("UI/Test/Nothing"), nullptr);
    EXPECT_THROW(Instantiate(Resources::LoadTemplate("UI/Test/Nothing"), canvasRoot()), std::invalid_argument);
    EXPECT_EQ(Scene::Instance().ObjectCount(), before);
}

TEST_F(TemplateTest, ParentedInstanceKeepsTheTemplatesAnchoredPlacement) {
    Templates::Register("UI/Test/Broken", [] {
        GameObject* root = MakeUIObject("Bar", nullptr);
        auto* rt = static_cast<RectTransform*>(root->transform());
        // Horizontal anchors 0 to 1 with a size delta of 0 give the full canvas width, 1080. The
        // vertical anchors coincide at 1, so the height is the delta itself, 120.
        rt->SetLayout({0, 1}, {1, 1}, {0.5f, 1}, {0, 120}, {0, -10});
        return root;
    });
    GameObject* bar = Open("UI/Test/Broken");
    auto* rt = static_cast<RectTransform*>(bar->transform());
    EXPECT_EQ(rt->anchoredPosition(), (Vector2{0, -10}));
    EXPECT_FLOAT_EQ(rt->rect().width, 1080);
    EXPECT_FLOAT_EQ(rt->rect().height, 120);
}

TEST_F(TemplateTest, CopyingAWidgetTreePointsItsReferencesAtTheCopies) {
    GameObject* item = MakeUIObject("Item", canvasRoot());
    static_cast<RectTransform*>(item->transform())->setSizeDelta({300, 80});
    item->AddComponent<Image>();
    GameObject* check = MakeUIObject("Check", item->transform());
    auto* mark = check->AddComponent<Image>();
    auto* toggle = item->AddComponent<Toggle>();
    // One reference goes to a child's component and the next to a component on the toggle's own
    // object; the copy has to remap both.
    toggle->setGraphic(mark);
    toggle->setTargetGraphic(item->GetComponent<Image>());
    GameObject* label = MakeUIObject("Label", item->transform());
    label->AddComponent<Text>()->setText("row");
    // Hanging from the top-left corner: the anchors' reference point is far from the parent's pivot.
    static_cast<RectTransform*>(label->transform())->SetLayout({0, 1}, {0, 1}, {0, 1}, {120, 40}, {8, -6});
    int originalChanges = 0;
    toggle->onValueChanged.AddListener([&](bool) { ++originalChanges; });

    GameObject* copy = Instantiate(item, canvasRoot());
    auto* copyToggle = copy->GetComponent<Toggle>();
    EXPECT_EQ(copyToggle->graphic(), Widget<Image>(copy, "Check"));
    EXPECT_EQ(copyToggle->targetGraphic(), copy->GetComponent<Image>());
    EXPECT_EQ(Widget<Text>(copy, "Label")->text(), "row");
    EXPECT_EQ(static_cast<RectTransform*>(copy->transform())->rect().size(), (Vector2{300, 80}));
    EXPECT_EQ(static_cast<RectTransform*>(FindByPath(copy, "Label")->transform())->anchoredPosition(), (Vector2{8, -6}));
    static_cast<RectTransform*>(item->transform())->SetLayout({0, 1}, {0, 1}, {0, 1}, {300, 80}, {30, -40});
    GameObject* second = Instantiate(item, canvasRoot());
    EXPECT_EQ(static_cast<RectTransform*>(second->transform())->anchoredPosition(), (Vector2{30, -40}))
        << "the copy keeps the original's anchored placement in its new parent";
    EXPECT_TRUE(ApproxEqual(second->transform()->position(), item->transform()->position()));
    // With no parent the size must still be 300 by 80, which works because the anchors coincide
    // and the size delta alone sets it.
    GameObject* loose = Instantiate(item);
    EXPECT_EQ(static_cast<RectTransform*>(loose->transform())->rect().size(), (Vector2{300, 80}));
    EXPECT_EQ(copyToggle->onValueChanged.listenerCount(), 0u) << "listeners belong to the original";
    copyToggle->setIsOn(true);
    EXPECT_EQ(originalChanges, 0);
}

} // namespace
