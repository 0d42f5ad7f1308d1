// Lights: kind, colour, intensity and shadow setting (recorded headless; the desktop renderer uses them).
#pragma once
#include <vector>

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

    Light() = default;
    Light(const Light& o) : Cloneable(o), type(o.type), shadows(o.shadows), color(o.color), intensity(o.intensity) {}
    ~Light() override;
    /// The lights enabled on active objects, in the order they became so.
    static const std::vector<Light*>& enabledLights();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Engine
