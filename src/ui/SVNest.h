// A scroll view inside another one: drags mostly across its own axis go to the outer view.
#pragma once
#include "engine/ui/EventHandlers.h"
#include "engine/ui/ScrollRect.h"

namespace Orvane::UI {

class SVNest : public Engine::Cloneable<SVNest, Engine::UIBehaviour>,
               public Engine::IBeginDragHandler,
               public Engine::IDragHandler,
               public Engine::IEndDragHandler,
               public Engine::IScrollHandler {
public:
    enum class Direction { Horizontal = 0, Vertical = 1 };

    /// The inner scroll view.
    Engine::Ref<Engine::ScrollRect> sv;
    /// The outer one (none: the inner view keeps every drag).
    Engine::Ref<Engine::ScrollRect> parentSv;
    Direction m_Direction = Direction::Horizontal;
    Direction m_BeginDragDirection = Direction::Horizontal;

    void OnBeginDrag(Engine::PointerEventData& e) override;
    void OnDrag(Engine::PointerEventData& e) override;
    void OnEndDrag(Engine::PointerEventData& e) override;
    void OnScroll(Engine::PointerEventData& e) override;

    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    void Awake() override;

private:
    bool HandedOver() const { return parentSv && m_BeginDragDirection != m_Direction; }
    void SetOwnAxis(bool on);
};

} // namespace Orvane::UI
