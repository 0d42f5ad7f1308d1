// The screen templates of the versus-match screens; placeholders for those not built yet.
#include "versus/VersusScreens.h"

#include "ui/ScreenTemplate.h"
#include "ui/UIName.h"
#include "versus/PKGameResultUI.h"
#include "versus/PKGameUI.h"
#include "versus/PKGroundView.h"

void VersusScreens::Register() {
    PKGameUI::RegisterTemplate();
    PKGroundView::RegisterTemplate();
    PKGameResultUI::RegisterTemplate();
    for (auto name : {
        UIName::PKQuitMsgBoxUI,
        UIName::PKFailedMsgBoxUI,
        UIName::PKDisconnectedMsgBoxUI,
    })
        ScreenTemplate::RegisterPlaceholder(name);
}
