// The screen templates of home, reward and popup screens; placeholders until built.
#include "home/HomeScreens.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Prefab.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "home/CashBarWidget.h"
#include "home/FlyCashUI.h"
#include "home/LifeBuyUI.h"
#include "home/LifeWidget.h"
#include "home/HomeChestBars.h"
#include "home/LevelChestUI.h"
#include "home/MainPage.h"
#include "home/OpenBoxUI.h"
#include "home/RewardInfoUI.h"
#include "home/RewardGridCollectUI.h"
#include "home/StarChestUI.h"
#include "ui/BaseUI.h"
#include "ui/ScreenTemplate.h"
#include "ui/UIName.h"

namespace {

// The home screen in its least form: the coin bar, the lives widget and the page with the player's level and the play button.
void RegisterMainUI() {
    Engine::Templates::Register("UI/" + std::string(UIName::MainUI), [] {
        ScreenTemplate t(UIName::MainUI);
        auto* ui = t.root->AddComponent<Orvane::UI::BaseUI>();
        Engine::GameObject* panel = t.Panel("Panel", 900, 1200);
        panel->GetComponent<Engine::Image>()->setColor({0.22f, 0.29f, 0.42f, 1});
        ScreenTemplate::AddText(panel, "Title", "Level", {0, 260}, {860, 100});
        CashBarWidget* cash = CashBarWidget::Create(t.root, "CashBar", true);
        cash->transform()->setLocalPosition({300, 880, 0});
        Engine::Ref<CashBarWidget> cashRef(cash);
        cash->addAction = [cashRef] {
            if (cashRef) cashRef->OnOpenShop();
        };
        LifeWidget::Create(t.root, "LifeWidget")->transform()->setLocalPosition({-300, 880, 0});
        auto* page = panel->AddComponent<MainPage>();
        page->levelText = ScreenTemplate::AddText(panel, "LevelText", "", {0, 140}, {600, 140});
        page->playBtn = ScreenTemplate::AddButton(panel, "PlayBtn", {0, -120}, {440, 170});
        ScreenTemplate::SetSprite(page->playBtn->gameObject()->GetComponent<Engine::Image>(), "ui/button_green");
        ScreenTemplate::AddText(page->playBtn->gameObject(), "Label", "Play", {0, 0}, {440, 170});
        // The promotion slot: hidden until the promotion service fills it.
        page->BlockAdWidget = ScreenTemplate::AddButton(panel, "BlockAdWidget", {0, -420}, {600, 220})->gameObject();
        page->BlockAdWidget->GetComponent<Engine::Image>()->setColor({0, 0, 0, 0});
        page->BlockAdWidget->SetActive(false);
        HomeChestBars::AddTo(panel);
        Engine::Ref<Orvane::UI::BaseUI> self(ui);
        page->startGame = [self] {
            if (self) self->Close().Forget();
        };
        Engine::Ref<MainPage> pageRef(page);
        page->playBtn->onClick.AddListener([pageRef] {
            if (pageRef) pageRef->onPlayBtnClick();
        });
        return t.root;
    });
}

} // namespace

void HomeScreens::Register() {
    for (auto name : {
        UIName::DailyRewardUI,
        UIName::RewardCollectUI,
        UIName::RewardGridCollectUI,
        UIName::RateUI,
        UIName::RateCashUI,
        UIName::RateRewardUI,
        UIName::UpdateAppUI,
        UIName::UpdateAppRewardUI,
        UIName::NotificationGuideUI,
        UIName::NotificationTurnOnUI,
    })
        ScreenTemplate::RegisterPlaceholder(name);
    RegisterMainUI();
    FlyCashUI::RegisterTemplate();
    RewardInfoUI::RegisterTemplate();
    LifeBuyUI::RegisterTemplates();
    OpenBoxUI::RegisterTemplate();
    LevelChestUI::RegisterTemplate();
    StarChestUI::RegisterTemplate();
    RewardGridCollectUI::RegisterTemplate();
}
