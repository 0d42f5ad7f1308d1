// The dimming panel's show, hide and fades.
#include "ui/UIBlackBlockPanel.h"

#include "core/tween/UITweenShortcuts.h"
#include "engine/GameObject.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "ui/PluginExtension.h"

// Drives one full-screen image that dims what lies under it, at a sorting order the caller gives.
// The image's enabled flag is the shown state and tween the latest fade; showing enables the
// image, while Hide or the end of a fade-out disables it. Taps reach blockAction through the
// button, and the action is looked up at the tap, so it can be changed at any time.
void UIBlackBlockPanel::Awake() {
    instance = this;
    if (blockBtn) {
        // Clearing first makes Awake repeatable: Create also calls it directly, and a second run
        // must not leave two listeners.
        blockBtn->onClick.RemoveAllListeners();
        blockBtn->onClick.AddListener([this] { onCloseBtnClick(); });
    }
}

void UIBlackBlockPanel::OnDestroy() {
    if (tween) tween->Kill();
    // An older panel destroyed after a newer one was created leaves the newer one in place.
    if (instance.get() == this) instance = nullptr;
}

void UIBlackBlockPanel::onCloseBtnClick() {
    if (blockAction) blockAction();
}

void UIBlackBlockPanel::StopFade() {
    if (image) Tweening::DOKill(image.get());
}

void UIBlackBlockPanel::Show(int order, bool dark, float a) {
    if (!tween || !tween->IsPlaying()) {
        StopFade();
        if (image) {
            image->setEnabled(true);
            if (dark) {
                uiAlpha = a > 0 ? a : alpha;
                PluginExtension::SetColorAlpha(image.get(), uiAlpha);
            } else {
                // The image stays enabled at opacity 0, so IsShown is still true.
                PluginExtension::SetColorAlpha(image.get(), 0);
            }
        }
    }
    if (canvas) canvas->setSortingOrder(order);
}

void UIBlackBlockPanel::Hide() {
    StopFade();
    if (!image) return;
    image->setEnabled(false);
    PluginExtension::SetColorAlpha(image.get(), 0);
}

void UIBlackBlockPanel::AnimShow(int order, float a) {
    uiAlpha = a > 0 ? a : alpha;
    // A fade-out left running would switch the image off when it ended, in the middle of this
    // fade-in.
    StopFade();
    if (image) {
        image->setEnabled(true);
        tween = Tweening::DOFade(image.get(), uiAlpha, animTime);
    }
    if (canvas) canvas->setSortingOrder(order);
}

void UIBlackBlockPanel::FadeOut(float seconds) {
    StopFade();
    if (!image) return;
    Engine::Ref<Engine::Image> img = image;
    tween = Tweening::DOFade(image.get(), 0, seconds);
    tween->OnComplete([img] {
        if (img) img->setEnabled(false);
    });
}

// With the default animTime this takes 3 × 0.35 = 1.05 s, and IsShown stays true until it ends.
void UIBlackBlockPanel::AnimHide() { FadeOut(3 * animTime); }

void UIBlackBlockPanel::AnimHideFast() { FadeOut(0.1f); }

UIBlackBlockPanel* UIBlackBlockPanel::Create(Engine::Transform* parent) {
    using namespace Engine;
    GameObject* go = GameObject::CreateWith<RectTransform>("UIBlackBlockPanel", parent);
    static_cast<RectTransform*>(go->transform())->Stretch();
    auto* c = go->AddComponent<Canvas>();
    // Sorting on its own lets the panel move between screens by order alone, without changing its
    // place in the hierarchy.
    c->setOverrideSorting(true);
    auto* raycaster = go->AddComponent<GraphicRaycaster>();
    raycaster->ignoreReversedGraphics = false;
    go->AddComponent<CanvasRenderer>();
    auto* img = go->AddComponent<Image>();
    img->setColor(Color{0, 0, 0, 0});
    img->setEnabled(false);
    auto* btn = go->AddComponent<Button>();
    btn->setTargetGraphic(img);
    // Components added to a live object are awake at once, so the fields are set before Awake reads them.
    auto* panel = go->AddComponent<UIBlackBlockPanel>();
    panel->image = img;
    panel->blockBtn = btn;
    panel->canvas = c;
    panel->Awake();
    return panel;
}
