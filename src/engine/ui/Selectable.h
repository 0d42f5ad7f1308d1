// Selectables: UI elements a pointer can press (buttons, toggles, sliders, input fields), gated by
// their own interactable flag and by the canvas groups above them.
#pragma once
#include "engine/Event.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Graphic.h"

namespace Engine {

class Selectable : public UIBehaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
public:
    Selectable() = default;
    Selectable(const Selectable& o) : UIBehaviour(o), interactable_(o.interactable_), targetGraphic_(o.targetGraphic_) {}

    bool interactable() const { return interactable_; }
    void setInteractable(bool on) { interactable_ = on; }
    /// Interactable itself and allowed by every canvas group above it.
    bool IsInteractable() const;
    Graphic* targetGraphic() const { return targetGraphic_.get(); }
    void setTargetGraphic(Graphic* g) { targetGraphic_ = g; }
    /// Held down by a pointer that is still over it.
    bool IsPressed() const { return IsActive() && pointerDown_ && pointerInside_; }

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnPointerEnter(PointerEventData& e) override;
    void OnPointerExit(PointerEventData& e) override;
    void OnSelect(BaseEventData& e) override;
    void OnDeselect(BaseEventData& e) override;

    void RemapReferences(const CloneMap& map) override { targetGraphic_ = map.Map(targetGraphic_.get()); }

protected:
    void OnDisable() override;
    bool selected_ = false;

private:
    bool interactable_ = true;
    Ref<Graphic> targetGraphic_;
    bool pointerDown_ = false;
    bool pointerInside_ = false;
};

class Button : public Cloneable<Button, Selectable>, public IPointerClickHandler {
public:
    Event<> onClick;
    /// A click by the left button on an active, interactable button runs the click listeners.
    void OnPointerClick(PointerEventData& e) override;

protected:
    void Press();
};

} // namespace Engine
