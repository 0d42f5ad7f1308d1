// The one-shot button: after its first tap it runs only its gray handler until it is reset.
#pragma once
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace Orvane::UI {

class YarvButton : public Engine::Cloneable<YarvButton, Engine::Button> {
public:
    /// Runs instead of the click once the one click is used up.
    Engine::Event<>& ButtonGrayHandler() { return grayHandler; }
    bool oneClick = true;
    Engine::Ref<Engine::Text> buttonTxt;

    void OnPointerClick(Engine::PointerEventData& e) override;
    /// The next tap is delivered again.
    void ResetButton() { isClick = false; }
    bool IsClicked() const { return isClick; }

private:
    Engine::Event<> grayHandler;
    bool isClick = false;
};

} // namespace Orvane::UI
