// The coin flight: display update, coin bursts on real-time timers, count-up, self-close after the last flight.
#include "home/FlyCashUI.h"

#include <string>

#include "core/flow/AsyncHelp.h"
#include "core/flow/YarvTimer.h"
#include "core/tween/TweenShortcuts.h"
#include "core/event/YarvEventManager.h"
#include "core/util/AudioMng.h"
#include "data/records/DataMng.h"
#include "engine/GameObject.h"
#include "engine/Prefab.h"
#include "engine/Random.h"
#include "engine/ui/RectTransform.h"
#include "home/CashBarWidget.h"
#include "shell/YarvEventName.h"
#include "ui/ScreenTemplate.h"
#include "ui/UIManager.h"
#include "ui/UIName.h"

namespace {

// Runs coin flights over a count that is shared by the whole class. StartFlight wraps Fly, which
// reserves its stretch of CurDisplayCash before its first wait, launches the coins on timers and
// then has the chosen bar count up. sameTimeCount tracks overlapping flights, so the last one to
// finish closes the screen. Coins run on their own timers and tweens, and Fly's waits are fixed
// lengths that do not listen for a landing.
int PlayerCash() { return DataMng::Instance().PlayerData->Cash; }

/// The home screen's coin bar, when the home screen is open and has one.
CashBarWidget* HomeCashBar() {
    auto* manager = Orvane::UI::UIManager::Instance.get();
    Orvane::UI::BaseUI* home = manager ? manager->GetUIByName(UIName::MainUI) : nullptr;
    return home ? home->gameObject()->GetComponentInChildren<CashBarWidget>(true) : nullptr;
}

} // namespace

float FlyCashUI::Random(float min, float max) {
    return randomRange ? randomRange(min, max) : Engine::Random::Range(min, max);
}

// Both bars are prepared here because each request picks its own bar in Fly.
void FlyCashUI::Init(BaseEventParams* data) {
    BaseUI::Init(data);
    for (CashBarWidget* bar : {WithPlusCashBar.get(), NoPlusCashBar.get()}) {
        if (!bar) continue;
        bar->IsInFlyCashUI = true;
        bar->UpdateInfo();
    }
}

Engine::Task<void> FlyCashUI::Fly(FlyCashOpenEventParams openParam) {
    ++sameTimeCount;
    int cash = PlayerCash();
    // Held as a Ref because the home screen may be destroyed during the waits below.
    Engine::Ref<CashBarWidget> home(HomeCashBar());
    if (home) home->HideAddIcon();
    fromCash = CurDisplayCash;
    // A normal flight adds its own amount to the displayed count; a forced one ends on the
    // player's real coins, whatever CashNum says.
    toCash = openParam.IsForceUpdate ? cash : CurDisplayCash + openParam.CashNum;
    // Local copies, because an overlapping flight overwrites fromCash and toCash while this one
    // waits.
    int from = fromCash;
    int to = toCash;
    // Must happen before the first wait, so that a second flight continues where this one ends.
    // With 100 displayed, flights of 20 and 30 count 100 to 120 and 120 to 150.
    CurDisplayCash = toCash;
    Orvane::EventManager::YarvEventManager::Instance().SendEventMessage(YarvEventName::UpdateCashBar);
    bool plus = openParam.Type == CashBarType::WithPlusButton;
    if (WithPlusCashBar) WithPlusCashBar->gameObject()->SetActive(plus);
    if (NoPlusCashBar) NoPlusCashBar->gameObject()->SetActive(!plus);
    Engine::Ref<CashBarWidget> bar = plus ? WithPlusCashBar : NoPlusCashBar;
    AudioMng::Instance().PlaySound("coin_fly", 0.02f);
    // Without a start point or a coin target no coins fly, but the count-up below still runs.
    if (bar && bar->CoinObj && openParam.StartPoint)
        FlyManyCashes(openParam.StartPoint.get(), bar->CoinObj->transform(), openParam.FlyCount, 0.3f);
    // The count-up starts just before the first coin can land: a coin needs 0.8 s at least (0 +
    // 0.1 + 0.3 + 0.4) and 1.3 s at most (0.3 + 0.3 + 0.3 + 0.4). Together with the 0.8 s wait
    // after the count-up, the screen stays for 1.5 s or more, which outlasts the slowest coin.
    co_await AsyncHelp::Delay(0.7f);
    if (bar) co_await bar->AddCash(from, to);
    co_await AsyncHelp::Delay(0.8f);
    // With two flights running, the first to finish lowers the count to 1 and leaves the screen
    // open; the second reaches 0 and closes it.
    if (--sameTimeCount <= 0) Close().Forget();
    auto allDone = [this] { return sameTimeCount < 1; };
    // A flight that ends early waits here for the others, so the home bar's add icon does not
    // return while coins still fly.
    co_await AsyncHelp::WaitUntil(allDone);
    if (home) home->ShowAddIcon();
}

