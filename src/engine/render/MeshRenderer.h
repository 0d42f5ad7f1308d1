// Mesh renderers: draw the object's mesh filter with one material per sub-mesh.
#pragma once
#include <memory>
#include <vector>

#include "engine/Renderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"

namespace Engine {

/// Draws the mesh of the MeshFilter on its own object, sub-mesh i with material i (the last material
/// for sub-meshes beyond the list). Copies of a template share the materials.
class MeshRenderer : public Cloneable<MeshRenderer, Renderer> {
public:
    MeshRenderer() = default;
    MeshRenderer(const MeshRenderer& o) : Cloneable(o), sharedMaterials(o.sharedMaterials) {}
    ~MeshRenderer() override;

    std::vector<std::shared_ptr<Material>> sharedMaterials;
    std::shared_ptr<Material> sharedMaterial() const { return sharedMaterials.empty() ? nullptr : sharedMaterials[0]; }
    /// The mesh filter's mesh, or null.
    std::shared_ptr<Mesh> mesh() const;

    /// The renderers that are enabled on active objects, in the order they became so.
    static const std::vector<MeshRenderer*>& enabledRenderers();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Engine
