// The season settlement dialog and its popup-queue adapter.
#pragma once
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Task.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Selectable.h"
#include "home/PopUpUI.h"
#include "ui/BaseUI.h"

/// One tap grants what the ended season still holds, presents it and leads into the next season.
class GoldenPassFinishUI : public Orvane::UI::BaseUI {
public:
    Engine::Ref<Engine::Button> okBtn;
    Engine::Ref<Engine::Button> closeBtn;
    Engine::Ref<Engine::CanvasGroup> root;
    /// The text for ticket holders, and the one without the ticket.
    Engine::Ref<Engine::GameObject> passDes;
    Engine::Ref<Engine::GameObject> noPassDes;
    /// Scale of the bank chest as it leaves its starting point.
    static constexpr float BankChestScale = 0.46f;

    void Init(BaseEventParams* data) override;
    void initView();
    /// Both buttons: the settlement. Grants and saves first; the presentations only show.
    Engine::Task<void> onBtnClick();

    static void RegisterTemplate();

protected:
    void Awake() override;
};

/// The settlement dialog in the popup queue: due while the ended season's rewards are not taken.
class GoldenPassResultPopUpUI : public PopUpUI {
public:
    GoldenPassResultPopUpUI() : PopUpUI(PopUpUIType::GoldenPassFinishUI) {}
    bool IsNeedToShow() override;
    void Show() override;
};
