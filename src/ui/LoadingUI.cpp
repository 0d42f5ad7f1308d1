// The loading bar, its label and mask, and the hand-over to the home screen or the first level.
#include "ui/LoadingUI.h"
#include "ui/ILoadingExit.h"

#include <algorithm>
#include <cmath>

#include "core/flow/AsyncHelp.h"
#include "core/track/TrackEventMng.h"
#include "core/track/TrackEventType.h"
#include "core/tween/Tweens.h"
#include "core/event/YarvEventManager.h"
#include "engine/Prefab.h"
#include "shell/GameStart.h"
#include "shell/LoadingAnimToEventParams.h"
#include "shell/YarvEventName.h"
#include "ui/ScreenTemplate.h"
#include "ui/UIHelp.h"
#include "ui/UIManager.h"
#include "ui/UIName.h"

namespace {

// Moves the loading bar on two signals: a LoadingAnimTo message sends it to the given progress,
// and the AppOpen track event sends it to full, after the update prompt if one was shown. Both go
// through DoLoadingProgressTo, whose tween draws each step with ShowFill and calls EnterGame when
// it completes on a full bar. The image's fill amount is the shared state, so a new move starts
// from where the bar stands.
std::string Format(const std::string& format, int value) {
    std::string s = format;
    if (size_t at = s.find("{0}"); at != std::string::npos) s.replace(at, 3, std::to_string(value));
    return s;
}

} // namespace

void LoadingUI::OnEnable() {
    BaseUI::OnEnable();
    RegisterEvents();
    entered_ = false;
    ShowFill(0);
}

void LoadingUI::OnDestroy() {
    // The buses outlive a destroyed screen only outside a restart (tests); never leave a handler behind.
    if (registered_) {
        Orvane::EventManager::YarvEventManager::Instance().UnRegisterEventMessage(
            YarvEventName::LoadingAnimTo, Orvane::EventManager::YarvEventHandle(this, &LoadingUI::onLoadingAnimToEvent));
        Orvane::Track::TrackEventMng::Instance().RemoveEventListener(
            TrackEventType::AppOpen, Orvane::Track::TrackEventListener(this, &LoadingUI::OnAppOpen));
    }
    if (tween) tween->Kill();
    BaseUI::OnDestroy();
}

void LoadingUI::RegisterEvents() {
    registered_ = true;
    Orvane::Track::TrackEventMng::Instance().AddEventListener(
        TrackEventType::AppOpen, Orvane::Track::TrackEventListener(this, &LoadingUI::OnAppOpen),
        Orvane::Track::TrackEventMng::Priority::Low);
    Orvane::EventManager::YarvEventManager::Instance().RegisterEventMessage(
        YarvEventName::LoadingAnimTo, Orvane::EventManager::YarvEventHandle(this, &LoadingUI::onLoadingAnimToEvent));
}

void LoadingUI::onLoadingAnimToEvent(BaseEventParams* data) {
    auto* params = dynamic_cast<LoadingAnimToEventParams*>(data);
    // A null request or one of another type leaves the bar as it is.
    if (!params) return;
    DoLoadingProgressTo(params->progress);
}

void LoadingUI::ShowFill(float fill) {
    // Set before the mask update, which reads the fill back from the image.
    if (progress) progress->setFillAmount(fill);
    updateRectMask2D();
    // In single precision, as the bar holds it: 0.4 reads 40%, 0.440625 reads 45%.
    float percent = fill * 100.0f;
    // Rounding up means the label can lead the bar: a fill of 0.995 already reads 100%, while
    // EnterGame still waits for 1.
    if (progressText) progressText->setText(Format(progressTextFormat, static_cast<int>(std::ceil(percent))));
}

