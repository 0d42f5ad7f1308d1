// PKActivityStartPopUpUI and PKActivityResultPopUpUI: forward to the versus event.
#include "league/PKActivityPopUps.h"

#include "league/PKActivityLogic.h"
#include "shell/LogicMng.h"

namespace {

// Null while LogicMng has no instance or holds no versus event. The methods below test for that,
// so a query then answers false and Show does nothing; testing HasInstance first avoids calling
// Instance before the manager exists.
PKActivityLogic* Logic() { return LogicMng::HasInstance() ? LogicMng::Instance().PKActivityLogic.get() : nullptr; }

} // namespace

bool PKActivityStartPopUpUI::IsNeedToShow() {
    PKActivityLogic* logic = Logic();
    return logic && logic->IsNeedToShow();
}

void PKActivityStartPopUpUI::Show() {
    if (PKActivityLogic* logic = Logic()) logic->Show();
}

bool PKActivityResultPopUpUI::IsNeedToShow() {
    PKActivityLogic* logic = Logic();
    return logic && logic->IsNeedResultToShow();
}

void PKActivityResultPopUpUI::Show() {
    if (PKActivityLogic* logic = Logic()) logic->ShowResult();
}
