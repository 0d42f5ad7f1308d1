// The screen templates of in-level screens and level-flow dialogs; placeholders until built.
#include "play/PlayScreens.h"

#include "play/BuyItemUI.h"
#include "play/GameUI.h"
#include "play/GuideUI.h"
#include "play/LevelClearStarMultiUI.h"
#include "play/LevelClearUI.h"
#include "play/LevelFailUI.h"
#include "play/LevelQuitUI.h"
#include "play/LevelStartUI.h"
#include "play/LevelStartWithWinContinuityUI.h"
#include "play/OutOfUI.h"
#include "play/PauseUI.h"

#include "ui/ScreenTemplate.h"
#include "ui/UIName.h"

void PlayScreens::Register() {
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
    BuyItemUI::WireHintItems();
    GameUI::WireController();
}
