/*
 * Moves root canvases into place before layouts rebuild.
 */
#include "engine/ui/CanvasUpdate.h"

#include <vector>

#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutRebuilder.h"

namespace Engine {

void CanvasUpdate::Perform() {
    // A copy keeps the loop valid if placing a canvas changes the enabled list.
    std::vector<Ref<Canvas>> canvases(Canvas::Enabled().begin(), Canvas::Enabled().end());
    for (auto& c : canvases)
        if (Canvas* canvas = c.get(); canvas && canvas->isRootCanvas()) canvas->UpdatePlacement();
    LayoutRebuilder::RebuildDirty();
}

void CanvasUpdate::Reset() { LayoutRebuilder::Reset(); }

} // namespace Engine
