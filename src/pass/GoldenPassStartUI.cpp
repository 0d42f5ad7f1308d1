// GoldenPassStartUI and its popup adapter.
#include "pass/GoldenPassStartUI.h"

#include "core/util/DisplayUtil.h"
#include "engine/Prefab.h"
#include "pass/GoldenPassLogic.h"
#include "shell/LogicMng.h"
#include "ui/ScreenTemplate.h"
#include "ui/UIHelp.h"
#include "ui/UIManager.h"
#include "ui/UIName.h"

namespace {

// May be null, so callers in this file test the result before using it.
GoldenPassLogic* Logic() { return LogicMng::Instance().GoldenPassLogic.get(); }

// With no UI manager this reports false, which also lets the wait in onBtnClick end instead of
// polling forever.
bool OnStack(std::string_view name) {
    auto* screens = Orvane::UI::UIManager::Instance.get();
    return screens && screens->GetUIByName(name) != nullptr;
}

} // namespace

void GoldenPassStartUI::Awake() {
    BaseUI::Awake();
    Engine::Ref<GoldenPassStartUI> self(this);
    // Both buttons share this handler, so the close button also leads to the progress screen. The
    // reference is tested on each click because the callback can outlive the component.
    auto click = [self] {
        if (self) self->onBtnClick().Forget();
    };
    UIHelp::SetOnClick(okBtn.get(), click);
    UIHelp::SetOnClick(closeBtn.get(), click);
}

void GoldenPassStartUI::OnDisable() {
    // Retires the running tick loop: it finds a different run number when it next wakes and exits.
    ++timerRun_;
    BaseUI::OnDisable();
}

void GoldenPassStartUI::Init(BaseEventParams* data) {
    BaseUI::Init(data);
    initView();
}

void GoldenPassStartUI::initView() {
    // Bumping the number before starting a loop keeps a repeated Init from leaving two running. If
    // the old loop holds 1 and the counter becomes 2, the old one stops at its next wake and only
    // the loop given 2 goes on.
    ++timerRun_;
    setCountdownText();
    tick(timerRun_).Forget();
}

Engine::Task<void> GoldenPassStartUI::tick(int run) {
    Engine::Ref<GoldenPassStartUI> self(this);
    for (;;) {
        co_await Engine::WaitForSeconds(1);
        // The screen may be destroyed or restarted during the wait, so self is tested first,
        // before any member is read.
        if (!self || self->timerRun_ != run) co_return;
        setCountdownText();
    }
}

// None hides the node and leaves the text as it was; a status other than Result or Go also keeps
// the previous text.
void GoldenPassStartUI::setCountdownText() {
    GoldenPassLogic* logic = Logic();
    if (!logic) return;
    const GActivityStatus status = logic->activity->status;
    if (timeNode) timeNode->SetActive(status != GActivityStatus::None);
    if (!timeText) return;
    if (status == GActivityStatus::Result)
        timeText->setText("Finished");
    else if (status == GActivityStatus::Go)
        timeText->setText(DisplayUtil::GetSecondsToSting(logic->getActivityLeftTime()));
}

Engine::Task<void> GoldenPassStartUI::onBtnClick() {
    if (!canClick) co_return;
    // Cleared before the first suspension, so a second press of either button during the wait
    // returns at the check above.
    canClick = false;
    Engine::Ref<GoldenPassStartUI> self(this);
    UIHelp::Open(UIName::GoldenPassProgressUI);
    // Stays beneath the progress screen and closes with it.
    auto gone = [] { return !OnStack(UIName::GoldenPassProgressUI); };
    co_await Engine::WaitUntil(gone);
    // The wait can outlast this screen, hence the test before closing.
    if (self) co_await self->Close();
}

void GoldenPassStartUI::RegisterTemplate() {
    Engine::Templates::Register("UI/" + std::string(UIName::GoldenPassStartUI), [] {
        ScreenTemplate t(UIName::GoldenPassStartUI);
        auto* ui = t.root->AddComponent<GoldenPassStartUI>();
        ui->hasBlock = true;
        ui->isDarkBlock = true;
        Engine::GameObject* panel = t.Panel("Panel", 860, 900);
        ScreenTemplate::AddText(panel, "Title", "Golden Pass", {0, 360}, {760, 100});
        ScreenTemplate::AddText(panel, "Desc", "A new season has begun! Collect the weekly toy in levels to earn rewards.",
                                {0, 120}, {760, 240});
        ui->timeNode = ScreenTemplate::AddObject(panel, "TimeNode", {0, -80}, {400, 60});
        ui->timeText = ScreenTemplate::AddText(ui->timeNode.get(), "TimeText", "", {0, 0}, {400, 60});
        ui->okBtn = ScreenTemplate::AddButton(panel, "OkBtn", {0, -300}, {360, 140});
        ScreenTemplate::AddText(ui->okBtn->gameObject(), "Label", "Go", {0, 0}, {360, 140});
        ui->closeBtn = ScreenTemplate::AddButton(panel, "CloseBtn", {380, 400}, {90, 90});
        ScreenTemplate::AddText(ui->closeBtn->gameObject(), "Label", "X", {0, 0}, {90, 90});
        return t.root;
    });
}

bool GoldenPassStartPopUpUI::IsNeedToShow() {
    GoldenPassLogic* logic = Logic();
    return logic && logic->IsNeedToShow();
}

void GoldenPassStartPopUpUI::Show() {
    if (GoldenPassLogic* logic = Logic()) logic->Show();
}
