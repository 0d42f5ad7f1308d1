// Cameras: projection between world points, screen pixels and viewport fractions, and rays from the screen.
#pragma once
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Texture.h"

namespace Engine {

class Camera : public Cloneable<Camera> {
public:
    Camera() = default;
    Camera(const Camera&) = default;
    ~Camera() override;

    /// Vertical field of view in degrees (perspective).
    float fieldOfView = 60;
    bool orthographic = false;
    /// Half the view's height in world units (orthographic).
    float orthographicSize = 5;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    /// Cameras with a larger depth draw later and take pointer events first.
    float depth = 0;
    /// The part of the screen (or of the target texture) the camera draws to, as fractions.
    Rect rect{0, 0, 1, 1};
    int cullingMask = -1;
    Color backgroundColor{0, 0, 0, 0};
    /// Where the camera draws; null: the screen.
    std::shared_ptr<RenderTexture> targetTexture;

    /// The drawn area in pixels (of the target texture when there is one).
    Rect pixelRect() const;
    int pixelWidth() const { return static_cast<int>(pixelRect().width); }
    int pixelHeight() const { return static_cast<int>(pixelRect().height); }
    float aspect() const;

    /// x and y in pixels, z the distance in front of the camera along its forward axis.
    Vector3 WorldToScreenPoint(Vector3 world) const;
    /// The world point at pixel (x, y) and distance z in front of the camera.
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;
    /// A ray from the near plane through the pixel.
    Ray ScreenPointToRay(Vector3 screen) const;
    Ray ViewportPointToRay(Vector3 viewport) const;
    /// World to view space in OpenGL conventions: looking down -z, so the engine's z is mirrored.
    Matrix4x4 worldToCameraMatrix() const;
    /// View to clip space in OpenGL conventions (depth -1..1), from the projection settings and aspect.
    Matrix4x4 projectionMatrix() const;

    /// The first enabled camera tagged "MainCamera", or null.
    static Camera* main();
    /// The enabled cameras, in the order they were enabled.
    static const std::vector<Camera*>& allCameras();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Vector3 ToCameraSpace(Vector3 world) const;
    Vector3 FromCameraSpace(Vector3 local) const;
};

} // namespace Engine
