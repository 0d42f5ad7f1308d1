// The screen templates of the versus-event and league screens.
#include "league/LeagueScreens.h"

#include "league/PKActivityUI.h"
#include "league/PKOpenBoxUI.h"
#include "league/PKRankUI.h"
#include "league/PKTryAgainMsgBoxUI.h"
#include "league/RankScreens.h"

// Calls RegisterTemplate on six league and versus screens, one after another; a new screen of this
// subsystem joins the list here to be registered with them.
void LeagueScreens::Register() {
    RankGameUI::RegisterTemplate();
    RankResultUI::RegisterTemplate();
    PKRankUI::RegisterTemplate();
    PKActivityUI::RegisterTemplate();
    PKOpenBoxUI::RegisterTemplate();
    PKTryAgainMsgBoxUI::RegisterTemplate();
}
