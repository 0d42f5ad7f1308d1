// The screen templates of home, reward and popup screens; placeholders until built.
#include "home/HomeScreens.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Prefab.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "home/FlyCashUI.h"
#include "home/MainPage.h"
#include "home/RewardInfoUI.h"
#include "ui/BaseUI.h"
#include "ui/ScreenTemplate.h"
#include "ui/UIName.h"

namespace {

// The home screen in its least form: the page with the player's level and the play button.
void RegisterMainUI() {
    Engine::Templates::Register("UI/" + std::string(UIName::MainUI), [] {
        ScreenTemplate t(UIName::MainUI);
        auto* ui = t.root->AddComponent<Orvane::UI::BaseUI>();
        Engine::GameObject* panel = t.Panel("Panel", 900, 1200);
        panel->GetComponent<Engine::Image>()->setColor({0.22f, 0.29f, 0.42f, 1});
        ScreenTemplate::AddText(panel, "Title", "Level", {0, 260}, {860, 100});
        auto* page = panel->AddComponent<MainPage>();
        page->levelText = ScreenTemplate::AddText(panel, "LevelText", "", {0, 140}, {600, 140});
        page->playBtn = ScreenTemplate::AddButton(panel, "PlayBtn", {0, -120}, {440, 170});
        ScreenTemplate::SetSprite(page->playBtn->gameObject()->GetComponent<Engine::Image>(), "ui/button_green");
        ScreenTemplate::AddText(page->playBtn->gameObject(), "Label", "Play", {0, 0}, {440, 170});
        // The promotion slot: hidden until the promotion service fills it.
        page->BlockAdWidget = ScreenTemplate::AddButton(panel, "BlockAdWidget", {0, -420}, {600, 220})->gameObject();
        page->BlockAdWidget->GetComponent<Engine::Image>()->setColor({0, 0, 0, 0});
        page->BlockAdWidget->SetActive(false);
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
        UIName::LevelChestUI,
        UIName::StarChestUI,
        UIName::OpenBoxUI,
        UIName::RewardCollectUI,
        UIName::RewardGridCollectUI,
        UIName::LifeBuyUI,
        UIName::LifeBuyWithRVUI,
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
}
