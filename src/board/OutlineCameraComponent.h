// Toy outlines: an effect on the toy camera that draws the target toys' silhouettes, blurs them and
// lays the soft outline over the camera's picture.
#pragma once
#include <memory>
#include <vector>

#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/render/CameraEffect.h"
#include "engine/render/CommandBuffer.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"

class Toy;

class OutlineCameraComponent : public Engine::CameraEffect {
public:
    OutlineCameraComponent();

    std::shared_ptr<Engine::RenderTexture> renderTexture;
    std::unique_ptr<Engine::CommandBuffer> commandBuffer;
    std::shared_ptr<Engine::Shader> preOutlineShader;
    std::shared_ptr<Engine::Shader> outlineShader;
    std::shared_ptr<Engine::Material> mMaterial;
    float samplerArea = 2;
    int downSample = 1;
    int iteration = 1;
    float outlineStrength = 4;
    Engine::Color outlineColor{0, 1, 0, 1};
    std::vector<Engine::Ref<Toy>> targetObjects;
    std::vector<Engine::Ref<Toy>> outlineHintObjects;

    /// Outlines a toy once; a toy already outlined is left as it is.
    void AddTarget(Toy* toy);
    /// Drops an ordinary target and its silhouette material; hint targets keep their outline.
    void RemoveTarget(Toy* toy);
    void addOutlineHintTarget(Toy* toy);
    void clearOutlineHintTarget();
    /// Rebuilds the silhouette texture and draw list for the current targets.
    void RefreshCommandBuff();
    /// A material of `shader` that asset clean-up neither saves nor releases; none when the shader is
    /// missing or unsupported.
    static std::shared_ptr<Engine::Material> GenerateMaterial(const std::shared_ptr<Engine::Shader>& shader);

    /// Times the draw list was rebuilt (for tests and the debug panel).
    int refreshCount() const { return refreshCount_; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnPreRender() override;
    void OnRenderImage(const std::shared_ptr<Engine::RenderTexture>& source,
                       const std::shared_ptr<Engine::RenderTexture>& destination) override;

private:
    bool IsTarget(const Toy* toy) const;
    int refreshCount_ = 0;
};
