// The dimming panel: one full-screen panel placed just under the screen that wants it.
#pragma once
#include <functional>
#include <memory>

#include "core/tween/Tweener.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"

class UIBlackBlockPanel : public Engine::Component {
public:
    /// The last panel created.
    static inline Engine::Ref<UIBlackBlockPanel> instance;

    Engine::Ref<Engine::Image> image;
    /// Fade-in seconds; the slow fade-out takes three times as long.
    float animTime = 0.35f;
    std::shared_ptr<Tweening::Tweener> tween;
    Engine::Ref<Engine::Button> blockBtn;
    /// Run when the panel is tapped; set and cleared by others.
    std::function<void()> blockAction;
    /// Default opacity of the dark panel.
    float alpha = 0.5f;
    /// Opacity last chosen.
    float uiAlpha = 0.5f;
    Engine::Ref<Engine::Canvas> canvas;

    /// Shown at `order`: dark at `alpha` (the default when 0 or less) or fully transparent. While a
    /// fade runs it only moves the panel.
    void Show(int order, bool dark, float alpha);
    void Hide();
    /// Fades in to `alpha` (the default when 0 or less) from the current opacity.
    void AnimShow(int order, float alpha);
    /// Fades out over 3 × animTime, then hides.
    void AnimHide();
    void AnimHideFast();
    /// Shown while its image is enabled.
    bool IsShown() const { return image && image->enabled(); }
    int Order() const { return canvas ? canvas->ownSortingOrder() : 0; }

    /// The panel object under `parent`: a stretched image with a button, on a canvas of its own.
    static UIBlackBlockPanel* Create(Engine::Transform* parent);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void StopFade();
    void FadeOut(float seconds);
    void onCloseBtnClick();
};
