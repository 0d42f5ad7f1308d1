// The screen base's open and close flows, click mask, pause and resume.
#include "ui/BaseUI.h"

#include <algorithm>

#include "core/track/AdTrackEvents.h"
#include "core/track/AppTrackEvents.h"
#include "core/flow/AsyncHelp.h"
#include "core/util/AudioMng.h"
#include "engine/Debug.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/UIManager.h"
#include "ui/UIOpenEventParams.h"

namespace Orvane::UI {
namespace {
/// The most a screen shows of itself before it takes taps.
constexpr float kOpeningAlpha = 0.6f;
} // namespace

void BaseUI::Awake() { isUIPause = false; }

void BaseUI::OnEnable() { RegisterEventMessage(); }

void BaseUI::OnDisable() { UnRegisterEventMessage(); }

void BaseUI::OnDestroy() {
    DestoryHandler();
    // A screen destroyed while stacked (or while closing) must not leave the panel or orders behind.
    if (UIManager* m = UIManager::Instance.get()) m->Forget(this);
}

void BaseUI::Init(BaseEventParams*) {
    SetInteractable(true);
    isUIPause = false;
    canClick = true;
}

void BaseUI::OnPause() {
    Engine::Debug::Log("BaseUI - " + uiName + " Pause");
    isUIPause = true;
}

void BaseUI::OnResume() {
    Engine::Debug::Log("BaseUI - " + uiName + " Resume");
    isUIPause = false;
}

Engine::Animator* BaseUI::GetAnimator() {
    if (!animatorLooked_) {
        animatorLooked_ = true;
        m_animator = GetComponent<Engine::Animator>();
    }
    return m_animator.get();
}

Engine::GameObject* BaseUI::GetMuskObject() {
    using namespace Engine;
    if (!muskObject) {
        GameObject* go = GameObject::CreateWith<RectTransform>("Musk", transform());
        // It covers the whole screen: the taps the screen must not get land on it.
        static_cast<RectTransform*>(go->transform())->Stretch();
        go->AddComponent<CanvasRenderer>();
        auto* image = go->AddComponent<Image>();
        image->setColor(Color{0, 0, 0, 0});
        go->AddComponent<Canvas>();
        go->AddComponent<GraphicRaycaster>()->ignoreReversedGraphics = false;
        go->AddComponent<CanvasGroup>()->interactable = true;
        muskObject = go;
    }
    auto* maskCanvas = muskObject->GetComponent<Canvas>();
    maskCanvas->setOverrideSorting(true);
    auto* own = GetComponent<Canvas>();
    maskCanvas->setSortingOrder((own ? own->ownSortingOrder() : 0) + 98);
    return muskObject.get();
}

Engine::CanvasGroup* BaseUI::OpenFade() {
    // A group of its own: the screen's own groups keep their alphas.
    if (!openFade_) openFade_ = gameObject()->AddComponent<Engine::CanvasGroup>();
    return openFade_.get();
}

void BaseUI::SetInteractable(bool interactable) { GetMuskObject()->SetActive(!interactable); }

Engine::Task<void> BaseUI::Open() {
    return Engine::RunOwned(*this, [this] { return OpenFlow(); });
}

Engine::Task<void> BaseUI::OpenFlow() {
    Engine::Debug::Log("BaseUI - " + uiName + " Open");
    if (IsPlaySound) AudioMng::Instance().PlaySound("ui_open", 0.02f);
    CheckBanner();
    ::ScreenTrackEvent screen;
    screen.Name = uiName;
    screen.Trigger();
    if (Engine::Animator* animator = GetAnimator()) {
        SetInteractable(false);
        canClick = false;
        // The open animation is seen: the screen fades in, faint, while the mask keeps taps off it, and
        // is drawn whole from the frame the mask lifts, so a screen that looks ready takes the first tap.
        Engine::CanvasGroup* fade = OpenFade();
        fade->setAlpha(0);
        Engine::Ref<Engine::Animator> anim(animator);
        co_await Engine::WaitForEndOfFrame();
        Engine::Task<void> play = AsyncHelp::PlayAnim(animator, "Open", true);
        while (!play.IsCompleted()) {
            if (anim) {
                Engine::AnimatorStateInfo state = anim->GetCurrentAnimatorStateInfo(0);
                if (state.IsName("Open")) fade->setAlpha(kOpeningAlpha * std::min(state.normalizedTime, 1.0f));
            }
            co_await Engine::NextFrame();
        }
        fade->setAlpha(1);
        co_await play;
        SetInteractable(true);
        canClick = true;
    }
    OnAfterOpen();
}

void BaseUI::CheckBanner() {
    Orvane::Track::CheckBannerTrackEvent record;
    record.UIName = uiName;
    record.Trigger();
}

Engine::Task<void> BaseUI::Close() {
    return Engine::RunOwned(*this, [this] { return CloseFlow(); });
}

Engine::Task<void> BaseUI::CloseFlow() {
    Engine::Debug::Log("BaseUI - " + uiName + " Close");
    UIManager* manager = UIManager::Instance.get();
    // A screen that is not open: resuming the one below again would resume it twice.
    if (manager && manager->GetUIByName(uiName) != this) co_return;
    if (manager && isClosing_) {
        // Already closing: the running close decides; this one ends with it.
        Engine::Ref<BaseUI> self(this);
        const int closing = reopenCount_;
        auto ended = [self, closing] {
            UIManager* m = UIManager::Instance.get();
            return !self || !m || self->reopenCount_ != closing || m->GetUIByName(self->uiName) != self.get();
        };
        co_await AsyncHelp::WaitUntil(ended);
        co_return;
    }
    if (manager) {
        manager->ResumeLowerUI();
        manager->hideUIBlockPanel(this);
    }
    SetInteractable(false);
    isClosing_ = true;
    int reopens = reopenCount_;
    if (IsPlaySound) AudioMng::Instance().PlaySound("ui_close", 0.02f);
    if (Engine::Animator* animator = GetAnimator()) {
        std::string failure;
        try {
            co_await AsyncHelp::PlayAnim(animator, "Close", true);
        } catch (const Engine::TaskCanceled&) {
            throw;
        } catch (const std::exception& e) {
            failure = e.what();
        }
        if (!failure.empty()) Engine::Debug::LogError("BaseUI Close: " + failure);
    }
    // Reopened meanwhile (even if closed again since): this flow no longer decides.
    if (!isClosing_ || reopens != reopenCount_) co_return;
    if (UIManager* m = UIManager::Instance.get()) {
        UICloseEventParams request(uiName);
        m->CloseUI(&request);
    }
}

void BaseUI::InterruptClose() {
    if (isClosing_) ++reopenCount_;
    isClosing_ = false;
}

} // namespace Orvane::UI
