// A board's touch surface: the screen element showing the toy camera's picture passes the presses,
// moves and releases the event system routes to it on to the board, in the picture's pixels.
#pragma once
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ui/EventHandlers.h"

/// The pointer's pixel in the toy camera's picture: through the picture's rectangle when `surface`
/// shows it, else the screen pixel itself.
Engine::PointerEventData PointerInPicture(const Engine::Component* surface, const Engine::PointerEventData& e);

/// `Board` takes OnPointerDown, OnPointerUp and OnPointerMove; each board instantiates this once, in
/// its touch surface's source file.
template <class Board>
class BoardTouchArea : public Engine::Component,
                       public Engine::IPointerDownHandler,
                       public Engine::IPointerUpHandler,
                       public Engine::IInitializePotentialDragHandler,
                       public Engine::IDragHandler {
public:
    Engine::Ref<Board> board;

    void OnPointerDown(Engine::PointerEventData& e) override;
    void OnPointerUp(Engine::PointerEventData& e) override;
    /// Every move while pressed counts: sliding from toy to toy needs no drag threshold.
    void OnInitializePotentialDrag(Engine::PointerEventData& e) override;
    void OnDrag(Engine::PointerEventData& e) override;
};

template <class Board>
void BoardTouchArea<Board>::OnPointerDown(Engine::PointerEventData& e) {
    if (Board* g = board.get()) g->OnPointerDown(PointerInPicture(this, e));
}

template <class Board>
void BoardTouchArea<Board>::OnPointerUp(Engine::PointerEventData& e) {
    if (Board* g = board.get()) g->OnPointerUp(PointerInPicture(this, e));
}

template <class Board>
void BoardTouchArea<Board>::OnInitializePotentialDrag(Engine::PointerEventData& e) {
    e.useDragThreshold = false;
}

template <class Board>
void BoardTouchArea<Board>::OnDrag(Engine::PointerEventData& e) {
    if (Board* g = board.get()) g->OnPointerMove(PointerInPicture(this, e));
}
