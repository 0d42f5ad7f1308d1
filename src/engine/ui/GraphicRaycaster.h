// Raycasters: find what a pointer position hits. The graphic raycaster tests the graphics of its canvas.
#pragma once
#include <climits>
#include <vector>

#include "engine/ui/Canvas.h"
#include "engine/ui/PointerEventData.h"

namespace Engine {

class BaseRaycaster : public UIBehaviour {
public:
    BaseRaycaster() = default;
    BaseRaycaster(const BaseRaycaster&) = default;
    ~BaseRaycaster() override;

    /// Appends the hits at the event's position, nearest on top first.
    virtual void Raycast(const PointerEventData& data, std::vector<RaycastResult>& results) = 0;
    virtual Camera* eventCamera() const { return nullptr; }
    /// Between raycasters: higher first (the canvas order of an overlay canvas).
    virtual int sortOrderPriority() const { return INT_MIN; }
    virtual int renderOrderPriority() const { return INT_MIN; }
    /// The raycaster of the root canvas above, for depth comparisons across nested canvases.
    virtual const BaseRaycaster* rootRaycaster() const { return this; }

    /// The enabled raycasters.
    static const std::vector<BaseRaycaster*>& All();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

/// Hits the graphics of its canvas. Graphics are numbered in drawing order over the whole root canvas,
/// so hits of nested canvases compare correctly with those of the root.
class GraphicRaycaster : public Cloneable<GraphicRaycaster, BaseRaycaster> {
public:
    /// Skip graphics that face away from the camera.
    bool ignoreReversedGraphics = true;

    void Raycast(const PointerEventData& data, std::vector<RaycastResult>& results) override;
    /// The hits of every graphic raycaster at once, one walk per root canvas (the event system uses it).
    static void RaycastAll(const PointerEventData& data, std::vector<RaycastResult>& results);
    Camera* eventCamera() const override;
    int sortOrderPriority() const override;
    int renderOrderPriority() const override;
    const BaseRaycaster* rootRaycaster() const override;
};

} // namespace Engine
