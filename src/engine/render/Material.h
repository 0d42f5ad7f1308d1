// Materials and property blocks: a shader with named colours, vectors, floats and textures.
#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/Math.h"
#include "engine/Texture.h"
#include "engine/render/Shader.h"

namespace Engine {

/// One named shader input.
using ShaderValue = std::variant<float, Vector4, Color, std::shared_ptr<Texture>, std::vector<Color>>;

/// Named shader inputs; the base of materials and of the per-draw property blocks.
class ShaderProperties {
public:
    void SetFloat(std::string_view name, float value) { Set(name, value); }
    void SetVector(std::string_view name, Vector4 value) { Set(name, value); }
    void SetColor(std::string_view name, Color value) { Set(name, value); }
    void SetTexture(std::string_view name, std::shared_ptr<Texture> value) { Set(name, std::move(value)); }
    /// One colour per instance of an instanced draw.
    void SetColorArray(std::string_view name, std::vector<Color> value) { Set(name, std::move(value)); }

    /// The value, or the type's zero (white for colours) when it is not set or of another type.
    float GetFloat(std::string_view name) const;
    Vector4 GetVector(std::string_view name) const;
    Color GetColor(std::string_view name) const;
    std::shared_ptr<Texture> GetTexture(std::string_view name) const;
    std::vector<Color> GetColorArray(std::string_view name) const;
    bool HasProperty(std::string_view name) const { return values_.find(name) != values_.end(); }
    const std::map<std::string, ShaderValue, std::less<>>& properties() const { return values_; }
    bool isEmpty() const { return values_.empty(); }
    void Clear() { values_.clear(); }

private:
    void Set(std::string_view name, ShaderValue value);
    std::map<std::string, ShaderValue, std::less<>> values_;
};

/// Per-draw inputs laid over a material's own (an instanced draw's colours, for instance).
class MaterialPropertyBlock : public ShaderProperties {};

enum class HideFlags { None = 0, DontSave = 1 };

/// A shader and its inputs. Renderers share materials by pointer: two renderers draw alike (and can be
/// instanced together) exactly when they hold the same material objects.
class Material : public ShaderProperties {
public:
    explicit Material(std::shared_ptr<Shader> shader, std::string name = {});
    /// A copy with its own id (a snapshot, or a variant to change).
    Material(const Material& other);
    Material& operator=(const Material&) = delete;

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    uint64_t id() const { return id_; }
    const std::shared_ptr<Shader>& shader() const { return shader_; }
    int passCount() const { return shader_ ? shader_->passCount() : 0; }

    /// "_Color" (white when unset).
    Color color() const { return HasProperty("_Color") ? GetColor("_Color") : Color::White(); }
    void setColor(Color c) { SetColor("_Color", c); }
    /// "_MainTex".
    std::shared_ptr<Texture> mainTexture() const { return GetTexture("_MainTex"); }
    void setMainTexture(std::shared_ptr<Texture> t) { SetTexture("_MainTex", std::move(t)); }

    /// Whether instanced draws may use it; off by default, as a material asset must ask for it.
    bool enableInstancing = false;
    HideFlags hideFlags = HideFlags::None;

private:
    std::string name_;
    uint64_t id_;
    std::shared_ptr<Shader> shader_;
};

} // namespace Engine
