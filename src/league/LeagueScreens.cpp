// The screen templates of the versus-event and league screens; the versus ones are placeholders until built.
#include "league/LeagueScreens.h"

#include "league/PKActivityUI.h"
#include "league/PKOpenBoxUI.h"
#include "league/PKRankUI.h"
#include "league/RankScreens.h"
#include "ui/ScreenTemplate.h"
#include "ui/UIName.h"

void LeagueScreens::Register() {
    for (auto name : {
        UIName::PKTryAgainMsgBoxUI,
    })
        ScreenTemplate::RegisterPlaceholder(name);
    RankGameUI::RegisterTemplate();
    RankResultUI::RegisterTemplate();
    PKRankUI::RegisterTemplate();
    PKActivityUI::RegisterTemplate();
    PKOpenBoxUI::RegisterTemplate();
}
