// GoldenPassBottomWidget: the strip's visibility, its variant and the purchase dialog it opens.
#include "pass/GoldenPassBottomWidget.h"

#include <string>

#include "engine/Debug.h"
#include "pass/GoldenPassBuyUI.h"
#include "pass/GoldenPassLogic.h"
#include "shell/LogicMng.h"
#include "ui/ScreenTemplate.h"
#include "ui/UIHelp.h"
#include "ui/UIManager.h"
#include "ui/UIName.h"

namespace {

// Shows the ticket offer only while the pass activity allows it, and opens the purchase dialog on
// a click. While enabled, the strip listens to the activity, which calls initView to decide its
// visibility again. Two flags govern the button: one set by the owning dialog and one held by the
// strip while its purchase runs. On builds the parts while the object is inactive, so that
// OnEnable finds them ready.
GoldenPassLogic* Logic() { return LogicMng::HasInstance() ? LogicMng::Instance().GoldenPassLogic.get() : nullptr; }

} // namespace

void GoldenPassBottomWidget::OnEnable() {
    Engine::Ref<GoldenPassBottomWidget> self(this);
    UIHelp::SetOnClick(btn.get(), [self] {
        if (self) self->onBtnClick().Forget();
    });
    if (GoldenPassLogic* logic = Logic(); logic && logic->activity) {
        // The pointer is remembered so that OnDisable can tell whether the logic still has the
        // same activity before using it.
        watched_ = logic->activity.get();
        token_ = watched_->addListener(GActivityListener(this, &GoldenPassBottomWidget::initView));
    }
}

void GoldenPassBottomWidget::OnDisable() {
    GoldenPassLogic* logic = Logic();
    // The logic re-creates its activity on a restart; the old one has gone with its listeners.
    if (watched_ && logic && logic->activity.get() == watched_) watched_->delListener(token_);
    watched_ = nullptr;
}

void GoldenPassBottomWidget::initView() {
    GoldenPassLogic* logic = Logic();
    const bool show = logic && logic->activity && logic->isGoResult(-1) &&
                      logic->activity->status != GActivityStatus::None && !logic->hasPass();
    // Hiding the object also disables this component and so ends its subscription; a hidden strip
    // comes back when initView is called directly.
    gameObject()->SetActive(show);
}

void GoldenPassBottomWidget::SetOutType(OutType type) {
    outType = type;
    if (cleanItemBar) cleanItemBar->SetActive(type == OutType::Space);
    if (addTime) addTime->SetActive(type == OutType::Time);
}

void GoldenPassBottomWidget::SetInteractable(bool on) {
    gateOpen_ = on;
    applyInteractable();
}

void GoldenPassBottomWidget::applyInteractable() {
    // Both conditions count, so an owner that opens its gate during a purchase does not make the
    // button clickable again.
    if (btn) btn->setInteractable(gateOpen_ && !buying_);
}

Engine::Task<void> GoldenPassBottomWidget::onBtnClick() {
    if (!gateOpen_ || buying_) co_return;
    buying_ = true;
    applyInteractable();
    // Opens the strip again on every way out of the purchase, a fault included.
    struct StripGate {
        Engine::Ref<GoldenPassBottomWidget> strip;
        ~StripGate() {
            if (!strip) return;
            strip->buying_ = false;
            strip->applyInteractable();
        }
    };
    // It lives in the coroutine's frame, so its destructor runs at either exit below. The Ref
    // covers a strip destroyed while the dialog was open.
    StripGate gate{Engine::Ref<GoldenPassBottomWidget>(this)};
    const BattlePassBuyUIFrom from =
        outType == OutType::Space ? BattlePassBuyUIFrom::OutOfSpace : BattlePassBuyUIFrom::OutOfTime;
    // The two actions are copied, not moved, so the strip can offer the purchase again after a
    // cancelled one.
    GoldenPassBuyUI* opened = GoldenPassBuyUI::OpenFrom(from, okAction, closeAction, true);
    if (!opened) {
        Engine::Debug::LogError("GoldenPassBottomWidget: the purchase dialog did not open");
        co_return;
    }
    Engine::Ref<GoldenPassBuyUI> dialog(opened);
    // The dialog counts as gone when it is destroyed, when there is no screen manager, or when the
    // manager no longer lists this very instance under its name. The last test also covers a
    // closed dialog whose object still exists.
    std::function<bool()> gone = [dialog] {
        auto* screens = Orvane::UI::UIManager::Instance.get();
        return !dialog || !screens || screens->GetUIByName(UIName::GoldenPassBuyUI) != dialog.get();
    };
    co_await Engine::WaitUntil(gone);
}

// Safe to repeat: a strip that already has the widget gets it back without a second set of labels.
GoldenPassBottomWidget* GoldenPassBottomWidget::On(Engine::GameObject* strip) {
    if (!strip) return nullptr;
    if (auto* existing = strip->GetComponent<GoldenPassBottomWidget>()) return existing;
    // Built inactive, so that it subscribes only once its parts are in place.
    const bool active = strip->activeSelf();
    strip->SetActive(false);
    auto* widget = strip->AddComponent<GoldenPassBottomWidget>();
    widget->btn = strip->GetComponent<Engine::Button>();
    if (!widget->btn) widget->btn = strip->AddComponent<Engine::Button>();
    widget->cleanItemBar = ScreenTemplate::AddObject(strip, "CleanItemBar", {0, 0}, {760, 120});
    ScreenTemplate::AddText(widget->cleanItemBar.get(), "Text", "Golden Pass: clear the bar and play on", {0, 0},
                            {760, 120});
    widget->addTime = ScreenTemplate::AddObject(strip, "AddTime", {0, 0}, {760, 120});
    ScreenTemplate::AddText(widget->addTime.get(), "Text", "Golden Pass: more time to play on", {0, 0}, {760, 120});
    strip->SetActive(active);
    return widget;
}

// Makes a cloned strip use its own button and labels, not those of its source.
void GoldenPassBottomWidget::RemapReferences(const Engine::CloneMap& map) {
    btn = map.Map(btn.get());
    cleanItemBar = map.Map(cleanItemBar.get());
    addTime = map.Map(addTime.get());
}
