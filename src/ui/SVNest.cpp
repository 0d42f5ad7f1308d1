// SVNest: hands drags of the other direction from an inner scroll view to the outer one.
#include "ui/SVNest.h"

#include <cmath>

namespace Orvane::UI {

// Decides at the start of each drag which of two nested scroll views follows it. Awake takes the
// inner view's axis, and OnBeginDrag compares the drag with it. On a mismatch the outer view gets
// the whole sequence of begin, drag and end, while the inner axis is off until OnEndDrag.
void SVNest::RemapReferences(const Engine::CloneMap& map) {
    sv = map.Map(sv.get());
    parentSv = map.Map(parentSv.get());
}

void SVNest::Awake() {
    if (!sv) sv = gameObject()->GetComponent<Engine::ScrollRect>();
    m_Direction = sv && sv->horizontal ? Direction::Horizontal : Direction::Vertical;
    // Equal directions mean nothing is handed over before the first drag.
    m_BeginDragDirection = m_Direction;
}

void SVNest::SetOwnAxis(bool on) {
    Engine::ScrollRect* inner = sv.get();
    if (!inner) return;
    if (m_Direction == Direction::Vertical)
        inner->vertical = on;
    else
        inner->horizontal = on;
}

void SVNest::OnBeginDrag(Engine::PointerEventData& e) {
    if (!parentSv) return;
    // Signs do not matter and a tie counts as vertical: (-8, 5) is horizontal, (5, 5) vertical.
    m_BeginDragDirection = std::fabs(e.delta.x) > std::fabs(e.delta.y) ? Direction::Horizontal : Direction::Vertical;
    if (m_BeginDragDirection != m_Direction) {
        parentSv->OnBeginDrag(e);
        SetOwnAxis(false);
    }
}

void SVNest::OnDrag(Engine::PointerEventData& e) {
    if (HandedOver()) parentSv->OnDrag(e);
}

void SVNest::OnScroll(Engine::PointerEventData& e) {
    if (HandedOver()) parentSv->OnScroll(e);
}

void SVNest::OnEndDrag(Engine::PointerEventData& e) {
    SetOwnAxis(true);
    if (HandedOver()) parentSv->OnEndDrag(e);
}

} // namespace Orvane::UI
