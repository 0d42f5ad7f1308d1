#include "engine/Light.h"

#include <algorithm>

namespace Engine {
namespace {
std::vector<Light*>& Enabled() {
    static std::vector<Light*> list;
    return list;
}
} // namespace

Light::~Light() { std::erase(Enabled(), this); }

const std::vector<Light*>& Light::enabledLights() { return Enabled(); }

void Light::OnEnable() {
    auto& list = Enabled();
    if (std::find(list.begin(), list.end(), this) == list.end()) list.push_back(this);
}

void Light::OnDisable() { std::erase(Enabled(), this); }

} // namespace Engine
