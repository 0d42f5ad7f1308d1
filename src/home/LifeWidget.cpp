// The lives indicator's per-frame view and the choice of lives dialog.
#include "home/LifeWidget.h"

#include <string>

#include "data/records/DataMng.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "home/LifeBuyUI.h"
#include "play/ctrl/TimerLogic.h"
#include "shell/GameConfig.h"
#include "ui/ScreenTemplate.h"
#include "ui/UIHelp.h"
#include "ui/UIName.h"

// Keeps the lives indicator in step with the player's data by redrawing it each frame, and opens a
// lives dialog from its button or through the static BuyLife. BuyLife first asks whether the lives
// have run out, as that decides which video switch applies, and sets the close action once the
// dialog is open. Create assembles the nodes while inactive, so the widget is enabled with its
// references in place.
bool LifeWidget::BuyLife(std::function<void()> onCloseAction) {
    bool none = DataMng::Instance().PlayerData->isNoLifeFull();
    bool video = none ? GameConfig::Ad::IsRVOpen::NoMoreLives() : GameConfig::Ad::IsRVOpen::GetMoreLives();
    auto* dialog = dynamic_cast<LifeBuyUI*>(UIHelp::Open(video ? UIName::LifeBuyWithRVUI : UIName::LifeBuyUI));
    // The cast accepts both dialogs, since the video one derives from LifeBuyUI. On false the
    // action is neither stored nor run, so the caller has to carry on by itself.
    if (!dialog) return false;
    dialog->closeAction = std::move(onCloseAction);
    return true;
}

void LifeWidget::OnEnable() {
    if (addBtn) {
        // The handler captures nothing and reads the lives at the tap, so it depends on neither
        // the widget nor the values at binding.
        UIHelp::SetOnClick(addBtn.get(), [] {
            PlayerData& player = *DataMng::Instance().PlayerData;
            if (player.getCurrentLife() < player.getCurrentEnergyMax()) BuyLife(nullptr);
        });
    }
    updateView();
}

void LifeWidget::Update() { updateView(); }

void LifeWidget::updateView() {
    PlayerData& player = *DataMng::Instance().PlayerData;
    TimerLogic timer;
    bool unlimited = player.isUnlimitedLifeTime();
    if (icon) ScreenTemplate::SetSprite(icon.get(), unlimited ? unlimitedLifeIcon : lifeIcon);
    if (unlimited) {
        // Unlimited time has no number to show, so the count's node is switched off; the other
        // branch must switch it on again when that time runs out.
        if (countText) countText->gameObject()->SetActive(false);
        if (countDownText) countDownText->setText(TimerLogic::formatCountdown(timer.getUnlimitedLifeTime()));
    } else {
        int lives = player.getCurrentLife();
        if (countText) {
            countText->gameObject()->SetActive(true);
            countText->setText(std::to_string(lives));
        }
        if (countDownText)
            countDownText->setText(player.isLifeFull() ? std::string("FULL")
                                                       : TimerLogic::formatCountdown(timer.getRecoverLifeTime()));
    }
    // The same test as in the tap handler, so the "+" shows just when a tap asks for the dialog:
    // at 4 of 5 lives both are on, at 5 of 5 both are off.
    if (addNode) addNode->SetActive(player.getCurrentLife() < player.getCurrentEnergyMax());
}

LifeWidget* LifeWidget::Create(Engine::GameObject* parent, const char* name) {
    Engine::GameObject* root = ScreenTemplate::AddObject(parent, name, {0, 0}, {360, 100});
    // OnEnable binds the button only if addBtn is already set. The root stays inactive until the
    // end, as enabling it earlier would leave the button without a listener.
    root->SetActive(false);
    auto* widget = root->AddComponent<LifeWidget>();
    widget->addBtn = ScreenTemplate::AddButton(root, "Button", {0, 0}, {360, 100});
    ScreenTemplate::SetSprite(widget->addBtn->gameObject()->GetComponent<Engine::Image>(), "ui/panel_dark");
    widget->icon = ScreenTemplate::AddImage(root, "Icon", {-140, 0}, {90, 90});
    // The pictures over the widget leave its taps to the "+" button beneath.
    widget->icon->setRaycastTarget(false);
    widget->countText = ScreenTemplate::AddText(widget->icon->gameObject(), "Count", "", {0, 0}, {80, 80});
    widget->countDownText = ScreenTemplate::AddText(root, "CountDown", "", {20, 0}, {220, 90});
    Engine::Image* plus = ScreenTemplate::AddImage(root, "Plus", {150, 0}, {70, 70});
    ScreenTemplate::SetSprite(plus, "ui/button_plus");
    plus->setRaycastTarget(false);
    widget->addNode = plus->gameObject();
    root->SetActive(true);
    return widget;
}
