// The screen templates of the level-data screens; placeholders until built.
#include "levels/LevelScreens.h"

#include "ui/ScreenTemplate.h"
#include "ui/UIName.h"

void LevelScreens::Register() {
    for (auto name : {
        UIName::WinContinuityInfoUI,
    })
        ScreenTemplate::RegisterPlaceholder(name);
}