// Both transforms must be non-null. Their positions are read now and stored by value, so the
// timers do not depend on either object still existing when they fire. A count of zero or less
// launches nothing.
void FlyCashUI::FlyManyCashes(Engine::Transform* start, Engine::Transform* finish, int count, float totalTime) {
    Engine::Ref<FlyCashUI> self(this);
    for (int i = 0; i < count; ++i) {
        Engine::Vector3 from = start->position();
        Engine::Vector3 to = finish->position();
        YarvTimer::RegisterOnceTime(Random(0, totalTime), [self, from, to] {
            if (self) self->FlyOneCash(from, to);
        });
    }
}

void FlyCashUI::FlyOneCash(Engine::Vector3 start, Engine::Vector3 finish) {
    if (!CashObj) return;
    Engine::GameObject* coin = Engine::Instantiate(CashObj.get(), transform(), false);
    coin->SetActive(true);
    Engine::Transform* t = coin->transform();
    t->setLocalScale({200, 200, 200});
    t->setPosition(start);
    // Read after the world position is set, because the burst is a local offset of up to 150 on x
    // and y, while the final move uses world coordinates.
    Engine::Vector3 local = t->localPosition();
    Engine::Vector3 burst{local.x + Random(-150, 150), local.y + Random(-150, 150), local.z};
    Tweening::DOLocalMove(t, burst, 0.3f);
    Engine::Ref<Engine::GameObject> go(coin);
    // The scale tween, not the burst, triggers the final move. It ends 0.4 to 0.6 s after the
    // start, when the 0.3 s burst is over, so the two moves do not pull at the coin together.
    Tweening::DOScale(t, 250.0f, 0.3f)->SetDelay(Random(0.1f, 0.3f))->OnComplete([go, finish] {
        if (!go) return;
        Tweening::DOMove(go->transform(), finish, 0.4f)->OnComplete([go] {
            AudioMng::Instance().PlaySound("coin", 0.02f);
            if (go) Engine::Destroy(go.get());
        });
    });
}

Engine::Task<void> FlyCashUI::StartFlight(FlyCashOpenEventParams request) {
    return Engine::RunOwned(*this, [&] { return Fly(std::move(request)); });
}

void FlyCashUI::OnEnable() {
    BaseUI::OnEnable();
    CashFlight::Attach(this);
}

void FlyCashUI::OnDisable() {
    BaseUI::OnDisable();
    CashFlight::Detach(this);
}

void FlyCashUI::RegisterTemplate() {
    Engine::Templates::Register("UI/" + std::string(UIName::FlyCashUI), [] {
        ScreenTemplate t(UIName::FlyCashUI);
        auto* ui = t.root->AddComponent<FlyCashUI>();
        ui->WithPlusCashBar = CashBarWidget::Create(t.root, "WithPlusCashBar", true);
        ui->NoPlusCashBar = CashBarWidget::Create(t.root, "NoPlusCashBar", false);
        // Where the home screen's coin bar stands (its top bar's, 80 below the top), to cover it.
        for (CashBarWidget* bar : {ui->WithPlusCashBar.get(), ui->NoPlusCashBar.get()})
            static_cast<Engine::RectTransform*>(bar->transform())
                ->SetLayout({0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {360, 100}, {60, -80});
        // Only one bar shows at a time; Fly switches them for each request.
        ui->NoPlusCashBar->gameObject()->SetActive(false);
        // Scaled to 200 and more in flight.
        Engine::Image* coin = ScreenTemplate::AddImage(t.root, "CashObj", {0, 0}, {0.4f, 0.4f});
        ScreenTemplate::SetSprite(coin, "common3d/icon_coin320");
        // The template stays inactive, so FlyOneCash has to activate each copy.
        coin->gameObject()->SetActive(false);
        ui->CashObj = coin->gameObject();
        return t.root;
    });
}
