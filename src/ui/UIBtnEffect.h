// The press effect of tappable elements: shrink, shift and click sound; drags go to the list below.
#pragma once
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Selectable.h"

class UIBtnEffect : public Engine::Cloneable<UIBtnEffect>,
                    public Engine::IPointerDownHandler,
                    public Engine::IPointerUpHandler,
                    public Engine::IBeginDragHandler,
                    public Engine::IDragHandler,
                    public Engine::IEndDragHandler {
public:
    float scaleX = 0.94f;
    float scaleY = 0.94f;
    /// Local position remembered at the press.
    Engine::Vector3 pos{1, 1, 1};
    /// Shift applied while pressed.
    Engine::Vector3 offset{0, 0, 0};
    bool downDealed = false;
    /// Taken from the same object at creation when empty.
    Engine::Ref<Engine::Button> btn;
    /// The scroll view that receives drags started on this element.
    Engine::Ref<Engine::GameObject> dragTarget;

    void OnPointerDown(Engine::PointerEventData& e) override;
    void OnPointerUp(Engine::PointerEventData& e) override;
    void OnBeginDrag(Engine::PointerEventData& e) override;
    void OnDrag(Engine::PointerEventData& e) override;
    void OnEndDrag(Engine::PointerEventData& e) override;

    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    void Awake() override;

private:
    bool Refused() const;
};
