// The frame's draw list: cameras, lights and every draw and pass of one frame, recorded headless for
// the window's renderer to draw (and for tests to read).
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Light.h"
#include "engine/Math.h"
#include "engine/Renderer.h"
#include "engine/Texture.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace Engine {

class Camera;

/// One draw of a mesh's sub-mesh with a material, at one world matrix per instance.
struct DrawCall {
    std::shared_ptr<Mesh> mesh;
    int subMesh = 0;
    std::shared_ptr<const Material> material;
    /// Local-to-world matrices (column-major), one per instance.
    std::vector<Matrix4x4> matrices;
    /// Per-draw inputs over the material's ("_Color" as a colour array: one colour per instance).
    MaterialPropertyBlock properties;
    /// True for Graphics::DrawMeshInstanced; false for a renderer's own draw.
    bool instanced = false;
    ShadowCastingMode shadowCasting = ShadowCastingMode::On;
    bool receiveShadows = true;
    int layer = 0;
    /// The camera that draws it; null: every camera whose culling mask holds `layer`.
    const Camera* camera = nullptr;
    /// The renderer it came from (renderer draws and command-buffer draws), else null.
    const Renderer* renderer = nullptr;
};

/// One step of an off-screen or image-effect pass, in order.
struct RenderStep {
    enum class Kind { SetTarget, Clear, Draw, Blit };
    Kind kind = Kind::SetTarget;
    /// SetTarget and Blit: where to draw; null is the screen.
    std::shared_ptr<RenderTexture> target;
    bool clearDepth = false;
    bool clearColor = false;
    Color backgroundColor = Color::Clear();
    /// Draw: drawn with the view and projection of the camera whose pass holds the step (or of the
    /// first camera for steps outside any camera).
    DrawCall draw;
    /// Blit: the source picture, drawn full-screen into `target` with `material`'s pass `pass` (a
    /// plain copy when there is no material or `pass` is -1). The material is a copy taken when the
    /// blit was recorded, so later changes to the original do not show in this step.
    std::shared_ptr<Texture> source;
    std::shared_ptr<const Material> material;
    int pass = -1;
};

/// What one camera draws: its matrices, its output, and the passes that follow its scene.
struct CameraView {
    const Camera* camera = nullptr;
    /// World to view space in OpenGL conventions (looking down -z, so the engine's z is mirrored:
    /// front faces appear clockwise).
    Matrix4x4 view;
    /// View to clip space, OpenGL conventions (depth -1..1).
    Matrix4x4 projection;
    Vector3 position;
    /// Where the camera's output goes; null: the screen.
    std::shared_ptr<RenderTexture> target;
    /// The drawn area of the output in pixels, origin bottom left.
    Rect pixelRect;
    Color backgroundColor = Color::Clear();
    int cullingMask = -1;
    float depth = 0;
    /// When the camera has effects: draw the scene into this texture, then run `steps`, which end in
    /// the camera's output. Null: draw the scene straight into the output, then run `steps`.
    std::shared_ptr<RenderTexture> sceneTarget;
    /// Passes recorded by the camera's effects (and command buffers they executed), in order.
    std::vector<RenderStep> steps;

    /// Whether this camera draws `draw`.
    bool Sees(const DrawCall& draw) const;
};

/// A light's place in the frame.
struct LightView {
    LightType type = LightType::Directional;
    /// The direction the light shines (unit, world space).
    Vector3 direction{0, 0, 1};
    Vector3 position;
    Color color = Color::White();
    float intensity = 1;
    LightShadows shadows = LightShadows::None;
};

/// One frame's record.
struct FrameDraws {
    int64_t frame = -1;
    /// Enabled cameras in drawing order (by depth, then by when they were enabled).
    std::vector<CameraView> cameras;
    std::vector<LightView> lights;
    /// Mesh renderers' draws, then the instanced and single draws of Graphics, in call order.
    std::vector<DrawCall> draws;
    /// Steps executed outside any camera's effects, drawn before the cameras.
    std::vector<RenderStep> steps;

    int instancedDrawCount() const;
    /// The instances drawn by instanced draws in total.
    int instanceCount() const;
};

/// Builds each frame's record from the scene and from what Graphics recorded since the last build.
class DrawList {
public:
    /// Runs once per frame after the late updates (the frame loop calls it): lists cameras, lights and
    /// enabled mesh renderers, takes the recorded draws, runs the cameras' effects.
    static void Build();
    /// The record of the last build (empty before the first).
    static const FrameDraws& Last();
    /// What Graphics has recorded since the last build.
    static const FrameDraws& Pending();
    static void Reset();

private:
    friend class Graphics;
    static FrameDraws& PendingMutable();
    /// Where steps go now: the effect's camera while its effects run, else the frame's own list.
    static std::vector<RenderStep>& StepSink();
};

} // namespace Engine
