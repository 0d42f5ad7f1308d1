/*
 * Records pointer and selection events as flags, which IsPressed combines with the active state. A
 * left press on an interactable element also makes its object the event system's selection, and
 * disabling gives that selection up. Button adds a click that is dropped unless it is active and
 * interactable.
 */
#include "engine/ui/Selectable.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"

namespace Engine {

bool Selectable::IsInteractable() const { return interactable_ && CanvasGroup::AllowsInteraction(gameObject()); }

void Selectable::OnPointerDown(PointerEventData& e) {
    if (e.button != InputButton::Left) return;
    if (IsInteractable()) EventSystem::SetSelectedGameObject(gameObject());
    pointerDown_ = true;
}

void Selectable::OnPointerUp(PointerEventData& e) {
    if (e.button != InputButton::Left) return;
    pointerDown_ = false;
}

void Selectable::OnPointerEnter(PointerEventData&) { pointerInside_ = true; }
void Selectable::OnPointerExit(PointerEventData&) { pointerInside_ = false; }
void Selectable::OnSelect(BaseEventData&) { selected_ = true; }
void Selectable::OnDeselect(BaseEventData&) { selected_ = false; }

// Clears the press and hover flags, so re-enabling doesn't bring back a press that ended
// meanwhile.
void Selectable::OnDisable() {
    pointerDown_ = false;
    pointerInside_ = false;
    if (EventSystem::currentSelectedGameObject() == gameObject()) EventSystem::SetSelectedGameObject(nullptr);
}

void Button::Press() {
    if (!IsActive() || !IsInteractable()) return;
    onClick.Invoke();
}

void Button::OnPointerClick(PointerEventData& e) {
    if (e.button != InputButton::Left) return;
    Press();
}

} // namespace Engine
