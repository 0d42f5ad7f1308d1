// The coin flight: display update, coin sprites, count-up, self-close after the last flight.
#include "home/FlyCashUI.h"

#include <string>

#include "core/flow/AsyncHelp.h"
#include "core/util/AudioMng.h"
#include "core/tween/TweenShortcuts.h"
#include "core/tween/Tweens.h"
#include "core/event/YarvEventManager.h"
#include "data/records/DataMng.h"
#include "engine/GameObject.h"
#include "engine/Prefab.h"
#include "shell/YarvEventName.h"
#include "ui/ScreenTemplate.h"
#include "ui/UIHelp.h"
#include "ui/UIName.h"

namespace {
int PlayerCash() { return DataMng::Instance().PlayerData->Cash; }
} // namespace

void FlyCashUI::Init(BaseEventParams* data) {
    BaseUI::Init(data);
    RefreshBars();
}

Engine::Text* FlyCashUI::CountOf(const Engine::Ref<Engine::GameObject>& bar) const {
    if (!bar) return nullptr;
    Engine::Transform* t = bar->transform()->Find("Count");
    return t ? t->gameObject()->GetComponent<Engine::Text>() : nullptr;
}

void FlyCashUI::RefreshBars() {
    for (auto* bar : {&CashBar, &CashBarNoPlus})
        if (Engine::Text* count = CountOf(*bar)) count->setText(std::to_string(CurDisplayCash));
}

Engine::Task<void> FlyCashUI::Fly(FlyCashOpenEventParams openParam) {
    ++flyingCount_;
    int from = CurDisplayCash;
    CurDisplayCash = openParam.IsForceUpdate ? PlayerCash() : CurDisplayCash + openParam.CashNum;
    int to = CurDisplayCash;
    Orvane::EventManager::YarvEventManager::Instance().SendEventMessage(YarvEventName::UpdateCashBar);
    bool plus = openParam.Type == CashBarType::WithPlusButton;
    if (CashBar) CashBar->SetActive(plus);
    if (CashBarNoPlus) CashBarNoPlus->SetActive(!plus);
    Engine::Ref<Engine::GameObject> bar = plus ? CashBar : CashBarNoPlus;
    AudioMng::Instance().PlaySound("coin_fly", 0.02f);
    if (CoinRoot && bar && openParam.StartPoint) {
        Engine::Transform* icon = bar->transform()->Find("Icon");
        for (int i = 0; i < openParam.FlyCount; ++i) {
            Engine::Image* coin = ScreenTemplate::AddImage(CoinRoot.get(), "Coin", {0, 0}, {64, 64});
            Engine::Transform* t = coin->transform();
            t->setPosition(openParam.StartPoint->position());
            Engine::Ref<Engine::GameObject> go(coin->gameObject());
            Tweening::DOMove(t, icon ? icon->position() : t->position(), 0.6f)
                ->SetDelay(0.03f * static_cast<float>(i))
                ->OnComplete([go] {
                    if (go) Engine::Destroy(go.get());
                });
        }
    }
    co_await AsyncHelp::Delay(0.7f);
    if (Engine::Text* count = CountOf(bar)) {
        Engine::Ref<Engine::Text> text(count);
        auto shown = std::make_shared<int>(from);
        auto tween = Tweening::Tweens::To([shown] { return *shown; },
                                          [shown, text](int v) {
                                              *shown = v;
                                              if (text) text->setText(std::to_string(v));
                                          },
                                          to, 0.5f);
        co_await tween->AsyncWaitForCompletion();
    }
    co_await AsyncHelp::Delay(0.8f);
    if (--flyingCount_ == 0) Close().Forget();
    co_await AsyncHelp::WaitUntil([this] { return flyingCount_ == 0; });
}

void FlyCashUI::RegisterTemplate() {
    Engine::Templates::Register("UI/" + std::string(UIName::FlyCashUI), [] {
        ScreenTemplate t(UIName::FlyCashUI);
        auto* ui = t.root->AddComponent<FlyCashUI>();
        for (auto [name, field] : {std::pair{"CashBar", &ui->CashBar}, std::pair{"CashBarNoPlus", &ui->CashBarNoPlus}}) {
            Engine::GameObject* bar = ScreenTemplate::AddObject(t.root, name, {300, 880}, {360, 100});
            ScreenTemplate::AddImage(bar, "Icon", {-140, 0}, {80, 80});
            ScreenTemplate::AddText(bar, "Count", "0", {40, 0}, {260, 90});
            *field = bar;
        }
        ui->CashBarNoPlus->SetActive(false);
        ScreenTemplate::AddButton(ui->CashBar.get(), "Plus", {150, 0}, {70, 70});
        ui->CoinRoot = ScreenTemplate::AddObject(t.root, "Coins", {0, 0}, {0, 0});
        return t.root;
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
