// The short self-closing text toast opened by UIHelp::ShowTip.
#pragma once
#include <memory>

#include "core/tween/Tweener.h"
#include "engine/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "ui/BaseUI.h"

class TipUI : public Orvane::UI::BaseUI {
public:
    Engine::Ref<Engine::Text> ShowMsgText;
    /// Its opacity fades.
    Engine::Ref<Engine::CanvasGroup> ShowPanel;
    float showTime = 2;
    std::shared_ptr<Tweening::Tweener> tween;

    void Init(BaseEventParams* data) override;

    /// Registers the template "UI/TipUI".
    static void RegisterTemplate();

protected:
    void OnDestroy() override;
};
