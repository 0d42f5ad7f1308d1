// What a component is to the UI systems (canvas, graphic, layout element ...), worked out once per
// component: type checks on every raycast and layout pass would cost more than the work itself.
#pragma once
#include <cstdint>

#include "engine/Component.h"

namespace Engine {

class RectTransform;
class Transform;

namespace UIRole {
constexpr uint32_t Canvas = 1u << 0;
constexpr uint32_t Graphic = 1u << 1;
constexpr uint32_t CanvasGroup = 1u << 2;
constexpr uint32_t RaycastFilter = 1u << 3;
constexpr uint32_t CanvasRenderer = 1u << 4;
constexpr uint32_t LayoutElement = 1u << 5;
constexpr uint32_t LayoutController = 1u << 6;
constexpr uint32_t LayoutSelfController = 1u << 7;
constexpr uint32_t LayoutGroup = 1u << 8;
constexpr uint32_t LayoutIgnorer = 1u << 9;
constexpr uint32_t Behaviour = 1u << 10;
constexpr uint32_t Rect = 1u << 11;
constexpr uint32_t Known = 1u << 31;
} // namespace UIRole

uint32_t UIRolesOf(const Component* c);

inline bool HasRole(const Component* c, uint32_t role) { return c && (UIRolesOf(c) & role) != 0; }

/// The transform as a rect transform, or null.
RectTransform* AsRect(Transform* t);
const RectTransform* AsRect(const Transform* t);

} // namespace Engine
