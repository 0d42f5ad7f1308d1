// PKRankScrollMask: showing the cover and fitting it to the list's viewport.
#include "league/PKRankScrollMask.h"

#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"

void PKRankScrollMask::Show(bool show) { gameObject()->SetActive(show); }

void PKRankScrollMask::OnEnable() {
    if (!viewPort || !selfRect) return;
    selfRect->setAnchorMin(viewPort->anchorMin());
    selfRect->setAnchorMax(viewPort->anchorMax());
}

void PKRankScrollMask::RemapReferences(const Engine::CloneMap& map) {
    viewPort = map.Map(viewPort.get());
    selfRect = map.Map(selfRect.get());
}
