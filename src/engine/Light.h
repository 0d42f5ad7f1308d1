// Lights: kind, colour, intensity and shadow setting (recorded headless; the desktop renderer uses them).
#pragma once
#include "engine/Component.h"
#include "engine/Math.h"

namespace Engine {

enum class LightType { Directional, Point, Spot };
enum class LightShadows { None, Hard, Soft };

class Light : public Cloneable<Light> {
public:
    LightType type = LightType::Directional;
    LightShadows shadows = LightShadows::Soft;
    Color color = Color::White();
    float intensity = 1;
};

} // namespace Engine
