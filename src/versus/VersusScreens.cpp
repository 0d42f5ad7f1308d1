// The screen templates of the versus-match screens; placeholders until built.
#include "versus/VersusScreens.h"

#include "ui/ScreenTemplate.h"
#include "ui/UIName.h"

void VersusScreens::Register() {
    for (auto name : {
        UIName::PKGameUI,
        UIName::PKGameResultUI,
        UIName::PKQuitMsgBoxUI,
        UIName::PKFailedMsgBoxUI,
        UIName::PKDisconnectedMsgBoxUI,
    })
        ScreenTemplate::RegisterPlaceholder(name);
}
