// RateUI and RateStarWidget: the star choice, the rate answer and the close.
#include "home/RateUI.h"

#include <string>

#include "engine/Prefab.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "home/RateLogic.h"
#include "shell/LogicMng.h"
#include "ui/ScreenTemplate.h"
#include "ui/UIHelp.h"
#include "ui/UIName.h"

namespace {
// Builds the rating dialog and turns the chosen stars into an answer for RateLogic. Awake links
// the stars under one parent back to the dialog and numbers them by position; a star's click then
// calls ChooseStar, which lights the row and swaps the gray button for the live one. OnRate closes
// the dialog and passes the answer on. The choice is held in `star`, which Init resets at each
// opening.
constexpr int StarCount = 5;
}

void RateStarWidget::SetLit(bool lit) {
    if (BrightStarObj) BrightStarObj->SetActive(lit);
}

void RateStarWidget::Start() {
    Engine::Ref<RateStarWidget> self(this);
    // The dialog and StarId are read at the click, not here, so it does not matter whether Awake
    // has filled them in yet.
    UIHelp::SetOnClick(StarButton, [self] {
        if (self && self->RateUI) self->RateUI->ChooseStar(self->StarId);
    });
}

void RateUI::Awake() {
    BaseUI::Awake();
    if (!RateStarsParentObj) return;
    Engine::Transform* stars = RateStarsParentObj->transform();
    // A child without the widget is skipped but still uses up a number. ChooseStar counts children
    // the same way, so both must keep the same order.
    for (int i = 0; i < stars->childCount(); ++i)
        if (auto* widget = stars->GetChild(i)->gameObject()->GetComponent<RateStarWidget>()) {
            widget->RateUI = this;
            widget->StarId = i + 1;
        }
}

void RateUI::Init(BaseEventParams* data) {
    BaseUI::Init(data);
    Engine::Ref<RateUI> self(this);
    // The IsClosing test keeps a second tap from starting another close while the first still
    // runs.
    UIHelp::SetOnClick(CloseBtn, [self] {
        if (self && !self->IsClosing()) self->Close().Forget();
    });
    UIHelp::SetOnClick(RateBtn, [self] {
        if (self) self->OnRate();
    });
    // Clears the lights and the choice but returns before touching the buttons, so the next two
    // lines must put them back to the gray state.
    ChooseStar(0);
    if (grayRateBtn) grayRateBtn->SetActive(true);
    if (RateBtn) RateBtn->gameObject()->SetActive(false);
}

void RateUI::ChooseStar(int starId) {
    if (RateStarsParentObj) {
        Engine::Transform* stars = RateStarsParentObj->transform();
        // Child 0 is star 1, so choosing 3 lights children 0, 1 and 2 and darkens the rest. A
        // lower choice therefore also puts out stars lit earlier.
        for (int i = 0; i < stars->childCount(); ++i)
            if (auto* widget = stars->GetChild(i)->gameObject()->GetComponent<RateStarWidget>()) widget->SetLit(i < starId);
    }
    star = starId;
    if (starId < 1) return;
    if (grayRateBtn) grayRateBtn->SetActive(false);
    if (RateBtn) RateBtn->gameObject()->SetActive(true);
}

void RateUI::OnRate() {
    if (!canClick) return;
    // Cleared before anything else happens, so a quick second tap cannot record the answer twice.
    canClick = false;
    Close().Forget();
    // Four stars call Rate(false), which only marks the player as rated; five call Rate(true). The
    // close is not awaited, so the answer is recorded without waiting for its animation.
    if (auto logic = LogicMng::Live(&LogicMng::RateLogic)) logic->Rate(star == StarCount);
}

void RateUI::RegisterTemplate() {
    Engine::Templates::Register("UI/" + std::string(UIName::RateUI), [] {
        ScreenTemplate t(UIName::RateUI);
        auto* ui = t.root->AddComponent<RateUI>();
        ui->hasBlock = true;
        ui->isDarkBlock = true;
        t.AddAnimator(0.25f, 0.2f);
        Engine::GameObject* panel = t.Panel("Panel", 860, 760);
        ScreenTemplate::SetSprite(panel->GetComponent<Engine::Image>(), "ui/dialog_Normal");
        ScreenTemplate::AddText(panel, "Title", "Rate Us", {0, 290}, {760, 100});
        ScreenTemplate::AddText(panel, "Info", "Do you enjoy the game? Tell us with five stars!", {0, 170}, {760, 120});
        ui->RateStarsParentObj = ScreenTemplate::AddObject(panel, "Stars", {0, 10}, {750, 140});
        for (int i = 0; i < StarCount; ++i) {
            // Centres run -300, -150, 0, 150, 300: five stars 130 wide with gaps of 20, centred in
            // the 750 wide parent.
            Engine::Button* button = ScreenTemplate::AddButton(ui->RateStarsParentObj, "Star" + std::to_string(i + 1),
                                                               {-300.0f + 150 * static_cast<float>(i), 0}, {130, 130});
            Engine::Image* dim = button->gameObject()->GetComponent<Engine::Image>();
            // The unlit star: the same picture, dimmed.
            ScreenTemplate::SetSprite(dim, "ui/star");
            dim->setColor({0.35f, 0.35f, 0.4f, 1});
            Engine::Image* bright = ScreenTemplate::AddImage(button->gameObject(), "BrightStar", {0, 0}, {130, 130});
            // The gold tint is the fallback when the picture cannot be set, so a lit star still
            // differs from a dimmed one.
            if (!ScreenTemplate::SetSprite(bright, "ui/star")) bright->setColor({1, 0.84f, 0.2f, 1});
            // This image covers its button completely, so it must leave the taps to the button.
            bright->setRaycastTarget(false);
            auto* widget = button->gameObject()->AddComponent<RateStarWidget>();
            widget->StarButton = button;
            widget->BrightStarObj = bright->gameObject();
        }
        ui->RateBtn = ScreenTemplate::AddButton(panel, "RateBtn", {0, -240}, {420, 140}, "ui/button_green", "Rate");
        // Same place and size as RateBtn, but a plain image with no click. Only one of the two is
        // shown at a time.
        Engine::Image* gray = ScreenTemplate::AddImage(panel, "GrayRateBtn", {0, -240}, {420, 140});
        ScreenTemplate::SetSprite(gray, "ui/button_green");
        gray->setColor({0.5f, 0.5f, 0.5f, 1});
        ScreenTemplate::AddText(gray->gameObject(), "Label", "Rate", {0, 0}, {420, 140});
        ui->grayRateBtn = gray->gameObject();
        ui->CloseBtn = ScreenTemplate::AddButton(panel, "CloseBtn", {370, 320}, {90, 90});
        ScreenTemplate::SetSprite(ui->CloseBtn->gameObject()->GetComponent<Engine::Image>(), "ui/button_close");
        return t.root;
    });
}
