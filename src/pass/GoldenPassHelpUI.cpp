// GoldenPassHelpUI: the pass toy's portrait and the OK button.
#include "pass/GoldenPassHelpUI.h"

#include <string>

#include "engine/Prefab.h"
#include "levels/ToyAssetsLoader.h"
#include "pass/GoldenPassLogic.h"
#include "shell/LogicMng.h"
#include "ui/ScreenTemplate.h"
#include "ui/UIHelp.h"
#include "ui/UIName.h"

// Shows the help dialog with the portrait of the season's toy, filled in when the screen is
// initialised, and closes it on the first tap of OK.
void GoldenPassHelpUI::Awake() {
    BaseUI::Awake();
    // The click handler tests this Ref, so a late click on a destroyed dialog is ignored.
    Engine::Ref<GoldenPassHelpUI> self(this);
    UIHelp::SetOnClick(okBtn.get(), [self] {
        if (self) self->onBtnClick().Forget();
    });
}

void GoldenPassHelpUI::Init(BaseEventParams* data) {
    BaseUI::Init(data);
    initView();
}

void GoldenPassHelpUI::initView() {
    GoldenPassLogic* logic = LogicMng::Instance().GoldenPassLogic.get();
    // If the image, the pass logic or the asset loader is missing, the picture stays as the
    // template built it; a toy without a sprite ends the same way.
    if (!iconImg || !logic || !ToyAssetsLoader::Instance()) return;
    if (auto portrait = ToyAssetsLoader::Instance()->GetSprite(logic->GetAcitvityItemID())) {
        iconImg->setSprite(portrait);
        // The slot is a 220 by 220 square, so a portrait of another shape is fitted into it
        // instead of stretched.
        iconImg->setPreserveAspect(true);
    }
}

Engine::Task<void> GoldenPassHelpUI::onBtnClick() {
    // One tap is enough: further taps while the dialog is closing return here.
    if (!canClick) co_return;
    canClick = false;
    co_await Close();
}

void GoldenPassHelpUI::RegisterTemplate() {
    Engine::Templates::Register("UI/" + std::string(UIName::GoldenPassHelpUI), [] {
        ScreenTemplate t(UIName::GoldenPassHelpUI);
        auto* ui = t.root->AddComponent<GoldenPassHelpUI>();
        ui->hasBlock = true;
        ui->isDarkBlock = true;
        Engine::GameObject* panel = t.Panel("Panel", 860, 1000);
        ScreenTemplate::AddText(panel, "Title", "How it works", {0, 420}, {760, 100});
        ui->iconImg = ScreenTemplate::AddImage(panel, "IconImg", {0, 200}, {220, 220});
        ScreenTemplate::AddText(panel, "Desc",
                                "Collect this week's toy in levels. Each one is a point; points raise your pass "
                                "steps, and every step holds a reward.",
                                {0, -80}, {760, 300});
        ui->okBtn = ScreenTemplate::AddButton(panel, "OkBtn", {0, -380}, {360, 140});
        ScreenTemplate::AddText(ui->okBtn->gameObject(), "Label", "OK", {0, 0}, {360, 140});
        return t.root;
    });
}
