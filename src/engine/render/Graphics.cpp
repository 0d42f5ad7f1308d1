/*
 * Records draws and passes for the frame without drawing them. DrawMesh and DrawMeshInstanced
 * check their input and append to the pending draws, which the next DrawList::Build takes over.
 * Blit and ExecuteCommandBuffer append steps to DrawList::StepSink instead: the running effect's
 * camera, or the frame's own list when no effect runs. Calls therefore take effect in the order
 * they are made within each list.
 */
#include "engine/render/Graphics.h"

#include <string>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/render/DrawList.h"
#include "engine/render/MeshRenderer.h"

namespace Engine {
namespace {
// The copy freezes the inputs, so one material can be changed and blitted again within a frame,
// and each step keeps its own values. Null stays null and means a plain copy.
std::shared_ptr<const Material> Snapshot(const std::shared_ptr<Material>& material) {
    return material ? std::make_shared<const Material>(*material) : nullptr;
}

/// A mesh renderer's draws at its object's current placement; nothing for other renderers.
void AppendRendererDraws(const Renderer* renderer, const std::shared_ptr<Material>& material, int subMesh,
                         std::vector<RenderStep>& out) {
    auto* meshRenderer = dynamic_cast<const MeshRenderer*>(renderer);
    if (!meshRenderer || !material) return;
    auto mesh = meshRenderer->mesh();
    if (!mesh) return;
    Matrix4x4 world = meshRenderer->transform()->localToWorldMatrix();
    // For a mesh with 3 sub-meshes, -1 gives the range 0 to 2 and 1 gives just 1. An index of 3,
    // or a mesh without sub-meshes, leaves at the next line.
    int first = subMesh < 0 ? 0 : subMesh, last = subMesh < 0 ? mesh->subMeshCount() - 1 : subMesh;
    if (first >= mesh->subMeshCount()) return;
    for (int i = first; i <= last; ++i) {
        RenderStep step;
        step.kind = RenderStep::Kind::Draw;
        step.draw.mesh = mesh;
        step.draw.subMesh = i;
        // Shared by pointer, unlike the material of a blit, so later changes to it show in this
        // step.
        step.draw.material = material;
        step.draw.matrices = {world};
        step.draw.shadowCasting = meshRenderer->shadowCastingMode;
        step.draw.receiveShadows = meshRenderer->receiveShadows;
        step.draw.layer = meshRenderer->gameObject()->layer();
        step.draw.renderer = meshRenderer;
        out.push_back(std::move(step));
    }
}
} // namespace

void Graphics::DrawMeshInstanced(const std::shared_ptr<Mesh>& mesh, int subMesh,
                                 const std::shared_ptr<Material>& material, const std::vector<Matrix4x4>& matrices,
                                 int count, const MaterialPropertyBlock* properties, ShadowCastingMode castShadows,
                                 bool receiveShadows, int layer, const Camera* camera) {
    // Comes first because the checks below read through both pointers.
    if (!mesh || !material) {
        Debug::LogError("DrawMeshInstanced: no mesh or material");
        return;
    }
    if (subMesh < 0 || subMesh >= mesh->subMeshCount()) {
        Debug::LogError("DrawMeshInstanced: mesh " + mesh->name() + " has no sub-mesh " + std::to_string(subMesh));
        return;
    }
    if (!material->enableInstancing) {
        Debug::LogError("DrawMeshInstanced: material " + material->name() + " does not enable instancing");
        return;
    }
    if (count < 0 || count > kMaxInstances || count > static_cast<int>(matrices.size())) {
        Debug::LogError("DrawMeshInstanced: bad instance count " + std::to_string(count));
        return;
    }
    DrawCall d;
    d.mesh = mesh;
    d.subMesh = subMesh;
    d.material = material;
    // Takes the first `count` matrices by copy (2 of 5 takes entries 0 and 1), so the caller may
    // refill its array right after the call. The property block is copied for the same reason.
    d.matrices.assign(matrices.begin(), matrices.begin() + count);
    if (properties) d.properties = *properties;
    d.instanced = true;
    d.shadowCasting = castShadows;
    d.receiveShadows = receiveShadows;
    d.layer = layer;
    d.camera = camera;
    // Goes to the pending draws even while an effect runs, so it does not become one of the
    // camera's steps.
    DrawList::PendingMutable().draws.push_back(std::move(d));
}

void Graphics::DrawMesh(const std::shared_ptr<Mesh>& mesh, const Matrix4x4& matrix,
                        const std::shared_ptr<Material>& material, int layer, const Camera* camera, int subMesh,
                        const MaterialPropertyBlock* properties) {
    if (!mesh || !material || subMesh < 0 || subMesh >= mesh->subMeshCount()) {
        Debug::LogError("DrawMesh: no mesh, material or sub-mesh");
        return;
    }
    // Shadow settings keep the DrawCall defaults (cast and receive). `instanced` stays false, so
    // the material need not enable instancing and the draw is left out of the instanced counts.
    DrawCall d;
    d.mesh = mesh;
    d.subMesh = subMesh;
    d.material = material;
    d.matrices = {matrix};
    if (properties) d.properties = *properties;
    d.layer = layer;
    d.camera = camera;
    DrawList::PendingMutable().draws.push_back(std::move(d));
}

void Graphics::ExecuteCommandBuffer(const CommandBuffer& buffer) {
    // Blit below looks up the sink itself and gets this same list, since nothing in the loop
    // switches it; that keeps blits in order with the other steps.
    auto& sink = DrawList::StepSink();
    for (const RenderCommand& c : buffer.commands()) {
        switch (c.kind) {
        case RenderCommand::Kind::SetRenderTarget: {
            RenderStep s;
            s.kind = RenderStep::Kind::SetTarget;
            s.target = c.target;
            sink.push_back(std::move(s));
            break;
        }
        case RenderCommand::Kind::ClearRenderTarget: {
            RenderStep s;
            s.kind = RenderStep::Kind::Clear;
            s.clearDepth = c.clearDepth;
            s.clearColor = c.clearColor;
            s.backgroundColor = c.backgroundColor;
            sink.push_back(std::move(s));
            break;
        }
        case RenderCommand::Kind::DrawRenderer:
            if (const Renderer* r = c.renderer.get()) AppendRendererDraws(r, c.material, c.subMesh, sink);
            break;
        // The material is copied here, at execution, so changes made to it since the command was
        // recorded still count.
        case RenderCommand::Kind::Blit: Blit(c.source, c.target, c.material, c.pass); break;
        }
    }
}

void Graphics::Blit(const std::shared_ptr<Texture>& source, const std::shared_ptr<RenderTexture>& target,
                    const std::shared_ptr<Material>& material, int pass) {
    RenderStep s;
    s.kind = RenderStep::Kind::Blit;
    s.source = source;
    s.target = target;
    s.material = Snapshot(material);
    s.pass = pass;
    DrawList::StepSink().push_back(std::move(s));
}

} // namespace Engine
