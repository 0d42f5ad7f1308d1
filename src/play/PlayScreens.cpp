// The screen templates of in-level screens and level-flow dialogs; placeholders until built.
#include "play/PlayScreens.h"

#include "play/GameUI.h"
#include "play/GuideUI.h"

#include "ui/ScreenTemplate.h"
#include "ui/UIName.h"

void PlayScreens::Register() {
    for (auto name : {
        UIName::PauseUI,
        UIName::LevelStartUI,
        UIName::LevelStartWithWinContinuityUI,
        UIName::LevelQuitUI,
        UIName::LevelFailUI,
        UIName::LevelClearUI,
        UIName::LevelClearStarMultiUI,
        UIName::LastChanceUI,
        UIName::MoreStarUI,
        UIName::OutOfUI,
        UIName::BuyItemUI,
    })
        ScreenTemplate::RegisterPlaceholder(name);
    GameUI::RegisterTemplate();
    GuideUI::RegisterTemplate();
    GameUI::WireController();
}
