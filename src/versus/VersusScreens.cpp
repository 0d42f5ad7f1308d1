// The screen templates of the versus-match screens.
#include "versus/VersusScreens.h"

#include "ui/ScreenTemplate.h"
#include "ui/UIName.h"
#include "versus/PKDisconnectedMsgBoxUI.h"
#include "versus/PKFailedMsgBoxUI.h"
#include "versus/PKGameResultUI.h"
#include "versus/PKGameUI.h"
#include "versus/PKGroundView.h"
#include "versus/PKQuitMsgBoxUI.h"

// Passes on to the RegisterTemplate of each versus screen and message box; a new one has to be
// added here for this call to register it.
void VersusScreens::Register() {
    PKGameUI::RegisterTemplate();
    PKGroundView::RegisterTemplate();
    PKGameResultUI::RegisterTemplate();
    PKQuitMsgBoxUI::RegisterTemplate();
    PKFailedMsgBoxUI::RegisterTemplate();
    PKDisconnectedMsgBoxUI::RegisterTemplate();
}
