// Draws the frame's draw list: every camera's view into the screen or its render target, lit by the
// directional light (with its shadow), instanced draws in one call each, then the cameras' passes
// (the toy outlines' silhouette, blur and composite).
#pragma once
#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/Math.h"
#include "engine/render/DrawList.h"
#include "engine/render/FrameSignature.h"

namespace Engine::Desktop {

class TextureCache;

class SceneRenderer {
public:
    explicit SceneRenderer(TextureCache& textures);
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    /// Draws `frame` for a screen of `width` × `height` pixels; the screen's cameras clear it.
    void Draw(const FrameDraws& frame, int width, int height);
    /// GL draw calls issued by the last Draw.
    int drawCalls() const { return drawCalls_; }
    /// Cameras the last Draw drew, and those it kept: a camera that draws into its own texture
    /// exactly what that texture holds already is not drawn again.
    int camerasDrawn() const { return camerasDrawn_; }
    int camerasKept() const { return camerasKept_; }
    /// The next Draw draws every camera and the shadow map, whatever they held.
    void ForgetKept() {
        kept_.clear();
        shadowValid_ = false;
    }
    /// Whether the last Draw drew anything to the screen (else the caller clears it).
    bool drewScreen() const { return drewScreen_; }
    /// The framebuffer that stands for the screen (0: the window's own).
    void setScreenFramebuffer(unsigned framebuffer) { screenFramebuffer_ = framebuffer; }

private:
    struct GpuMesh;
    GpuMesh& Upload(const Mesh& mesh);
    void Bind(const std::shared_ptr<RenderTexture>& target, const Rect& pixels, int width, int height);
    void DrawCalls(const CameraView& view, const FrameDraws& frame, const DrawCall* only);
    void DrawOne(const DrawCall& draw, bool depthOnly);
    void ShadowPass(const FrameDraws& frame);
    /// Whether `view` may keep its texture as it is: it draws only into textures, reads no texture
    /// another pass writes, and what it would draw equals what it drew last.
    bool Unchanged(const CameraView& view, const FrameDraws& frame);
    void RunSteps(const CameraView* view, const std::vector<RenderStep>& steps, const FrameDraws& frame, int width,
                  int height);
    void Blit(const RenderStep& step, int width, int height);

    TextureCache& textures_;
    unsigned litProgram_ = 0, depthProgram_ = 0, blitProgram_ = 0;
    unsigned instanceVbo_ = 0, quadVao_ = 0;
    unsigned shadowFbo_ = 0, shadowMap_ = 0;
    std::unordered_map<uint64_t, std::unique_ptr<GpuMesh>> meshes_;
    Matrix4x4 lightViewProjection_;
    bool shadows_ = false;
    Vector3 lightDirection_{0, -1, 0};
    Color lightColor_ = Color::White();
    int drawCalls_ = 0;
    int camerasDrawn_ = 0, camerasKept_ = 0;
    /// What lies in the shadow map (the lights and the shadow casters), and whether it is drawn.
    FrameSignature shadowShown_, shadowNext_;
    bool shadowValid_ = false, shadowChanged_ = false;
    /// Per camera: what its texture was last drawn from, and the making of the framebuffer it went to.
    struct Kept {
        FrameSignature drawn;
        uint64_t framebuffer = 0;
        int64_t frame = 0;
    };
    std::unordered_map<const Camera*, Kept> kept_;
    bool drewScreen_ = false;
    unsigned screenFramebuffer_ = 0;
    int64_t frameCount_ = 0;
};

} // namespace Engine::Desktop
