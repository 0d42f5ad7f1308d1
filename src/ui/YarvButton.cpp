// The one-shot button's tap.
#include "ui/YarvButton.h"

namespace Orvane::UI {

void YarvButton::OnPointerClick(Engine::PointerEventData& e) {
    if (oneClick && isClick) {
        grayHandler.Invoke();
        return;
    }
    // The click is used up even when the button below refuses it (not interactable).
    if (oneClick) isClick = true;
    Engine::Button::OnPointerClick(e);
}

} // namespace Orvane::UI
