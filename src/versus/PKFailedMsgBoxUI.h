// The box after giving up while the opponent still plays: keep watching or exit.
#pragma once
#include <functional>

#include "engine/ui/Selectable.h"
#include "ui/BaseUI.h"

class PKFailedMsgBoxUI : public Orvane::UI::BaseUI {
public:
    Engine::Button* keepWatchingBtn = nullptr;
    Engine::Button* closeBtn = nullptr;
    Engine::Button* exitBtn = nullptr;
    /// Filled by the opener after opening.
    std::function<void()> keepWatchAction, exitAction;

    void Init(BaseEventParams* data) override;
    void OnKeepWatching();
    void OnExit();

    static void RegisterTemplate();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    /// Runs `action` (when set) once per opening and closes the box.
    void Finish(std::function<void()>& action);
};
