// The screen templates of in-level screens and level-flow dialogs; placeholders until built.
#include "play/PlayScreens.h"

#include "play/dialogs/BuyItemUI.h"
#include "play/screen/GameUI.h"
#include "play/guide/GuideUI.h"
#include "play/dialogs/LevelClearStarMultiUI.h"
#include "play/dialogs/LevelClearUI.h"
#include "play/dialogs/LevelFailUI.h"
#include "play/dialogs/LevelQuitUI.h"
#include "play/dialogs/LevelStartUI.h"
#include "play/dialogs/LevelStartWithWinContinuityUI.h"
#include "play/dialogs/OutOfUI.h"
#include "play/dialogs/PauseUI.h"

#include "ui/ScreenTemplate.h"
#include "ui/UIName.h"

// Registers the templates of the in-level screens and dialogs, which has to happen before one of
// them is opened by name. Screens with a layout of their own register it through their class; the
// rest get a generic placeholder under their name.
void PlayScreens::Register() {
    // A screen that gains its own RegisterTemplate should leave this list, or its name is
    // registered twice.
    for (auto name : {
        UIName::LastChanceUI,
        UIName::MoreStarUI,
    })
        ScreenTemplate::RegisterPlaceholder(name);
    GameUI::RegisterTemplate();
    GuideUI::RegisterTemplate();
    LevelClearUI::RegisterTemplate();
    LevelClearStarMultiUI::RegisterTemplate();
    LevelStartUI::RegisterTemplate();
    LevelStartWithWinContinuityUI::RegisterTemplate();
    OutOfUI::RegisterTemplate();
    LevelFailUI::RegisterTemplate();
    PauseUI::RegisterTemplate();
    LevelQuitUI::RegisterTemplate();
    BuyItemUI::RegisterTemplate();
}
