// The screen templates of in-level screens and level-flow dialogs; placeholders until built.
#include "play/PlayScreens.h"

#include "play/BuyItemUI.h"
#include "play/GameUI.h"

#include "ui/ScreenTemplate.h"
#include "ui/UIName.h"

void PlayScreens::Register() {
    for (auto name : {
        UIName::GuideUI,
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
    })
        ScreenTemplate::RegisterPlaceholder(name);
    GameUI::RegisterTemplate();
    BuyItemUI::RegisterTemplate();
    BuyItemUI::WireHintItems();
    GameUI::WireController();
}
