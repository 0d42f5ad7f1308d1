// The comparison screen: this device's progress beside the account's cloud progress.
#pragma once
#include <functional>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Task.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "ui/BaseUI.h"

// Declares the comparison screen and the references its template builder fills in. Init refreshes
// the texts and nodes through initView, and initSaveView or initLoadView selects the button on
// offer. An optional closeAction is run by closeUI before the screen starts to close.
class CloudDataSelectUI : public Orvane::UI::BaseUI {
public:
    Engine::Ref<Engine::Text> cloudTimeText, cloudLvText, cloudCoinText;
    Engine::Ref<Engine::GameObject> cloudDataNode, cloudNoDataNode;
    Engine::Ref<Engine::Text> localTimeText, localLvText, localCoinText;
    Engine::Ref<Engine::Transform> arrow;
    Engine::Ref<Engine::Button> saveBtn, loadBtn, closeBtn;
    std::function<void()> closeAction;

    void Init(BaseEventParams* data) override;
    void initSaveView();
    void initLoadView();
    void closeUI();
    static void RegisterTemplate();

protected:
    void Awake() override;

private:
    void initView();
    Engine::Task<void> onSaveBtnClick();
    void onLoadBtnClick();
};
