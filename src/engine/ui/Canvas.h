// Canvases: the roots of UI drawing. A root canvas covers the screen (or a camera's view) and sets the
// drawing order of what lies under it; a nested canvas may override that order.
#pragma once
#include <string>
#include <vector>

#include "engine/Camera.h"
#include "engine/Object.h"
#include "engine/ui/UIBehaviour.h"

namespace Engine {

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

class Canvas : public Cloneable<Canvas, UIBehaviour> {
public:
    Canvas() = default;
    Canvas(const Canvas&) = default;
    ~Canvas() override;

    RenderMode renderMode() const { return renderMode_; }
    void setRenderMode(RenderMode mode);
    /// The camera of a screen-space-camera or world-space canvas.
    Camera* worldCamera() const { return worldCamera_.get(); }
    void setWorldCamera(Camera* camera);
    /// Distance of a screen-space-camera canvas in front of its camera.
    float planeDistance() const { return planeDistance_; }
    void setPlaneDistance(float d);

    /// A nested canvas that overrides sorting draws at its own order; otherwise it takes its parent's.
    bool overrideSorting() const { return overrideSorting_; }
    void setOverrideSorting(bool on) { overrideSorting_ = on; }
    /// The order this canvas draws at (its own for a root or an overriding canvas, else the parent's).
    int sortingOrder() const;
    void setSortingOrder(int order) { sortingOrder_ = order; }
    /// The order set on this canvas, whether it applies or not.
    int ownSortingOrder() const { return sortingOrder_; }
    const std::string& sortingLayerName() const;
    void setSortingLayerName(std::string name) { sortingLayerName_ = std::move(name); }
    /// Position of the sorting layer in drawing order.
    int sortingLayerValue() const;

    /// Canvas units per screen pixel: from a canvas scaler on a root canvas, else set here.
    float scaleFactor() const;
    void setScaleFactor(float f);
    float referencePixelsPerUnit() const { return referencePixelsPerUnit_; }

    bool isRootCanvas() const { return parentCanvas() == nullptr; }
    /// The nearest enabled canvas above this one, or null.
    Canvas* parentCanvas() const;
    Canvas* rootCanvas() const;
    /// The camera that pointer positions on this canvas are seen through (null: screen pixels).
    Camera* eventCamera() const;

    /// The nearest enabled canvas on `object` or above it.
    static Canvas* Of(const GameObject* object);
    /// Places every root canvas over the screen or its camera's view and rebuilds dirty layouts.
    static void ForceUpdateCanvases();
    /// Places this root canvas now.
    void UpdatePlacement();
    /// The enabled canvases, in the order they were enabled (what a renderer draws).
    static const std::vector<Canvas*>& EnabledCanvases() { return Enabled(); }

    void RemapReferences(const CloneMap& map) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class CanvasUpdate;
    static std::vector<Canvas*>& Enabled();
    RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
    Ref<Camera> worldCamera_;
    float planeDistance_ = 100;
    bool overrideSorting_ = false;
    int sortingOrder_ = 0;
    std::string sortingLayerName_ = "Default";
    float scaleFactor_ = 1;
    float referencePixelsPerUnit_ = 100;
};

enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

/// Scales a root canvas with the screen: a constant factor, or a reference resolution matched by
/// width, height or a blend of both.
class CanvasScaler : public Cloneable<CanvasScaler, UIBehaviour> {
public:
    ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
    /// The factor of ConstantPixelSize.
    float scaleFactor = 1;
    Vector2 referenceResolution{800, 600};
    /// 0: match the width, 1: the height, between: a blend (of logarithms).
    float matchWidthOrHeight = 0;

    float ComputeScaleFactor() const;
};

/// Fades and gates a subtree: alpha, whether its selectables are interactable, whether it catches taps.
class CanvasGroup : public Cloneable<CanvasGroup, UIBehaviour> {
public:
    float alpha() const { return alpha_; }
    void setAlpha(float a) { alpha_ = a < 0 ? 0 : (a > 1 ? 1 : a); }
    bool interactable = true;
    bool blocksRaycasts = true;
    /// Groups above this one do not count.
    bool ignoreParentGroups = false;

    /// Whether the enabled groups on and above `object` let it be interacted with.
    static bool AllowsInteraction(const GameObject* object);
    /// The product of the enabled groups' alphas on and above `object`.
    static float EffectiveAlpha(const GameObject* object);

private:
    float alpha_ = 1;
};

/// Marks an object that draws UI; headless it only holds a cull flag.
class CanvasRenderer : public Cloneable<CanvasRenderer, Component> {
public:
    bool cull = false;
};

} // namespace Engine
