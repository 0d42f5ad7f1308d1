// The quit confirmation: what leaving loses, keep playing or quit.
#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/Sprite.h"
#include "engine/Task.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "play/dialogs/DifficultDynamicUI.h"

class LastChanceItemWidget;

class LevelQuitUI : public DifficultDynamicUI {
public:
    Engine::Button* okBtn = nullptr;
    Engine::Button* closeBtn = nullptr;
    Engine::Button* quitBtn = nullptr;
    std::vector<Engine::Text*> titleTextArr;
    std::vector<std::shared_ptr<Engine::Sprite>> crownSprites;
    ::LastChanceItemWidget* LastChanceItemWidget = nullptr;
    /// Filled by the opener: quits the level.
    std::function<void()> quitGame;
    /// Filled by the opener: resumes the level.
    std::function<void()> closeAction;

    void Init(BaseEventParams* data) override;
    void addListeners();
    void onOkBtnClick();
    Engine::Task<void> onCloseBtnClick();
    void onQuitBtnClick();

    static void RegisterTemplate();
};
