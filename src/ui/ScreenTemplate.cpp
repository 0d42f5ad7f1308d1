// Screen template building blocks and the placeholder screen.
#include "ui/ScreenTemplate.h"

#include "engine/Animator.h"
#include "engine/Debug.h"
#include "engine/Prefab.h"
#include "engine/Resources.h"
#include "engine/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "ui/BaseUI.h"

using namespace Engine;

// Builds screens as object trees in code. The constructor makes the root, the Add functions hang
// widgets below a given parent, and the destructor walks the finished tree to dress images left
// plain white. Pictures and colours therefore have to be set before the builder goes out of scope.
// The builder does not destroy the root, which lives on as the screen. RegisterPlaceholder wraps
// this whole course in a factory.
ScreenTemplate::ScreenTemplate(std::string_view name) {
    root = GameObject::CreateWith<RectTransform>(std::string(name));
    static_cast<RectTransform*>(root->transform())->Stretch();
}

ScreenTemplate::~ScreenTemplate() {
    if (!root) return;
    // White labels need something behind them: a button or a large panel the screen left plain
    // white (no picture, no colour of its own) gets the common one.
    for (Image* image : root->GetComponentsInChildren<Image>(true)) {
        const Color c = image->color();
        // One channel below 1 is enough to count as a chosen colour. Alpha is included, so the
        // transparent viewport of AddVerticalScroll is left alone.
        if (image->sprite() || c.r < 1 || c.g < 1 || c.b < 1 || c.a < 1) continue;
        // This is the real size only for an image anchored at a point, as AddObject places them. A
        // panel of 900 by 1200 has 1,080,000 and passes the limit of 160,000; a stretched image
        // with no extra size has 0 and stays white.
        const Vector2 size = static_cast<RectTransform*>(image->transform())->sizeDelta();
        // Buttons are tested first, so a very large one still gets a button picture and not the
        // panel.
        if (image->gameObject()->GetComponent<Button>())
            SetSprite(image, image->gameObject()->name() == "CloseBtn" ? "ui/button_close" : "ui/button_blue");
        else if (size.x * size.y >= 400.0f * 400.0f)
            SetSprite(image, "ui/panel_dark");
    }
}

Animator* ScreenTemplate::AddAnimator(float openLength, float closeLength) {
    auto* animator = root->AddComponent<Animator>();
    animator->AddState("Idle", 1, true);
    animator->AddState("Open", openLength);
    animator->AddState("Close", closeLength);
    return animator;
}

GameObject* ScreenTemplate::Panel(std::string_view name, float width, float height) {
    return AddImage(root, name, {0, 0}, {width, height})->gameObject();
}

