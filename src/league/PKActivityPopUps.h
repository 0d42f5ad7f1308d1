// The popup queue's versus entries: the lobby once per run while a season runs, the leaderboard
// when a finished season's reward waits.
#pragma once
#include "home/PopUpUI.h"

class PKActivityStartPopUpUI : public PopUpUI {
public:
    PKActivityStartPopUpUI() : PopUpUI(PopUpUIType::PKActivityStartUI) {}
    std::string GetUIName() override { return "PKActivityUI"; }
    bool IsNeedToShow() override;
    void Show() override;
};

class PKActivityResultPopUpUI : public PopUpUI {
public:
    PKActivityResultPopUpUI() : PopUpUI(PopUpUIType::PKActivityFinishUI) {}
    std::string GetUIName() override { return "PKRankUI"; }
    bool IsNeedToShow() override;
    void Show() override;
};
