/*
 * Places root canvases over the screen or a camera's view and answers questions that depend on the
 * canvases and groups above an object. Most queries climb the transform parents on each call, so
 * reparenting or disabling takes effect without a cache to refresh. Setters that affect placement
 * call UpdatePlacement, which reads the scale through scaleFactor and so through an enabled
 * CanvasScaler on the root.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Screen.h"
#include "engine/SortingLayer.h"
#include "engine/ui/CanvasUpdate.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIRoles.h"

namespace Engine {

std::vector<Canvas*>& Canvas::Enabled() {
    static std::vector<Canvas*> list;
    return list;
}

Canvas::~Canvas() { std::erase(Enabled(), this); }

void Canvas::OnEnable() {
    auto& list = Enabled();
    if (std::find(list.begin(), list.end(), this) == list.end()) list.push_back(this);
    UpdatePlacement();
}

void Canvas::OnDisable() { std::erase(Enabled(), this); }

void Canvas::RemapReferences(const CloneMap& map) { worldCamera_ = map.Map(worldCamera_.get()); }

void Canvas::setRenderMode(RenderMode mode) {
    renderMode_ = mode;
    UpdatePlacement();
}

void Canvas::setWorldCamera(Camera* camera) {
    worldCamera_ = camera;
    UpdatePlacement();
}

void Canvas::setPlaneDistance(float d) {
    planeDistance_ = d;
    UpdatePlacement();
}

// Zero and negative factors become 1, since UpdatePlacement divides by the scale.
void Canvas::setScaleFactor(float f) {
    scaleFactor_ = f > 0 ? f : 1;
    UpdatePlacement();
}

// An inactive canvas is passed over and the climb goes on above it. The role check comes before
// the static_cast and is what makes that cast valid.
Canvas* Canvas::Of(const GameObject* object) {
    for (const Transform* t = object ? object->transform() : nullptr; t; t = t->parent())
        for (const auto& c : t->gameObject()->components())
            if (HasRole(c.get(), UIRole::Canvas))
                if (auto* canvas = static_cast<Canvas*>(c.get()); canvas->IsActive()) return canvas;
    return nullptr;
}

// The search starts at the parent object, so a canvas does not find itself.
Canvas* Canvas::parentCanvas() const {
    const Transform* p = transform() ? transform()->parent() : nullptr;
    return p ? Of(p->gameObject()) : nullptr;
}

Canvas* Canvas::rootCanvas() const {
    const Canvas* c = this;
    while (Canvas* p = c->parentCanvas()) c = p;
    return const_cast<Canvas*>(c);
}

// Climbs until a canvas overrides sorting or has no parent. A plain canvas inside one that
// overrides with order 5 draws at 5, whatever its own value.
int Canvas::sortingOrder() const {
    if (overrideSorting_) return sortingOrder_;
    Canvas* p = parentCanvas();
    return p ? p->sortingOrder() : sortingOrder_;
}

const std::string& Canvas::sortingLayerName() const {
    if (overrideSorting_) return sortingLayerName_;
    Canvas* p = parentCanvas();
    return p ? p->sortingLayerName() : sortingLayerName_;
}

int Canvas::sortingLayerValue() const { return SortingLayer::GetLayerValueFromName(sortingLayerName()); }

float Canvas::scaleFactor() const {
    const Canvas* root = rootCanvas();
    // Outside world space an enabled scaler on the root replaces the factor set by setScaleFactor.
    if (root->renderMode_ != RenderMode::WorldSpace)
        if (auto* scaler = root->GetComponent<CanvasScaler>(); scaler && scaler->enabled())
            return scaler->ComputeScaleFactor();
    return root->scaleFactor_;
}

Camera* Canvas::eventCamera() const {
    const Canvas* root = rootCanvas();
    switch (root->renderMode_) {
    case RenderMode::ScreenSpaceOverlay:
        return nullptr;
    case RenderMode::ScreenSpaceCamera:
        return root->worldCamera_.get();
    case RenderMode::WorldSpace:
        return root->worldCamera_ ? root->worldCamera_.get() : Camera::main();
    }
    return nullptr;
}

void Canvas::UpdatePlacement() {
    if (!gameObject() || !IsActive() || !isRootCanvas() || renderMode_ == RenderMode::WorldSpace) return;
    auto* rt = rectTransform();
    if (!rt) return;
    float sf = scaleFactor();
    // A camera-space canvas without a camera is laid out like an overlay.
    Camera* cam = renderMode_ == RenderMode::ScreenSpaceCamera ? worldCamera_.get() : nullptr;
    if (!cam) {
        float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
        // Size is divided by the scale and the transform multiplies it back. On a 1920 x 1080
        // screen with a factor of 2 the rect is 960 x 540 units, scaled by 2 and centred at (960,
        // 540).
        rt->SetLayout({0, 0}, {0, 0}, {0.5f, 0.5f}, {w / sf, h / sf}, {w / 2, h / 2});
        rt->setLocalPosition({w / 2, h / 2, 0});
        rt->setLocalRotation(Quaternion::Identity());
        rt->setLocalScale({sf, sf, sf});
        return;
    }
    Rect px = cam->pixelRect();
    float d = planeDistance_;
    // The height of the camera's view at the plane distance. A field of view of 90 degrees at
    // distance 100 gives 200 world units; over 1000 pixels that is 0.2 per pixel, and a factor of
    // 2 makes the final scale 0.4.
    float worldHeight =
        cam->orthographic ? 2 * cam->orthographicSize : 2 * d * std::tan(cam->fieldOfView * Deg2Rad * 0.5f);
    float perPixel = px.height > 0 ? worldHeight / px.height : 1;
    rt->SetLayout({0, 0}, {0, 0}, {0.5f, 0.5f}, {px.width / sf, px.height / sf}, {0, 0});
    rt->setPosition(cam->ViewportToWorldPoint({0.5f, 0.5f, d}));
    rt->setRotation(cam->transform()->rotation());
    float s = perPixel * sf;
    rt->setLocalScale({s, s, s});
}

void Canvas::ForceUpdateCanvases() { CanvasUpdate::Perform(); }

float CanvasScaler::ComputeScaleFactor() const {
    if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor > 0 ? scaleFactor : 1;
    float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    // Keeps the logarithms below to positive ratios.
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || w <= 0 || h <= 0) return 1;
    float logW = std::log2(w / referenceResolution.x);
    float logH = std::log2(h / referenceResolution.y);
    float m = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    // Blending logarithms lets opposite ratios cancel out: twice the reference width and half its
    // height, matched at 0.5, give 2^0 = 1, where a plain average would give 1.25.
    return std::pow(2.0f, logW + (logH - logW) * m);
}

// The nearest enabled groups decide first. A group that is not interactable blocks even if it also
// ignores its parents, because that test comes earlier.
bool CanvasGroup::AllowsInteraction(const GameObject* object) {
    for (const Transform* t = object ? object->transform() : nullptr; t; t = t->parent())
        for (const auto& c : t->gameObject()->components()) {
            if (!HasRole(c.get(), UIRole::CanvasGroup)) continue;
            auto* g = static_cast<CanvasGroup*>(c.get());
            if (!g->enabled()) continue;
            if (!g->interactable) return false;
            if (g->ignoreParentGroups) return true;
        }
    return true;
}

float CanvasGroup::EffectiveAlpha(const GameObject* object) {
    float a = 1;
    for (const Transform* t = object ? object->transform() : nullptr; t; t = t->parent())
        for (const auto& c : t->gameObject()->components()) {
            if (!HasRole(c.get(), UIRole::CanvasGroup)) continue;
            auto* g = static_cast<CanvasGroup*>(c.get());
            if (!g->enabled()) continue;
            // Multiplied in before the stop below, so a group that ignores its parents still
            // applies its own alpha. Nested groups at 0.5 and 0.5 give 0.25.
            a *= g->alpha();
            if (g->ignoreParentGroups) return a;
        }
    return a;
}

} // namespace Engine
