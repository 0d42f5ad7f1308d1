// The level-chest info dialog: the level to complete before the chest opens.
#pragma once
#include <string>

#include "engine/Object.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "ui/BaseUI.h"
#include "ui/UIOpenEventParams.h"

class LevelChestOpenParams : public UIOpenEventParams {
public:
    explicit LevelChestOpenParams(int level) : UIOpenEventParams("LevelChestUI"), targetLevel(level) {}
    int targetLevel = 0;
};

class LevelChestUI : public Orvane::UI::BaseUI {
public:
    static inline const std::string descStr = "Complete <color=#fdd444><b>Level {0}</b></color> to open!";
    Engine::Ref<Engine::Button> continueBtn;
    Engine::Ref<Engine::Button> closeBtn;
    Engine::Ref<Engine::Text> desc;

    /// With LevelChestOpenParams the text names the target level; other parameters keep the text.
    void Init(BaseEventParams* data) override;
    static void RegisterTemplate();
};
