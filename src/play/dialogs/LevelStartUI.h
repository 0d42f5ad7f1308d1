// The level-start dialog: level number, the add-time and storm toggles, play, close and the league button.
#pragma once
#include "play/ctrl/LevelDialogs.h"
#include <functional>
#include <string>
#include <vector>

#include "engine/Task.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "play/dialogs/DifficultDynamicUI.h"
#include "play/dialogs/LevelSelectItem.h"

class LevelStartUI : public DifficultDynamicUI, public ILevelStartDialog {
public:
    void SetWays(std::function<void()> start, std::function<void()> close) override {
        startGame = std::move(start);
        closeAction = std::move(close);
    }
    LevelSelectItem* timeItem = nullptr;
    LevelSelectItem* lightningItem = nullptr;
    Engine::Button* okBtn = nullptr;
    Engine::Button* closeBtn = nullptr;
    Engine::Button* rankBtn = nullptr;
    /// Filled by the opener; starts the level. Cleared when called.
    std::function<void()> startGame;
    /// Filled by the opener (may stay empty). Cleared when called.
    std::function<void()> closeAction;
    /// Second tap gate, closed while the dialog prepares.
    bool guideCanClick = false;
    std::vector<Engine::Text*> levelTextArr;
    /// The league badge; may be absent.
    Engine::GameObject* rankWidget = nullptr;
    bool checkOpenRank = false;

    void Init(BaseEventParams* data) override;
    void RegisterEventMessage() override;
    void UnRegisterEventMessage() override;

    void setCanClick(bool v);
    bool checkUnlockShowRank() const;
    void initRankBtn();
    void checkOpenRankPageUI();
    void OnStatusChange(BaseEventParams* payload);
    void onOkBtnClick();
    void onCloseBtnClick();
    Engine::Task<void> onRankBtnClick();

    /// The control the tutorial names on an open dialog: "AddTime", "Storm" or "Play"; null for
    /// any other name or when `dialog` is no level-start dialog.
    static Engine::GameObject* GuideControl(Orvane::UI::BaseUI* dialog, const std::string& name);

    /// Opens the dialog for the player's next level: the streak variant once the streak is unlocked.
    static LevelStartUI* OpenForNextLevel();

    static void RegisterTemplate();

protected:
    void Awake() override;
    void OnEnable() override;
    /// The body of Init; its first steps run before Init returns.
    Engine::Task<void> InitFlow();
    /// Builds the shared dialog tree on `root` for `ui`.
    static void BuildTree(Engine::GameObject* root, LevelStartUI* ui);
    /// A level-start tutorial step is due at this opening.
    static bool LevelStartGuideDue();

private:
    /// Counts the openings, so that a wait of an earlier one ends without effect.
    int initRun_ = 0;
};
