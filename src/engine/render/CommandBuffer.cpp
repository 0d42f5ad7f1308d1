/*
 * Records render commands by appending them to a list; nothing is drawn or checked here.
 * Graphics::ExecuteCommandBuffer later walks the list in order and turns it into render steps. The
 * list stays filled until Clear, so one buffer can be executed many times.
 */
#include "engine/render/CommandBuffer.h"

#include "engine/Renderer.h"

namespace Engine {

void CommandBuffer::SetRenderTarget(std::shared_ptr<RenderTexture> target) {
    RenderCommand c;
    c.kind = RenderCommand::Kind::SetRenderTarget;
    c.target = std::move(target);
    commands_.push_back(std::move(c));
}

void CommandBuffer::ClearRenderTarget(bool clearDepth, bool clearColor, Color backgroundColor) {
    RenderCommand c;
    c.kind = RenderCommand::Kind::ClearRenderTarget;
    c.clearDepth = clearDepth;
    c.clearColor = clearColor;
    c.backgroundColor = backgroundColor;
    commands_.push_back(std::move(c));
}

void CommandBuffer::DrawRenderer(Renderer* renderer, std::shared_ptr<Material> material, int subMesh) {
    RenderCommand c;
    c.kind = RenderCommand::Kind::DrawRenderer;
    // The weak reference lets a buffer outlive the renderer; execution skips the command when the
    // reference gives null. The material, in contrast, is kept alive by the buffer.
    c.renderer = Ref<Renderer>(renderer);
    c.material = std::move(material);
    c.subMesh = subMesh;
    commands_.push_back(std::move(c));
}

void CommandBuffer::Blit(std::shared_ptr<Texture> source, std::shared_ptr<RenderTexture> target,
                         std::shared_ptr<Material> material, int pass) {
    RenderCommand c;
    c.kind = RenderCommand::Kind::Blit;
    c.source = std::move(source);
    c.target = std::move(target);
    c.material = std::move(material);
    c.pass = pass;
    commands_.push_back(std::move(c));
}

} // namespace Engine
