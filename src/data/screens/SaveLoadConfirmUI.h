// The confirmation dialog of a save or a load, with level and coin marks against the other copy.
#pragma once
#include <functional>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Task.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "ui/BaseUI.h"

// Declares the dialog that confirms a save or a load. The template builder fills its references,
// Awake attaches the buttons, and initSaveView or initLoadView then sets the contents together
// with isSave. That flag decides what the OK handler does, so one of the two has to be called
// before the player can confirm.
class SaveLoadConfirmUI : public Orvane::UI::BaseUI {
public:
    Engine::Ref<Engine::Image> panelBg;
    Engine::Ref<Engine::Text> contentText, lvText;
    Engine::Ref<Engine::GameObject> redArrow, greenArrow;
    Engine::Ref<Engine::Text> coinText;
    Engine::Ref<Engine::GameObject> coinRedArrow, coinGreenArrow;
    Engine::Ref<Engine::Text> timeText, okBtnText;
    Engine::Ref<Engine::Button> okBtn, cancelBtn, closeBtn;
    std::function<void()> okAction;
    std::function<void()> closeAction;
    bool isSave = false;

    void Init(BaseEventParams* data) override;
    void initSaveView();
    void initLoadView();
    void closeUI();
    static void RegisterTemplate();

protected:
    void Awake() override;

private:
    void SetMarks(bool hasCloud, int keptLv, int otherLv, int keptCoins, int otherCoins);
    Engine::Task<void> onOkBtnClick();
};
