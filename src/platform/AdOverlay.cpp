// AdOverlay: the local ad view, built from the engine's UI elements on a canvas above every screen.
#include "platform/AdOverlay.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Platform {
namespace {

// Builds a full-screen ad view in code, counts its time down and notes a press on the close
// button. `g_current` holds the one overlay on screen: `Open` replaces it, and `Close` and
// `OnDestroy` clear it. The overlay does not remove itself when the time is up or the button is
// pressed; its owner reads `SecondsLeft` and `closeRequested` and calls `Close`.
Engine::Ref<AdOverlay> g_current;

// Anchors and pivot are all at the centre, so `position` is the offset from the parent's middle.
Engine::GameObject* AddChild(Engine::GameObject* parent, const char* name, Engine::Vector2 position, Engine::Vector2 size) {
    using namespace Engine;
    GameObject* go = GameObject::CreateWith<RectTransform>(name, parent->transform());
    static_cast<RectTransform*>(go->transform())->SetLayout({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, size, position);
    go->AddComponent<CanvasRenderer>();
    return go;
}

// Labels take no taps, so a press on the word "Close" goes to the button's image beneath it.
Engine::Text* AddLabel(Engine::GameObject* parent, const char* name, std::string text, Engine::Vector2 position, int size) {
    auto* t = AddChild(parent, name, position, {900, 160})->AddComponent<Engine::Text>();
    t->setText(std::move(text));
    t->setFontSize(size);
    t->setAlignment(Engine::TextAnchor::MiddleCenter);
    t->setColor(Engine::Color::White());
    t->setRaycastTarget(false);
    return t;
}

} // namespace

AdOverlay* AdOverlay::Open(const std::string& kind, double seconds) {
    using namespace Engine;
    // An overlay still open is closed first, so two never count as current.
    if (g_current) g_current->Close();
    GameObject* root = GameObject::CreateWith<RectTransform>("AdOverlay");
    // Keeps the overlay alive when a scene is loaded while the ad is on.
    DontDestroyOnLoad(root);
    auto* scaler = root->AddComponent<CanvasScaler>();
    scaler->uiScaleMode = ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {1080, 1920};
    auto* canvas = root->AddComponent<Canvas>();
    // Above every screen, toast and guide of the game.
    canvas->setSortingOrder(30000);
    root->AddComponent<GraphicRaycaster>();
    canvas->UpdatePlacement();

    // The opaque image stretched over the whole canvas hides the game and catches the taps that
    // miss the close button.
    GameObject* shade = GameObject::CreateWith<RectTransform>("Shade", root->transform());
    static_cast<RectTransform*>(shade->transform())->Stretch();
    shade->AddComponent<CanvasRenderer>();
    shade->AddComponent<Image>()->setColor(Color{0.08f, 0.08f, 0.12f, 1});

    AddLabel(root, "Title", "Advertisement", {0, 200}, 96);
    AddLabel(root, "Kind", kind, {0, 60}, 48);
    Text* count = AddLabel(root, "Countdown", "", {0, -120}, 120);

    GameObject* closeGo = AddChild(root, "CloseBtn", {380, 800}, {220, 110});
    auto* closeImage = closeGo->AddComponent<Image>();
    closeImage->setColor(Color{0.85f, 0.2f, 0.2f, 1});
    auto* close = closeGo->AddComponent<Button>();
    close->setTargetGraphic(closeImage);
    // `AddLabel` makes boxes of 900 by 160; this one is cut down to the button's size.
    AddLabel(closeGo, "Label", "Close", {0, 0}, 48)->rectTransform()->SetLayout({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {220, 110}, {0, 0});

    auto* overlay = root->AddComponent<AdOverlay>();
    // Unscaled time keeps the countdown running while game time is paused. A negative duration
    // counts as 0.
    overlay->endTime_ = Time::unscaledTime() + std::max(0.0, seconds);
    overlay->countdown = count;
    overlay->closeButton = close;
    Ref<AdOverlay> self(overlay);
    // The press only raises the flag, leaving the moment of closing to the overlay's owner.
    close->onClick.AddListener([self] {
        if (self) self->closeRequested = true;
    }, overlay);
    // Fills in the number at once, so that the label is not blank until the first `Update`.
    count->setText(overlay->CountdownText());
    g_current = overlay;
    return overlay;
}

AdOverlay* AdOverlay::Current() { return g_current.get(); }

void AdOverlay::Close() {
    // The comparison matters because a replaced overlay must not clear the reference to its
    // successor; `OnDestroy` makes the same test in case it runs after the new one was stored.
    if (g_current.get() == this) g_current = nullptr;
    Engine::Destroy(gameObject());
}

double AdOverlay::SecondsLeft() const { return std::max(0.0, endTime_ - Engine::Time::unscaledTime()); }

// Rounded up, so 4.2 seconds left reads "5" and "0" appears only once the time has run out.
std::string AdOverlay::CountdownText() const { return std::to_string(static_cast<int>(std::ceil(SecondsLeft()))); }

void AdOverlay::Update() {
    if (countdown) countdown->setText(CountdownText());
}

// Covers an overlay destroyed by some way other than `Close`.
void AdOverlay::OnDestroy() {
    if (g_current.get() == this) g_current = nullptr;
}

} // namespace Platform
