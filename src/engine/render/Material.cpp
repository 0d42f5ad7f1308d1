/*
 * Stores shader inputs by name and gives each material its own id. Setters replace whatever the
 * name held, and getters look the name up and fall back to a default.
 */
#include "engine/render/Material.h"

#include <atomic>

namespace Engine {
namespace {
// Ids start at 1; the atomic counter keeps them distinct when threads create materials at once.
uint64_t NextId() {
    static std::atomic<uint64_t> next{1};
    return next++;
}
template <class T>
T Get(const std::map<std::string, ShaderValue, std::less<>>& values, std::string_view name, T fallback) {
    auto it = values.find(name);
    if (it == values.end()) return fallback;
    // No conversion between types takes place: a name set as a Color and read with GetVector gives
    // the fallback.
    if (const T* v = std::get_if<T>(&it->second)) return *v;
    return fallback;
}
} // namespace

void ShaderProperties::Set(std::string_view name, ShaderValue value) {
    auto it = values_.find(name);
    if (it == values_.end()) values_.emplace(std::string(name), std::move(value));
    else it->second = std::move(value);
}

float ShaderProperties::GetFloat(std::string_view name) const { return Get(values_, name, 0.0f); }
Vector4 ShaderProperties::GetVector(std::string_view name) const { return Get(values_, name, Vector4{}); }
Color ShaderProperties::GetColor(std::string_view name) const { return Get(values_, name, Color::White()); }
std::shared_ptr<Texture> ShaderProperties::GetTexture(std::string_view name) const {
    return Get(values_, name, std::shared_ptr<Texture>{});
}
std::vector<Color> ShaderProperties::GetColorArray(std::string_view name) const {
    return Get(values_, name, std::vector<Color>{});
}

Material::Material(std::shared_ptr<Shader> shader, std::string name)
    : name_(std::move(name)), id_(NextId()), shader_(std::move(shader)) {
    // Reads the member, as the `shader` parameter has already been moved from.
    if (name_.empty() && shader_) name_ = shader_->name();
}

// Written out so that the copy draws a new id. A field added to Material must be added here too,
// or copies lose it.
Material::Material(const Material& o)
    : ShaderProperties(o), enableInstancing(o.enableInstancing), hideFlags(o.hideFlags), name_(o.name_), id_(NextId()),
      shader_(o.shader_) {}

} // namespace Engine
