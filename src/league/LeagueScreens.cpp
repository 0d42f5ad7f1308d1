// The screen templates of the versus-event and league screens; placeholders until built.
#include "league/LeagueScreens.h"

#include "ui/ScreenTemplate.h"
#include "ui/UIName.h"

void LeagueScreens::Register() {
    for (auto name : {
        UIName::PKActivityUI,
        UIName::PKRankUI,
        UIName::PKOpenBoxUI,
        UIName::PKTryAgainMsgBoxUI,
        UIName::RankGameUI,
        UIName::RankResultUI,
    })
        ScreenTemplate::RegisterPlaceholder(name);
}
