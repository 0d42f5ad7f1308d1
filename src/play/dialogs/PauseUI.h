// The pause dialog: resume, leave the level through the quit confirmation, music and sound switches.
#pragma once
#include "play/ctrl/LevelDialogs.h"
#include <functional>

#include "data/screens/SettingSwitchItem.h"
#include "engine/Task.h"
#include "engine/ui/Selectable.h"
#include "ui/BaseUI.h"

class PauseUI : public Orvane::UI::BaseUI, public ILevelPauseDialog {
public:
    void SetResume(std::function<void()> resume) override { resumeGame = std::move(resume); }
    Engine::Button* homeBtn = nullptr;
    Engine::Button* playBtn = nullptr;
    /// Filled by the opener: resumes the level; stays set.
    std::function<void()> resumeGame;
    SettingSwitchItem* soundOff = nullptr;
    SettingSwitchItem* musicOff = nullptr;

    void initView();
    void refreshSound();
    void refreshMusic();
    void addListeners();
    void setMusicOff(bool on);
    void setSoundOff(bool on);
    void onPlayBtnClick();
    Engine::Task<void> onHomeBtnClick();
    /// Leaves the level after the quit interstitial; what the quit dialog's quit button runs.
    static Engine::Task<void> QuitLevel();

    static void RegisterTemplate();

protected:
    void OnEnable() override;
    void OnDisable() override;
};
