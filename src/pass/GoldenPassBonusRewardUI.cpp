// GoldenPassBonusRewardUI: the tap area and chest anchor of the bank chest's presentation.
#include "pass/GoldenPassBonusRewardUI.h"

#include <string>

#include "engine/Prefab.h"
#include "engine/ui/Image.h"
#include "home/RewardLayoutManager.h"
#include "ui/ScreenTemplate.h"
#include "ui/UIName.h"

// Lends the shared RewardLayoutManager a tap area, a text and a chest anchor, and leaves the
// presentation itself to it. prepareCollect hands over the first two and installs the action that
// closes this screen, and startContainerCollect then starts the chest. Both do nothing when there
// is no manager.
void GoldenPassBonusRewardUI::Init(BaseEventParams* data) {
    BaseUI::Init(data);
    AddListeners();
}

void GoldenPassBonusRewardUI::AddListeners() {
    if (!tapPanel) return;
    // Clearing first keeps a repeated Init from stacking a second listener on the panel.
    tapPanel->onClick.RemoveAllListeners();
    // The presentation drives the panel.
    tapPanel->onClick.AddListener([this] { onTapPanelClick(); }, this);
}

void GoldenPassBonusRewardUI::prepareCollect(int /*rank*/) {
    RewardLayoutManager* manager = RewardLayoutManager::instance;
    if (!manager) return;
    manager->prepareAnim(tapPanel.get(), tapText.get());
    Engine::Ref<GoldenPassBonusRewardUI> self(this);
    // The manager keeps this action beyond the call, so it holds a Ref and tests it; if the screen
    // has gone by then, nothing happens.
    manager->collectAction = [self] {
        if (self) self->onCloseUI();
    };
}

void GoldenPassBonusRewardUI::startContainerCollect(float x, float y, float scale, ChestType cType,
                                                    std::vector<RewardData> rewards) {
    RewardLayoutManager* manager = RewardLayoutManager::instance;
    if (!manager) return;
    // Without an anchor the chest goes to the screen's own transform. Only the first anchor is
    // used.
    Engine::Transform* anchor = cPosArray.empty() ? transform() : cPosArray[0].get();
    manager->boxRewardCollect(anchor, {x, y}, scale, cType, std::move(rewards), LayoutGroupType::Curve);
}

// The close is started and not waited for.
void GoldenPassBonusRewardUI::onCloseUI() { Close().Forget(); }

void GoldenPassBonusRewardUI::RegisterTemplate() {
    Engine::Templates::Register("UI/" + std::string(UIName::GoldenPassBonusRewardUI), [] {
        ScreenTemplate t(UIName::GoldenPassBonusRewardUI);
        auto* ui = t.root->AddComponent<GoldenPassBonusRewardUI>();
        ui->hasBlock = true;
        ui->isDarkBlock = true;
        ui->tapPanel = ScreenTemplate::AddButton(t.root, "TapPanel", {0, 0}, {1080, 1920});
        // It only catches taps over the presentation.
        ui->tapPanel->gameObject()->GetComponent<Engine::Image>()->setColor({0, 0, 0, 0});
        // This object becomes cPosArray[0], the chest's target in startContainerCollect.
        Engine::GameObject* anchor = ScreenTemplate::AddObject(t.root, "CPos0", {0, 100}, {400, 400});
        ui->cPosArray.emplace_back(dynamic_cast<Engine::RectTransform*>(anchor->transform()));
        ui->tapText = ScreenTemplate::AddText(t.root, "TapText", "", {0, -600}, {800, 80});
        return t.root;
    });
}
