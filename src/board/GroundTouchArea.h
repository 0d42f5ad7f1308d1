// The board's touch surface: the screen element showing the toy camera's picture passes the presses,
// moves and releases the event system routes to it on to the board.
#pragma once
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ui/EventHandlers.h"

class GroundView;

class GroundTouchArea : public Engine::Component,
                        public Engine::IPointerDownHandler,
                        public Engine::IPointerUpHandler,
                        public Engine::IInitializePotentialDragHandler,
                        public Engine::IDragHandler {
public:
    Engine::Ref<GroundView> board;

    void OnPointerDown(Engine::PointerEventData& e) override;
    void OnPointerUp(Engine::PointerEventData& e) override;
    /// Every move while pressed counts: sliding from toy to toy needs no drag threshold.
    void OnInitializePotentialDrag(Engine::PointerEventData& e) override;
    void OnDrag(Engine::PointerEventData& e) override;
};
