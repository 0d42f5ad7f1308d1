// The screen templates of in-level screens and level-flow dialogs; placeholders until built.
#include "play/PlayScreens.h"

#include "play/BuyItemUI.h"
#include "play/GameUI.h"
#include "play/GuideUI.h"
#include "play/LevelClearStarMultiUI.h"
#include "play/LevelClearUI.h"

#include "ui/ScreenTemplate.h"
#include "ui/UIName.h"

void PlayScreens::Register() {
    for (auto name : {
        UIName::PauseUI,
        UIName::LevelStartUI,
        UIName::LevelStartWithWinContinuityUI,
        UIName::LevelQuitUI,
        UIName::LevelFailUI,
        UIName::LastChanceUI,
        UIName::MoreStarUI,
        UIName::OutOfUI,
    })
        ScreenTemplate::RegisterPlaceholder(name);
    GameUI::RegisterTemplate();
    GuideUI::RegisterTemplate();
    LevelClearUI::RegisterTemplate();
    LevelClearStarMultiUI::RegisterTemplate();
    BuyItemUI::RegisterTemplate();
    BuyItemUI::WireHintItems();
    GameUI::WireController();
}
