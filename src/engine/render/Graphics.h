// Immediate draws of a frame: instanced meshes, single meshes, command buffers and blits, recorded
// into the frame's draw list.
#pragma once
#include <memory>
#include <vector>

#include "engine/Renderer.h"
#include "engine/Texture.h"
#include "engine/render/CommandBuffer.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace Engine {

class Camera;

class Graphics {
public:
    /// The most instances one instanced draw takes.
    static constexpr int kMaxInstances = 1023;

    /// Draws `count` instances of a sub-mesh, one per matrix, this frame. Logs an error and draws nothing
    /// for a missing mesh or material, a bad sub-mesh, a material without instancing, or a count that
    /// is negative, above kMaxInstances or above the matrices given. A count of 0 records an empty draw.
    static void DrawMeshInstanced(const std::shared_ptr<Mesh>& mesh, int subMesh,
                                  const std::shared_ptr<Material>& material, const std::vector<Matrix4x4>& matrices,
                                  int count, const MaterialPropertyBlock* properties = nullptr,
                                  ShadowCastingMode castShadows = ShadowCastingMode::On, bool receiveShadows = true,
                                  int layer = 0, const Camera* camera = nullptr);
    /// Draws one mesh this frame.
    static void DrawMesh(const std::shared_ptr<Mesh>& mesh, const Matrix4x4& matrix,
                         const std::shared_ptr<Material>& material, int layer = 0, const Camera* camera = nullptr,
                         int subMesh = 0, const MaterialPropertyBlock* properties = nullptr);
    /// Runs a command buffer now: its renderers are read at their current placement.
    static void ExecuteCommandBuffer(const CommandBuffer& buffer);
    /// Draws `source` full-screen into `target` (null: the screen) with a material pass.
    static void Blit(const std::shared_ptr<Texture>& source, const std::shared_ptr<RenderTexture>& target,
                     const std::shared_ptr<Material>& material = nullptr, int pass = -1);
};

} // namespace Engine