void LoadingUI::DoLoadingProgressTo(float target) {
    target = std::clamp(target, 0.0f, 1.0f);
    // The duration follows the distance: with aniTime 2, a move from 0.25 to 0.75 takes (0.75 -
    // 0.25) * 2 = 1 second.
    float start = progress ? progress->fillAmount() : 0;
    // Two live tweens would both write the fill amount.
    if (tween) tween->Kill();
    // The callbacks test this reference each time, so one that runs after the screen is destroyed
    // does nothing.
    Engine::Ref<LoadingUI> self(this);
    tween = Tweening::Tweens::To([self] { return self && self->progress ? self->progress->fillAmount() : 0.0f; },
                                 [self](float v) {
                                     if (self) self->ShowFill(v);
                                 },
                                 target, (target - start) * aniTime);
    // A move that ends at a partial target, such as 0.4, completes without entering the game.
    tween->OnComplete([self] {
        if (self && self->progress && self->progress->fillAmount() >= 1) self->EnterGame();
    });
}

void LoadingUI::updateRectMask2D() {
    if (!progressMask) return;
    float width = static_cast<Engine::RectTransform*>(progressMask->transform())->rect().width;
    float fill = progress ? progress->fillAmount() : 0;
    // The third value grows as the bar empties: a width of 800 and a fill of 0.25 give 800 * 0.75
    // = 600, and a full bar gives 0.
    progressMask->padding = Engine::Vector4{0, 0, width * (1 - fill), 0};
}

void LoadingUI::OnAppOpen(const Orvane::Track::TrackEvent&) {
    Engine::RunOwned(*this, [this] { return AppOpenFlow(); }).Forget();
}

Engine::Task<void> LoadingUI::AppOpenFlow() {
    auto* handoff = LoadingExit::Get();
    if (handoff && handoff->ShowUpdatePromptIfNeeded()) {
        // A full bar leads to EnterGame, which closes this screen, so the fill waits until the
        // loading screen is on top again.
        co_await AsyncHelp::WaitUntil([] {
            auto* m = Orvane::UI::UIManager::Instance.get();
            return m && m->GetTopUIName() == UIName::LoadingUI;
        });
    }
    DoLoadingProgressTo(1);
}

void LoadingUI::EnterGame() {
    if (entered_) return;
    entered_ = true;
    // Not awaited: the next screen is requested without waiting for the close flow to end.
    Close().Forget();
    if (!GameStart::isFirstOpen) {
        UIHelp::Open(UIName::MainUI);
        return;
    }
    if (auto* handoff = LoadingExit::Get()) handoff->EnterFirstLevel();
}

void LoadingUI::RegisterTemplate() {
    Engine::Templates::Register("UI/" + std::string(UIName::LoadingUI), [] {
        ScreenTemplate t(UIName::LoadingUI);
        auto* ui = t.root->AddComponent<LoadingUI>();
        ui->IsPlaySound = false;
        ScreenTemplate::SetSprite(ScreenTemplate::AddImage(t.root, "Background", {0, 0}, {1080, 1920}), "ui/loading_bg");
        ScreenTemplate::SetSprite(ScreenTemplate::AddImage(t.root, "ProgressTrack", {0, -700}, {800, 40}), "ui/bar_bg");
        Engine::GameObject* mask = ScreenTemplate::AddObject(t.root, "ProgressMask", {0, -700}, {800, 40});
        ui->progressMask = mask->AddComponent<Engine::RectMask2D>();
        // Same size as its parent mask and centred in it, so padding computed from the mask's
        // width matches the bar.
        Engine::Image* bar = ScreenTemplate::AddImage(mask, "Progress", {0, 0}, {800, 40});
        ScreenTemplate::SetSprite(bar, "ui/bar_fill");
        bar->setType(Engine::Image::Type::Filled);
        bar->setFillMethod(Engine::Image::FillMethod::Horizontal);
        ui->progress = bar;
        ui->progressText = ScreenTemplate::AddText(t.root, "ProgressText", "0%", {0, -760}, {300, 60});
        return t.root;
    });
}
