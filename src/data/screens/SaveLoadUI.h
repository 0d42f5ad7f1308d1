// The save/load hub: save, load, sign out, and the signed-in provider's mark.
#pragma once
#include <functional>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Task.h"
#include "engine/ui/Selectable.h"
#include "ui/BaseUI.h"

// Declares the hub for saving, loading and signing out. Its references are filled by the template
// builder, and Init chooses the provider mark. The two optional callbacks are separate: signing
// out runs signOutAction only, while closeUI runs closeAction.
class SaveLoadUI : public Orvane::UI::BaseUI {
public:
    Engine::Ref<Engine::Button> saveBtn;
    Engine::Ref<Engine::Button> loadBtn;
    Engine::Ref<Engine::Button> signOutBtn;
    Engine::Ref<Engine::Button> closeBtn;
    Engine::Ref<Engine::GameObject> appleNode;
    Engine::Ref<Engine::GameObject> facebookNode;
    std::function<void()> signOutAction;
    std::function<void()> closeAction;

    void Init(BaseEventParams* data) override;
    void closeUI();
    static void RegisterTemplate();

protected:
    void Awake() override;

private:
    Engine::Task<void> openSelect(bool isSave);
    void onSignOutBtnClick();
};
