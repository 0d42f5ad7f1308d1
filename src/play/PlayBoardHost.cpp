// PlayBoardHost: the board asks the controller, the tutorial and the in-level screen.
#include "play/PlayBoardHost.h"

#include "play/ctrl/GameCtrl.h"
#include "play/guide/GuideLogic.h"
#include "play/screen/GameUI.h"
#include "shell/LogicMng.h"

namespace {
// Answers the board's questions by forwarding them to GameCtrl, the tutorial and the current
// GameUI, keeping no state of its own. The tutorial is looked up anew on each call and may be
// null, so the guide queries pick their own fallback answer.
GuideLogic* Guide() { return LogicMng::HasInstance() ? LogicMng::Instance().GuideLogic.get() : nullptr; }
} // namespace

PlayBoardHost::~PlayBoardHost() { BoardHost::Detach(this); }

bool PlayBoardHost::IsGaming() { return GameCtrl::Instance().isGaming; }

bool PlayBoardHost::IsGamingTouch() { return GameCtrl::Instance().isGamingTouch; }

void PlayBoardHost::SetGamingTouch(bool on) { GameCtrl::Instance().isGamingTouch = on; }

bool PlayBoardHost::IsGuiding(BoardGuide g) {
    auto* guide = Guide();
    // The cast maps by number, so BoardGuide and GuideType must keep equal values for the same
    // guide.
    return guide && guide->isGuidingByGuideType(static_cast<GuideType>(g));
}

bool PlayBoardHost::IsGuideFinished(BoardGuide g) {
    auto* guide = Guide();
    return !guide || guide->IsGuideFinished(static_cast<GuideType>(g));
}

bool PlayBoardHost::CanPickWithGuide(const Toy* toy) {
    auto* guide = Guide();
    return !guide || guide->IsCanPickToyWithGuide(toy);
}

void PlayBoardHost::ResetOutlineHint() {
    if (GameUI* ui = GameUI::Current()) ui->resetOutlineHint();
}
