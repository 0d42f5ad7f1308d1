// StarChestUI: the star-chest info dialog.
#include "home/StarChestUI.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Prefab.h"
#include "ui/ScreenTemplate.h"
#include "ui/UIHelp.h"
#include "ui/UIName.h"

// Fills the dialog from its open parameters and builds the template it is made from. The template
// sets the button, bar and text references that Init then uses; Init wires the buttons before it
// looks at the parameters, so the dialog can be closed whatever it was opened with.
void StarChestUI::Init(BaseEventParams* data) {
    BaseUI::Init(data);
    // The click handlers hold this reference and test it before closing, instead of relying on a
    // bare this.
    Engine::Ref<StarChestUI> self(this);
    auto close = [self] {
        if (self) self->Close().Forget();
    };
    UIHelp::SetOnClick(continueBtn.get(), close);
    UIHelp::SetOnClick(closeBtn.get(), close);
    auto* params = dynamic_cast<StarChestOpenParams*>(data);
    // Null parameters or ones of another type end here, and the bar and text stay as they are.
    if (!params) return;
    // A chest without a price shows a full bar.
    const float ratio =
        params->maxScore > 0 ? static_cast<float>(params->score) / static_cast<float>(params->maxScore) : 1.0f;
    // With 15 stars of 20 the ratio is 0.75, and a fullWidth of 600 makes the bar 450 wide.
    if (maskRect)
        maskRect->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Horizontal,
                                            ratio * static_cast<float>(fullWidth));
    if (progress) progress->setText(std::to_string(params->score) + "/" + std::to_string(params->maxScore));
}

void StarChestUI::RegisterTemplate() {
    Engine::Templates::Register("UI/" + std::string(UIName::StarChestUI), [] {
        ScreenTemplate t(UIName::StarChestUI);
        auto* ui = t.root->AddComponent<StarChestUI>();
        ui->hasBlock = true;
        ui->isDarkBlock = true;
        Engine::GameObject* panel = t.Panel("Panel", 800, 700);
        ScreenTemplate::AddText(panel, "Title", "Star Chest", {0, 250}, {700, 90});
        Engine::Image* track = ScreenTemplate::AddImage(panel, "Bar", {0, 40}, {600, 60});
        ScreenTemplate::SetSprite(track, "ui/bar_bg");
        Engine::GameObject* bar = track->gameObject();
        Engine::Image* fill = ScreenTemplate::AddImage(bar, "Mask", {0, 0}, {600, 60});
        ScreenTemplate::SetSprite(fill, "ui/bar_fill");
        // The pivot is on the left edge, placed at x -300, half of the 600 wide track. A width of
        // 450 therefore spans -300 to 150, and only the right end moves.
        ui->maskRect = static_cast<Engine::RectTransform*>(fill->transform());
        // Grows to the right from the bar's left end.
        ui->maskRect->SetLayout({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0.5f}, {600, 60}, {-300, 0});
        ui->progress = ScreenTemplate::AddText(bar, "Progress", "", {0, 0}, {600, 60});
        ui->continueBtn = ScreenTemplate::AddButton(panel, "ContinueBtn", {0, -220}, {360, 140});
        ScreenTemplate::AddText(ui->continueBtn->gameObject(), "Label", "Continue", {0, 0}, {360, 140});
        ui->closeBtn = ScreenTemplate::AddButton(panel, "CloseBtn", {340, 300}, {90, 90});
        return t.root;
    });
}
