// LevelChestUI: the level-chest info dialog.
#include "home/LevelChestUI.h"

#include "engine/GameObject.h"
#include "engine/Prefab.h"
#include "ui/ScreenTemplate.h"
#include "ui/UIHelp.h"
#include "ui/UIName.h"

// Builds the level-chest dialog and fills it when it opens. The template stores the text and both
// buttons on the component; Init then points the two buttons at one close handler, guarded by a
// Ref, and writes the target level into the text.
void LevelChestUI::Init(BaseEventParams* data) {
    BaseUI::Init(data);
    Engine::Ref<LevelChestUI> self(this);
    auto close = [self] {
        if (self) self->Close().Forget();
    };
    UIHelp::SetOnClick(continueBtn.get(), close);
    UIHelp::SetOnClick(closeBtn.get(), close);
    auto* params = dynamic_cast<LevelChestOpenParams*>(data);
    if (!params || !desc) return;
    std::string text = descStr;
    // Swaps the three characters of "{0}" for the number, so a target of 20 reads "Level 20".
    // descStr must keep that placeholder: without it find returns npos and replace throws
    // std::out_of_range.
    text.replace(text.find("{0}"), 3, std::to_string(params->targetLevel));
    desc->setText(text);
}

void LevelChestUI::RegisterTemplate() {
    Engine::Templates::Register("UI/" + std::string(UIName::LevelChestUI), [] {
        ScreenTemplate t(UIName::LevelChestUI);
        auto* ui = t.root->AddComponent<LevelChestUI>();
        ui->hasBlock = true;
        ui->isDarkBlock = true;
        Engine::GameObject* panel = t.Panel("Panel", 800, 700);
        ScreenTemplate::AddText(panel, "Title", "Level Chest", {0, 250}, {700, 90});
        ui->desc = ScreenTemplate::AddText(panel, "Desc", "", {0, 40}, {700, 200});
        ui->continueBtn = ScreenTemplate::AddButton(panel, "ContinueBtn", {0, -220}, {360, 140});
        ScreenTemplate::AddText(ui->continueBtn->gameObject(), "Label", "Continue", {0, 0}, {360, 140});
        ui->closeBtn = ScreenTemplate::AddButton(panel, "CloseBtn", {340, 300}, {90, 90});
        return t.root;
    });
}
