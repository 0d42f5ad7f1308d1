// Draw lists recorded ahead and executed later: set a target, clear it, draw renderers, blit.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Texture.h"
#include "engine/render/Material.h"

namespace Engine {

class Renderer;

/// One recorded command. Renderers are held weakly and read when the list is executed.
struct RenderCommand {
    enum class Kind { SetRenderTarget, ClearRenderTarget, DrawRenderer, Blit };
    Kind kind = Kind::SetRenderTarget;
    /// SetRenderTarget and Blit: the target (null: the screen).
    std::shared_ptr<RenderTexture> target;
    bool clearDepth = false;
    bool clearColor = false;
    Color backgroundColor = Color::Clear();
    Ref<Renderer> renderer;
    std::shared_ptr<Material> material;
    int subMesh = -1;
    std::shared_ptr<Texture> source;
    int pass = -1;
};

/// A named list of render commands; Graphics::ExecuteCommandBuffer runs it into the frame's draws.
class CommandBuffer {
public:
    std::string name;

    void SetRenderTarget(std::shared_ptr<RenderTexture> target);
    void ClearRenderTarget(bool clearDepth, bool clearColor, Color backgroundColor);
    /// Draws a mesh renderer's mesh at its object's placement with `material` (every sub-mesh when
    /// `subMesh` is -1). Renderers of other kinds draw nothing.
    void DrawRenderer(Renderer* renderer, std::shared_ptr<Material> material, int subMesh = -1);
    void Blit(std::shared_ptr<Texture> source, std::shared_ptr<RenderTexture> target,
              std::shared_ptr<Material> material = nullptr, int pass = -1);
    void Clear() { commands_.clear(); }
    const std::vector<RenderCommand>& commands() const { return commands_; }

private:
    std::vector<RenderCommand> commands_;
};

} // namespace Engine
