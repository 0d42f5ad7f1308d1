// The press effect: scale and shift on press, restore on release, drag forwarding.
#include "ui/UIBtnEffect.h"

#include "core/util/AudioMng.h"
#include "engine/ui/ScrollRect.h"

// Shrinks and shifts the element while it is pressed, plays a click and passes drags on to
// dragTarget. OnPointerDown stores the resting position in pos and sets downDealed, and
// OnPointerUp uses both to undo the shift. Presses and releases are ignored while the button is
// refused, but drags are forwarded regardless.
void UIBtnEffect::Awake() {
    if (!btn) btn = GetComponent<Engine::Button>();
}

// Without a button nothing is refused, so the effect also works on a plain element.
bool UIBtnEffect::Refused() const { return btn && (!btn->enabled() || !btn->interactable()); }

void UIBtnEffect::OnPointerDown(Engine::PointerEventData&) {
    // A touch stops the list even when the button then refuses the press.
    if (dragTarget)
        if (auto* scroll = dragTarget->GetComponent<Engine::ScrollRect>()) scroll->StopMovement();
    if (Refused()) return;
    Engine::Transform* t = transform();
    pos = t->localPosition();
    Engine::Vector3 s = t->localScale();
    t->setLocalScale({scaleX, scaleY, s.z});
    t->setLocalPosition(pos + offset);
    downDealed = true;
    AudioMng::Instance().PlaySound("ui_click", 0.02f);
}

void UIBtnEffect::OnPointerUp(Engine::PointerEventData&) {
    if (Refused()) return;
    Engine::Transform* t = transform();
    t->setLocalScale({1, 1, 1});
    // Without an accepted press, pos holds its initial {1, 1, 1} or an old place, and restoring it
    // would move the element.
    if (downDealed) {
        t->setLocalPosition(pos);
        downDealed = false;
    }
}

void UIBtnEffect::OnBeginDrag(Engine::PointerEventData& e) {
    if (dragTarget)
        Engine::ExecuteEvents::Execute<Engine::IBeginDragHandler>(dragTarget.get(), e,
                                                                  &Engine::IBeginDragHandler::OnBeginDrag);
}

void UIBtnEffect::OnDrag(Engine::PointerEventData& e) {
    if (dragTarget) Engine::ExecuteEvents::Execute<Engine::IDragHandler>(dragTarget.get(), e, &Engine::IDragHandler::OnDrag);
}

void UIBtnEffect::OnEndDrag(Engine::PointerEventData& e) {
    if (dragTarget)
        Engine::ExecuteEvents::Execute<Engine::IEndDragHandler>(dragTarget.get(), e, &Engine::IEndDragHandler::OnEndDrag);
}

void UIBtnEffect::RemapReferences(const Engine::CloneMap& map) {
    btn = map.Map(btn.get());
    dragTarget = map.Map(dragTarget.get());
}
