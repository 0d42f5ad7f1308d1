// RewardGridCollectUI: fresh tap listeners per opening, the grid flow, close on collect.
#include "home/RewardGridCollectUI.h"

#include "engine/ui/Image.h"

#include <string>

#include "engine/Prefab.h"
#include "home/RewardLayoutManager.h"
#include "ui/ScreenTemplate.h"
#include "ui/UIName.h"

// Runs the reward grid from inside a dialog: it lends RewardLayoutManager its tap panel and text,
// passes the reward list on, and closes once the manager begins to collect. Init clears the
// panel's listeners at each opening, so prepareCollect, which adds the manager's listener, has to
// come after it. Without a manager instance, prepareCollect and startContainerCollect do nothing.
void RewardGridCollectUI::Init(BaseEventParams* data) {
    BaseUI::Init(data);
    if (tapPanel) {
        tapPanel->onClick.RemoveAllListeners();
        tapPanel->onClick.AddListener([] {}, this);
    }
}

void RewardGridCollectUI::prepareCollect() {
    RewardLayoutManager* manager = RewardLayoutManager::instance;
    if (!manager) return;
    manager->prepareAnim(tapPanel.get(), tapText.get());
    Engine::Ref<RewardGridCollectUI> self(this);
    // Runs when collecting starts, before the items leave, so the screen closes while the manager
    // carries on. The Ref is tested because the screen may be gone by then.
    manager->collectAction = [self] {
        if (self) self->onCloseUI();
    };
}

void RewardGridCollectUI::startContainerCollect(std::vector<RewardData> rList) {
    if (RewardLayoutManager* manager = RewardLayoutManager::instance)
        manager->rewardGridCollect(std::move(rList), LayoutGroupType::Grid);
}

void RewardGridCollectUI::onCloseUI() {
    Close().Forget();
    // Calls a copy, so an action that replaces closeAction does not destroy itself while running.
    if (auto action = closeAction) action();
}

void RewardGridCollectUI::RegisterTemplate() {
    Engine::Templates::Register("UI/" + std::string(UIName::GoldenPassRewardGridCollectUI), [] {
        ScreenTemplate t(UIName::GoldenPassRewardGridCollectUI);
        auto* ui = t.root->AddComponent<RewardGridCollectUI>();
        ui->hasBlock = true;
        ui->isDarkBlock = true;
        ui->tapPanel = ScreenTemplate::AddButton(t.root, "TapPanel", {0, 0}, {1080, 1920});
        // It only catches taps over the presentation.
        ui->tapPanel->gameObject()->GetComponent<Engine::Image>()->setColor({0, 0, 0, 0});
        ui->tapText = ScreenTemplate::AddText(t.root, "TapText", "", {0, -600}, {800, 80});
        return t.root;
    });
}
