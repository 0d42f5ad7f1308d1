// Shaders by name: what a material draws with. Headless they are names with a pass count; the
// desktop renderer holds the GPU program of each name.
#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// A named shader. The engine knows these built-in names (the desktop renderer implements each):
/// - "Lit": diffuse light from the scene's light, colour = "_Color" x "_MainTex" x vertex colour;
///   instanced draws take "_Color" per instance when the property block has a colour array.
/// - "Silhouette": flat "_OutLineColor", no light (one object's shape for an outline).
/// - "Outline": full-screen passes over a blit source: 0 a blur step along "_offsets" (texels),
///   1 the outline from the sharp source and the blurred "_BlurTex", 2 the source with "_BlurTex"
///   laid over it, scaled by "_OutlineStrength".
class Shader {
public:
    Shader(std::string name, int passCount, bool supported = true)
        : name_(std::move(name)), passCount_(passCount), supported_(supported) {}
    const std::string& name() const { return name_; }
    int passCount() const { return passCount_; }
    /// Whether the device can run it (headless: always, unless a test says otherwise).
    bool isSupported() const { return supported_; }

    /// The shader of that name, or null when there is none.
    static std::shared_ptr<Shader> Find(std::string_view name);
    /// Adds (or replaces) a shader; tests use it to stand for a device that lacks one.
    static void Register(std::shared_ptr<Shader> shader);
    /// Back to the built-in shaders.
    static void Reset();

private:
    std::string name_;
    int passCount_;
    bool supported_;
};

} // namespace Engine
