// The screen base: the lifecycle every screen and dialog shares, driven by the screen manager.
#pragma once
#include <functional>
#include <string>

#include "core/event/BaseEventParams.h"
#include "engine/Animator.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Task.h"
#include "engine/ui/Canvas.h"

namespace Orvane::UI {

class BaseUI : public Engine::Component {
public:
    bool IsPlaySound = true;
    /// The banner may show while this screen is stacked.
    bool IsShowBanner = true;
    /// Wants the dimming panel under it.
    bool hasBlock = false;
    /// The panel is dark; otherwise it is transparent and only catches taps.
    bool isDarkBlock = false;
    /// The panel fades in on open and out on close.
    bool animBlock = false;
    /// The panel's opacity for this screen; 0 or less means the panel's default.
    float blockAlpha = -1;
    std::function<void()> popDoneAction;
    /// The short name, set by the manager when it creates the screen.
    std::string uiName;

    /// Opening this screen pauses the one below, closing it resumes that one.
    virtual bool IsCallLowerPauseOrResume() { return true; }
    /// Called on every open with the open request; overrides call the base first.
    virtual void Init(BaseEventParams* data);
    /// Called when the open flow has finished.
    virtual void OnAfterOpen() {}
    virtual void OnPause();
    virtual void OnResume();
    /// Called each time the screen object is enabled: subscribe to events here.
    virtual void RegisterEventMessage() {}
    /// Called each time the screen object is disabled: unsubscribe here.
    virtual void UnRegisterEventMessage() {}
    /// Called when the screen object is destroyed.
    virtual void DestoryHandler() {}

    bool IsUiPause() const { return isUIPause; }
    /// The animator of the screen's object, looked up once; none means no open and close animation.
    Engine::Animator* GetAnimator();
    /// The click mask (a child "Musk"), made on first use and placed at the screen's order + 98.
    Engine::GameObject* GetMuskObject();
    /// The group that fades the screen in during its open animation.
    Engine::CanvasGroup* OpenFade();
    /// The mask is on exactly when `interactable` is false.
    void SetInteractable(bool interactable);
    /// The open flow (started by the manager after Init); nobody awaits it.
    Engine::Task<void> Open();
    void CheckBanner();
    /// The close flow; completes when it has ended (the screen parked, or kept open by a reopen).
    Engine::Task<void> Close();
    /// A close flow still running will not park the screen.
    void InterruptClose();
    void SetCanClick() { canClick = true; }
    bool IsClosing() const { return isClosing_; }
    void SetIsClosing(bool closing) { isClosing_ = closing; }
    bool CanClick() const { return canClick; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    bool isUIPause = false;
    /// Tap guard of the screen's own button handlers.
    bool canClick = false;

private:
    Engine::Task<void> OpenFlow();
    Engine::Task<void> CloseFlow();

    Engine::Ref<Engine::Animator> m_animator;
    bool animatorLooked_ = false;
    Engine::Ref<Engine::GameObject> muskObject;
    Engine::Ref<Engine::CanvasGroup> openFade_;
    bool isClosing_ = false;
    /// Counts reopens, so that a close flow overtaken by a reopen never parks the screen later.
    int reopenCount_ = 0;
};

} // namespace Orvane::UI
