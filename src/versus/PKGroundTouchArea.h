// The duel board's touch surface: the screen element showing the toy camera's picture passes the
// presses, moves and releases on to the duel board.
#pragma once
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ui/EventHandlers.h"

class PKGroundView;

class PKGroundTouchArea : public Engine::Component,
                          public Engine::IPointerDownHandler,
                          public Engine::IPointerUpHandler,
                          public Engine::IInitializePotentialDragHandler,
                          public Engine::IDragHandler {
public:
    Engine::Ref<PKGroundView> board;

    void OnPointerDown(Engine::PointerEventData& e) override;
    void OnPointerUp(Engine::PointerEventData& e) override;
    void OnInitializePotentialDrag(Engine::PointerEventData& e) override;
    void OnDrag(Engine::PointerEventData& e) override;
};
