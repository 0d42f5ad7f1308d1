/*
 * Turns the scene into one frame record per Build call. Between builds, Graphics appends to
 * g_pending; Build moves that into a new frame behind the mesh renderers' draws, adds the lights,
 * runs the effects of the active cameras and stores the result in g_last. While effects run,
 * g_cameraSink points at their camera's step list, so their blits land there and not in the
 * frame's own steps. These globals have no lock, so calls must not overlap between threads.
 */
#include "engine/render/DrawList.h"

#include <algorithm>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Light.h"
#include "engine/Time.h"
#include "engine/render/CameraEffect.h"
#include "engine/render/Graphics.h"
#include "engine/render/MeshRenderer.h"

namespace Engine {
namespace {
FrameDraws g_pending;
FrameDraws g_last;
std::vector<RenderStep>* g_cameraSink = nullptr;

void AddRendererDraws(FrameDraws& frame) {
    for (MeshRenderer* r : MeshRenderer::enabledRenderers()) {
        if (!r->isActiveAndEnabled() || r->sharedMaterials.empty()) continue;
        auto mesh = r->mesh();
        if (!mesh) continue;
        Matrix4x4 world = r->transform()->localToWorldMatrix();
        for (int i = 0; i < mesh->subMeshCount(); ++i) {
            // Sub-meshes beyond the material list reuse its last entry: 3 sub-meshes with 2
            // materials take materials 0, 1 and 1. Empty lists were skipped above, so the
            // subtraction cannot wrap below zero.
            size_t m = std::min(static_cast<size_t>(i), r->sharedMaterials.size() - 1);
            if (!r->sharedMaterials[m]) continue;
            DrawCall d;
            d.mesh = mesh;
            d.subMesh = i;
            d.material = r->sharedMaterials[m];
            d.matrices = {world};
            d.shadowCasting = r->shadowCastingMode;
            d.receiveShadows = r->receiveShadows;
            d.layer = r->gameObject()->layer();
            d.renderer = r;
            frame.draws.push_back(std::move(d));
        }
    }
}

void AddLights(FrameDraws& frame) {
    for (const Light* l : Light::enabledLights()) {
        if (!l->isActiveAndEnabled()) continue;
        LightView v;
        v.type = l->type;
        v.direction = l->transform()->forward();
        v.position = l->transform()->position();
        v.color = l->color;
        v.intensity = l->intensity;
        v.shadows = l->shadows;
        frame.lights.push_back(v);
    }
}

CameraView ViewOf(const Camera* c) {
    CameraView v;
    v.camera = c;
    v.view = c->worldToCameraMatrix();
    v.projection = c->projectionMatrix();
    v.position = c->transform()->position();
    v.target = c->targetTexture;
    v.pixelRect = c->pixelRect();
    v.backgroundColor = c->backgroundColor;
    v.cullingMask = c->cullingMask;
    v.depth = c->depth;
    return v;
}

void RunEffects(const Camera* camera, CameraView& view) {
    std::vector<CameraEffect*> effects;
    for (auto* e : camera->gameObject()->GetComponents<CameraEffect>())
        if (e->isActiveAndEnabled()) effects.push_back(e);
    // Returning here leaves sceneTarget null, which means the scene is drawn straight into the
    // camera's output.
    if (effects.empty()) return;
    // Set before OnPreRender, so that command buffers executed there also go into this camera's
    // steps. The pointer leads into the caller's view, which must stay where it is until the sink
    // is cleared below.
    g_cameraSink = &view.steps;
    for (auto* e : effects) e->OnPreRender();
    int w = std::max(1, camera->pixelWidth()), h = std::max(1, camera->pixelHeight());
    view.sceneTarget = RenderTexture::GetTemporary(w, h, 24);
    auto source = view.sceneTarget;
    // With effects A and B, A reads sceneTarget and writes a temporary, then B reads that
    // temporary and writes the camera's target. The temporary is released once B has recorded its
    // steps; sceneTarget is left out of that test and released once, after the loop.
    for (size_t i = 0; i < effects.size(); ++i) {
        bool last = i + 1 == effects.size();
        auto destination = last ? camera->targetTexture : RenderTexture::GetTemporary(w, h, 0);
        effects[i]->OnRenderImage(source, destination);
        if (source != view.sceneTarget) RenderTexture::ReleaseTemporary(source);
        source = destination;
    }
    g_cameraSink = nullptr;
    RenderTexture::ReleaseTemporary(view.sceneTarget);
}
} // namespace

bool CameraView::Sees(const DrawCall& draw) const {
    // A draw made for one camera ignores the culling mask. For the others, layer 5 tests the mask
    // against 1 << 5 = 32; the range check comes first because a shift by a negative amount or by
    // 32 and more is undefined.
    if (draw.camera) return draw.camera == camera;
    return draw.layer >= 0 && draw.layer < 32 && (cullingMask & (1 << draw.layer)) != 0;
}

int FrameDraws::instancedDrawCount() const {
    return static_cast<int>(std::count_if(draws.begin(), draws.end(), [](const DrawCall& d) { return d.instanced; }));
}

int FrameDraws::instanceCount() const {
    int n = 0;
    for (const auto& d : draws)
        if (d.instanced) n += static_cast<int>(d.matrices.size());
    return n;
}

void DrawList::Build() {
    FrameDraws frame;
    frame.frame = Time::frameCount();
    AddRendererDraws(frame);
    for (auto& d : g_pending.draws) frame.draws.push_back(std::move(d));
    frame.steps = std::move(g_pending.steps);
    // Must come before RunEffects: emptying the list afterwards would drop the draws that effects
    // record.
    g_pending = {};
    AddLights(frame);

    std::vector<Camera*> cameras = Camera::allCameras();
    // The stable sort keeps cameras of equal depth in the order allCameras gives them.
    std::stable_sort(cameras.begin(), cameras.end(), [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    for (const Camera* c : cameras) {
        if (!c->isActiveAndEnabled()) continue;
        CameraView view = ViewOf(c);
        RunEffects(c, view);
        frame.cameras.push_back(std::move(view));
    }
    // Draws an effect made while its camera ran belong to the next frame, as they would on a device.
    g_last = std::move(frame);
}

const FrameDraws& DrawList::Last() { return g_last; }
const FrameDraws& DrawList::Pending() { return g_pending; }
FrameDraws& DrawList::PendingMutable() { return g_pending; }
std::vector<RenderStep>& DrawList::StepSink() { return g_cameraSink ? *g_cameraSink : g_pending.steps; }

void DrawList::Reset() {
    g_pending = {};
    g_last = {};
    g_cameraSink = nullptr;
}

} // namespace Engine
