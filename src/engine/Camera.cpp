/*
 * Converts points between world, camera, viewport and screen space, and keeps the list of enabled
 * cameras. The screen conversions are chains through viewport space, where 0 to 1 spans the
 * camera's drawn area, so a target texture or partial rect is handled in pixelRect alone. Points
 * here have z growing forward from the camera; only the two matrices use the mirrored OpenGL
 * direction.
 */
#include "engine/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Screen.h"

namespace Engine {
namespace {
std::vector<Camera*>& Enabled() {
    static std::vector<Camera*> cameras;
    return cameras;
}
} // namespace

// Erases even if OnDisable never ran, so the list holds no pointer to a dead camera.
Camera::~Camera() { std::erase(Enabled(), this); }

void Camera::OnEnable() {
    auto& list = Enabled();
    if (std::find(list.begin(), list.end(), this) == list.end()) list.push_back(this);
}

void Camera::OnDisable() { std::erase(Enabled(), this); }

Camera* Camera::main() {
    for (Camera* c : Enabled())
        if (c->gameObject() && c->gameObject()->CompareTag("MainCamera")) return c;
    return nullptr;
}

const std::vector<Camera*>& Camera::allCameras() { return Enabled(); }

// A rect of {0.5, 0, 0.5, 1} on a 1080 by 1920 screen gives {540, 0, 540, 1920}.
Rect Camera::pixelRect() const {
    float w = targetTexture ? static_cast<float>(targetTexture->width()) : static_cast<float>(Screen::width());
    float h = targetTexture ? static_cast<float>(targetTexture->height()) : static_cast<float>(Screen::height());
    return {rect.x * w, rect.y * h, rect.width * w, rect.height * h};
}

float Camera::aspect() const {
    Rect r = pixelRect();
    return r.height > 0 ? r.width / r.height : 1.0f;
}

// Undoes the position before the rotation, the reverse of FromCameraSpace. The transform's scale
// plays no part in either.
Vector3 Camera::ToCameraSpace(Vector3 world) const {
    const Transform* t = transform();
    return t->rotation().Inverse() * (world - t->position());
}

Vector3 Camera::FromCameraSpace(Vector3 local) const {
    const Transform* t = transform();
    return t->position() + t->rotation() * local;
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    Vector3 p = ToCameraSpace(world);
    float halfH, halfW;
    if (orthographic) {
        halfH = orthographicSize;
    } else {
        // The view has no height at the camera's own plane, so a tiny depth stands in to avoid
        // dividing by zero. The returned z is still the real one; a negative z means the point is
        // behind the camera, and its x and y come out mirrored.
        float z = std::fabs(p.z) < 1e-6f ? 1e-6f : p.z;
        halfH = z * std::tan(fieldOfView * Deg2Rad * 0.5f);
    }
    halfW = halfH * aspect();
    float vx = halfW != 0 ? p.x / halfW * 0.5f + 0.5f : 0.5f;
    // Maps -halfH..halfH to 0..1: with an orthographic size of 5, a point 2.5 above the centre
    // gives 0.75.
    float vy = halfH != 0 ? p.y / halfH * 0.5f + 0.5f : 0.5f;
    return {vx, vy, p.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 v) const {
    // In perspective the view's height grows with v.z, so a z of 0 yields the camera's position
    // whatever x and y are.
    float halfH = orthographic ? orthographicSize : v.z * std::tan(fieldOfView * Deg2Rad * 0.5f);
    float halfW = halfH * aspect();
    return FromCameraSpace({(v.x * 2 - 1) * halfW, (v.y * 2 - 1) * halfH, v.z});
}

Vector3 Camera::ScreenToViewportPoint(Vector3 s) const {
    Rect r = pixelRect();
    return {r.width != 0 ? (s.x - r.x) / r.width : 0, r.height != 0 ? (s.y - r.y) / r.height : 0, s.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 v) const {
    Rect r = pixelRect();
    return {r.x + v.x * r.width, r.y + v.y * r.height, v.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }

Ray Camera::ViewportPointToRay(Vector3 viewport) const {
    Vector3 origin = ViewportToWorldPoint({viewport.x, viewport.y, nearClipPlane});
    // Orthographic rays are all parallel. Perspective rays spread from the camera's position,
    // which needs a near plane other than 0, or the difference has no direction.
    Vector3 dir = orthographic ? transform()->forward() : (origin - transform()->position()).Normalized();
    return {origin, dir};
}

Matrix4x4 Camera::worldToCameraMatrix() const {
    const Transform* t = transform();
    // Unit scale keeps this in step with ToCameraSpace.
    Matrix4x4 placement = Matrix4x4::TRS(t->position(), t->rotation(), Vector3::One()), inverse;
    placement.InverseAffine(inverse);
    Matrix4x4 mirror;
    mirror.m[10] = -1;
    return mirror * inverse;
}

// Elements are stored by column, so m[14] is the depth offset and m[11] feeds z into w. Near and
// far must differ, and the aspect must not be 0.
Matrix4x4 Camera::projectionMatrix() const {
    Matrix4x4 p;
    float n = nearClipPlane, f = farClipPlane, a = aspect();
    if (orthographic) {
        p.m[0] = 1 / (orthographicSize * a);
        p.m[5] = 1 / orthographicSize;
        p.m[10] = -2 / (f - n);
        p.m[14] = -(f + n) / (f - n);
        return p;
    }
    float c = 1 / std::tan(fieldOfView * Deg2Rad * 0.5f);
    p.m[0] = c / a;
    p.m[5] = c;
    p.m[10] = (f + n) / (n - f);
    // Makes w equal to -z, the distance in front of the camera, so the later division by w shrinks
    // far things. At z = -n depth becomes -n / n = -1, and at z = -f it becomes f / f = 1.
    p.m[11] = -1;
    p.m[14] = 2 * f * n / (n - f);
    p.m[15] = 0;
    return p;
}

Ray Camera::ScreenPointToRay(Vector3 screen) const { return ViewportPointToRay(ScreenToViewportPoint(screen)); }

} // namespace Engine