GameObject* ScreenTemplate::AddObject(GameObject* parent, std::string_view name, Vector2 position, Vector2 size) {
    GameObject* go = GameObject::CreateWith<RectTransform>(std::string(name), parent->transform());
    auto* rt = static_cast<RectTransform*>(go->transform());
    // Anchors and pivot all sit in the middle, so position runs from centre to centre: {0, 520} in
    // a parent 1200 high lies 80 below its top edge.
    rt->SetLayout({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, size, position);
    return go;
}

Image* ScreenTemplate::AddImage(GameObject* parent, std::string_view name, Vector2 position, Vector2 size) {
    GameObject* go = AddObject(parent, name, position, size);
    go->AddComponent<CanvasRenderer>();
    return go->AddComponent<Image>();
}

Text* ScreenTemplate::AddText(GameObject* parent, std::string_view name, std::string text, Vector2 position,
                              Vector2 size) {
    GameObject* go = AddObject(parent, name, position, size);
    go->AddComponent<CanvasRenderer>();
    auto* t = go->AddComponent<Text>();
    t->setText(std::move(text));
    t->setFontSize(40);
    t->setAlignment(TextAnchor::MiddleCenter);
    // Labels never take taps from the button under them.
    t->setRaycastTarget(false);
    return t;
}

Text* ScreenTemplate::AddStruckText(GameObject* parent, std::string_view name, Vector2 position, Vector2 size) {
    Text* text = AddText(parent, name, "", position, size);
    // The text starts empty, so the width has to follow whatever the caller writes later.
    text->gameObject()->AddComponent<ContentSizeFitter>()->setHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
    Image* line = AddImage(text->gameObject(), "Strike", {0, 0}, {0, 0});
    // Anchored to the left and right edges with no extra width, the line follows the box as it
    // grows and stays 5 high.
    static_cast<RectTransform*>(line->transform())->SetLayout({0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {0, 5}, {0, 0});
    // Taken once: a caller that recolours the text later has to recolour the line as well.
    line->setColor(text->color());
    line->setRaycastTarget(false);
    return text;
}

std::shared_ptr<Sprite> ScreenTemplate::FindSprite(std::string_view path) {
    // The first slash splits the path: "ui/slot" loads the atlas "Textures/ui" and asks it for
    // "slot". A path without a slash loads nothing and ends in the warning below.
    const size_t slash = path.find('/');
    auto atlas = slash == std::string_view::npos ? nullptr
                                                 : Resources::LoadSpriteAtlas("Textures/" + std::string(path.substr(0, slash)));
    auto sprite = atlas ? atlas->GetSprite(path.substr(slash + 1)) : nullptr;
    // Without it the picture draws as a white box: say which name was asked for.
    if (!sprite) Debug::LogWarning("ScreenTemplate: no sprite " + std::string(path));
    return sprite;
}

bool ScreenTemplate::SetSprite(Image* image, std::string_view path) {
    auto sprite = image ? FindSprite(path) : nullptr;
    // Leaves before the type or the sprite is touched, so a failed call changes nothing.
    if (!sprite) return false;
    // A sprite with edges that keep their size is drawn sliced.
    const Vector4 b = sprite->border();
    // Only a Simple image is switched, so a type the caller chose earlier is kept.
    if (image->type() == Image::Type::Simple && (b.x > 0 || b.y > 0 || b.z > 0 || b.w > 0))
        image->setType(Image::Type::Sliced);
    image->setSprite(std::move(sprite));
    return true;
}

ScrollRect* ScreenTemplate::AddVerticalScroll(GameObject* list) {
    auto* scroll = list->AddComponent<ScrollRect>();
    scroll->horizontal = false;
    scroll->vertical = true;
    GameObject* viewport = AddObject(list, "Viewport", {0, 0}, {0, 0});
    static_cast<RectTransform*>(viewport->transform())->Stretch();
    viewport->AddComponent<RectMask2D>();
    viewport->AddComponent<CanvasRenderer>();
    // Invisible, but still an image on the viewport; its zero alpha also keeps the destructor from
    // giving it a picture.
    viewport->AddComponent<Image>()->setColor({0, 0, 0, 0});
    GameObject* content = AddObject(viewport, "Content", {0, 0}, {0, 0});
    // Anchored and pivoted at the top edge, the content grows downwards. It starts with no height,
    // so whoever adds the rows has to see to that as well.
    static_cast<RectTransform*>(content->transform())->SetLayout({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0});
    scroll->setViewport(static_cast<RectTransform*>(viewport->transform()));
    scroll->setContent(static_cast<RectTransform*>(content->transform()));
    return scroll;
}

Button* ScreenTemplate::AddButton(GameObject* parent, std::string_view name, Vector2 position, Vector2 size) {
    Image* image = AddImage(parent, name, position, size);
    auto* button = image->gameObject()->AddComponent<Button>();
    button->setTargetGraphic(image);
    return button;
}

Button* ScreenTemplate::AddButton(GameObject* parent, std::string_view name, Vector2 position, Vector2 size,
                                  std::string_view sprite) {
    Button* button = AddButton(parent, name, position, size);
    // The result is not checked: with a missing sprite the button stays plain white, and the
    // destructor gives it the common picture if it is in the template's tree.
    SetSprite(button->gameObject()->GetComponent<Image>(), sprite);
    return button;
}

Button* ScreenTemplate::AddButton(GameObject* parent, std::string_view name, Vector2 position, Vector2 size,
                                  std::string_view sprite, std::string label) {
    return AddButton(parent, name, position, size, sprite, std::move(label), {0, 0}, size);
}

Button* ScreenTemplate::AddButton(GameObject* parent, std::string_view name, Vector2 position, Vector2 size,
                                  std::string_view sprite, std::string label, Vector2 labelPosition,
                                  Vector2 labelSize) {
    Button* button = AddButton(parent, name, position, size, sprite);
    AddText(button->gameObject(), "Label", std::move(label), labelPosition, labelSize);
    return button;
}

void ScreenTemplate::RegisterPlaceholder(std::string_view name) {
    // Copied because the factory runs later, when the characters behind the view may be gone.
    std::string screen(name);
    Templates::Register("UI/" + screen, [screen] {
        ScreenTemplate t(screen);
        auto* ui = t.root->AddComponent<Orvane::UI::BaseUI>();
        GameObject* panel = t.Panel("Panel", 900, 1200);
        // Untextured images draw in their colour: keep the name and the close button readable.
        panel->GetComponent<Image>()->setColor({0.22f, 0.29f, 0.42f, 1});
        AddText(panel, "Title", screen, {0, 520}, {860, 100});
        Button* close = AddButton(panel, "CloseBtn", {400, 560}, {90, 90});
        // Being coloured also keeps the button out of the destructor's pass, which would otherwise
        // set the close picture under the "X".
        close->gameObject()->GetComponent<Image>()->setColor({0.86f, 0.33f, 0.30f, 1});
        AddText(close->gameObject(), "Label", "X", {0, 0}, {90, 90});
        // The click handler outlives this factory call, so it holds a Ref and tests it at each
        // click instead of using the raw pointer.
        Ref<Orvane::UI::BaseUI> self(ui);
        close->onClick.AddListener([self] {
            if (self) self->Close().Forget();
        });
        // The pointer is read before t is destroyed, and the destructor only dresses the tree, so
        // the caller receives the finished screen.
        return t.root;
    });
}
