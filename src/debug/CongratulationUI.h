// A short praise overlay: a word and a background chosen by a count, its sound and its opening
// animation, after which it closes itself. Debug builds only.
#pragma once
#ifndef NDEBUG
#include "engine/Object.h"
#include "engine/Task.h"
#include "engine/ui/Image.h"
#include "ui/BaseUI.h"

class CongratulationUI : public Orvane::UI::BaseUI {
public:
    Engine::Ref<Engine::Image> Bg;
    Engine::Ref<Engine::Image> WordImage;
    /// Hidden on every show.
    Engine::Ref<Engine::Image> Startimage;
    /// Shows started and not yet finished.
    int sameTimeCount = 0;

    /// The screen below keeps running while this one shows.
    bool IsCallLowerPauseOrResume() override { return false; }
    /// `data` must be an open request; its Param is the count. Throws std::invalid_argument otherwise.
    void Init(BaseEventParams* data) override;
    /// Starts one show without waiting for it.
    void Init(int continueNum);

    /// Registers the template "UI/CongratulationUI".
    static void RegisterTemplate();

private:
    Engine::Task<void> Show(int continueNum);
};
#endif
