/*
 * Draws the 3D part of a frame: one shadow map, then each camera's view of the draw list, then
 * that camera's extra steps such as blits. Draw drives it all and runs ShadowPass first, because
 * Unchanged and DrawCalls read the light state it leaves behind. Two caches cut the work: the
 * shadow map is kept while the signature of lights and casters stays the same, and so is the
 * picture of a camera that draws into its own texture. Upload makes mesh buffers on first use, and
 * Draw drops them after long disuse.
 */
#include "engine/desktop/SceneRenderer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/desktop/GL.h"
#include "engine/desktop/QuadBatch.h"
#include "engine/desktop/TextureCache.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Shader.h"

namespace Engine::Desktop {
namespace {
// Shared by the lit and the depth program. iModel takes attribute locations 4 to 7, one per
// column, and iColor takes 8; Upload must set up the same numbers.
const char* kLitVertex = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUV;
layout(location = 4) in mat4 iModel;
layout(location = 8) in vec4 iColor;
uniform mat4 uView;
uniform mat4 uProj;
uniform mat4 uLightVP;
out vec3 vNormal;
out vec4 vColor;
out vec2 vUV;
out vec4 vLight;
void main() {
    vec4 world = iModel * vec4(aPos, 1.0);
    vNormal = mat3(iModel) * aNormal;
    vColor = aColor * iColor;
    vUV = aUV;
    vLight = uLightVP * world;
    gl_Position = uProj * uView * world;
})";
// Shadow takes away 65 percent of the sun's share. Facing a white sun, the light is 0.45 + 1 =
// 1.45 when lit and 0.45 + 0.35 = 0.80 in shadow. Points outside the shadow map count as lit. The
// depth bias grows from 0.0015 facing the sun to 0.004 edge-on, to keep surfaces from shadowing
// themselves.
const char* kLitFragment = R"(#version 330 core
in vec3 vNormal;
in vec4 vColor;
in vec2 vUV;
in vec4 vLight;
uniform vec4 uColor;
uniform vec3 uLightDir;
uniform vec3 uLightColor;
uniform int uUnlit;
uniform int uHasTex;
uniform int uShadows;
uniform sampler2D uTex;
uniform sampler2DShadow uShadow;
out vec4 oColor;
void main() {
    vec4 base = uColor * vColor;
    if (uHasTex != 0) base *= texture(uTex, vUV);
    if (uUnlit != 0) { oColor = base; return; }
    vec3 n = normalize(vNormal);
    float diffuse = max(dot(n, -uLightDir), 0.0);
    float lit = 1.0;
    if (uShadows != 0) {
        vec3 p = vLight.xyz / vLight.w * 0.5 + 0.5;
        if (p.x > 0.0 && p.x < 1.0 && p.y > 0.0 && p.y < 1.0 && p.z < 1.0) {
            float bias = max(0.004 * (1.0 - diffuse), 0.0015);
            lit = texture(uShadow, vec3(p.xy, p.z - bias));
        }
    }
    vec3 light = vec3(0.45) + uLightColor * diffuse * (0.35 + 0.65 * lit);
    oColor = vec4(base.rgb * light, base.a);
})";
const char* kDepthFragment = R"(#version 330 core
void main() {})";
// Makes one triangle from the vertex number alone: 0, 1 and 2 give (-1, -1), (3, -1) and (-1, 3),
// which covers the whole viewport with vUV running from 0 to 1 across it.
const char* kBlitVertex = R"(#version 330 core
out vec2 vUV;
void main() {
    vec2 p = vec2((gl_VertexID << 1) & 2, gl_VertexID & 2);
    vUV = p;
    gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);
})";
// Pass -1 copies; the outline passes blur along offsets, cut the sharp shape out of the blur, and lay
// the result over the picture.
const char* kBlitFragment = R"(#version 330 core
in vec2 vUV;
uniform sampler2D uSource;
uniform sampler2D uBlur;
uniform int uPass;
uniform vec2 uOffsets;
uniform float uStrength;
out vec4 oColor;
void main() {
    vec4 s = texture(uSource, vUV);
    if (uPass == 0) {
        vec2 d = uOffsets / vec2(textureSize(uSource, 0));
        oColor = s * 0.4 + (texture(uSource, vUV + d) + texture(uSource, vUV - d)) * 0.2 +
                 (texture(uSource, vUV + 2.0 * d) + texture(uSource, vUV - 2.0 * d)) * 0.1;
    } else if (uPass == 1) {
        oColor = max(texture(uBlur, vUV) - s, vec4(0.0));
    } else if (uPass == 2) {
        vec4 b = texture(uBlur, vUV) * uStrength;
        oColor = vec4(s.rgb * (1.0 - clamp(b.a, 0.0, 1.0)) + b.rgb, max(s.a, b.a));
    } else {
        oColor = s;
    }
})";

constexpr int kShadowSize = 2048;

// Column-major view matrix: s, u and -f fill the rows, so the view looks down negative z. up must
// not be parallel to the view direction, or the cross product has no length and s no direction.
Matrix4x4 LookAt(Vector3 eye, Vector3 center, Vector3 up) {
    Vector3 f = (center - eye).Normalized();
    Vector3 s = Vector3::Cross(f, up).Normalized();
    Vector3 u = Vector3::Cross(s, f);
    Matrix4x4 m;
    m.m[0] = s.x; m.m[4] = s.y; m.m[8] = s.z;
    m.m[1] = u.x; m.m[5] = u.y; m.m[9] = u.z;
    m.m[2] = -f.x; m.m[6] = -f.y; m.m[10] = -f.z;
    m.m[12] = -Vector3::Dot(s, eye);
    m.m[13] = -Vector3::Dot(u, eye);
    m.m[14] = Vector3::Dot(f, eye);
    return m;
}

// Maps a square of side 2 * half, and z from -nearPlane to -farPlane, onto -1..1. With planes 5
// and 35, m[10] = -2/30 and m[14] = -40/30, so z = -5 gives -1 and z = -35 gives 1.
Matrix4x4 Ortho(float half, float nearPlane, float farPlane) {
    Matrix4x4 m;
    m.m[0] = 1 / half;
    m.m[5] = 1 / half;
    m.m[10] = -2 / (farPlane - nearPlane);
    m.m[14] = -(farPlane + nearPlane) / (farPlane - nearPlane);
    return m;
}

int Uniform(unsigned program, const char* name) { return glGetUniformLocation(program, name); }
} // namespace

// One mesh's GPU copy. offsets and counts give each submesh's range in the common index buffer, in
// indices, not bytes. The destructor calls OpenGL, so erasing an entry needs the context current.
struct SceneRenderer::GpuMesh {
    uint64_t version = 0;
    int64_t lastUsed = 0;
    GLuint vao = 0, vbo = 0, ebo = 0;
    std::vector<int> offsets, counts;
    ~GpuMesh() {
        glDeleteVertexArrays(1, &vao);
        glDeleteBuffers(1, &vbo);
        glDeleteBuffers(1, &ebo);
    }
};

SceneRenderer::SceneRenderer(TextureCache& textures) : textures_(textures) {
    litProgram_ = LinkProgram(kLitVertex, kLitFragment);
    depthProgram_ = LinkProgram(kLitVertex, kDepthFragment);
    blitProgram_ = LinkProgram(kBlitVertex, kBlitFragment);
    glGenBuffers(1, &instanceVbo_);
    glGenVertexArrays(1, &quadVao_);

    glGenTextures(1, &shadowMap_);
    glBindTexture(GL_TEXTURE_2D, shadowMap_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, kShadowSize, kShadowSize, 0, GL_DEPTH_COMPONENT, GL_FLOAT,
                 nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Makes sampler2DShadow return the result of comparing a given depth with the stored one,
    // instead of the depth itself.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glGenFramebuffers(1, &shadowFbo_);
    glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowMap_, 0);
    glDrawBuffer(GL_NONE);
    glReadBuffer(GL_NONE);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

SceneRenderer::~SceneRenderer() {
    meshes_.clear();
    glDeleteFramebuffers(1, &shadowFbo_);
    glDeleteTextures(1, &shadowMap_);
    glDeleteVertexArrays(1, &quadVao_);
    glDeleteBuffers(1, &instanceVbo_);
    glDeleteProgram(blitProgram_);
    glDeleteProgram(depthProgram_);
    glDeleteProgram(litProgram_);
}

// Finds or makes the mesh's buffers and refills them when the mesh's version differs from the
// uploaded one. The attribute layout is set once per mesh and stays valid, as refilling keeps the
// buffer names. A new entry starts at version 0, so a mesh must report another number to get its
// first upload.
SceneRenderer::GpuMesh& SceneRenderer::Upload(const Mesh& mesh) {
    auto& slot = meshes_[mesh.id()];
    if (!slot) {
        slot = std::make_unique<GpuMesh>();
        glGenVertexArrays(1, &slot->vao);
        glGenBuffers(1, &slot->vbo);
        glGenBuffers(1, &slot->ebo);
        glBindVertexArray(slot->vao);
        glBindBuffer(GL_ARRAY_BUFFER, slot->vbo);
        const GLsizei stride = 12 * sizeof(float);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(0));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(3 * sizeof(float)));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(6 * sizeof(float)));
        glEnableVertexAttribArray(3);
        glVertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(10 * sizeof(float)));
        // Per instance: a model matrix in four columns and a colour, from the shared instance buffer.
        glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
        const GLsizei istride = 20 * sizeof(float);
        // The matrix columns start at floats 0, 4, 8 and 12, the colour at 16. A divisor of 1
        // moves these attributes on per instance instead of per vertex.
        for (int c = 0; c < 5; ++c) {
            glEnableVertexAttribArray(4 + c);
            glVertexAttribPointer(4 + c, 4, GL_FLOAT, GL_FALSE, istride, reinterpret_cast<void*>(c * 4 * sizeof(float)));
            glVertexAttribDivisor(4 + c, 1);
        }
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, slot->ebo);
        glBindVertexArray(0);
    }
    GpuMesh& g = *slot;
    // Marked before the early return, so an unchanging mesh still counts as used. Last used in
    // frame 100, it stays through frame 400 and is dropped by Draw in frame 401.
    g.lastUsed = frameCount_;
    if (g.version == mesh.version()) return g;
    g.version = mesh.version();
    const auto& v = mesh.vertices();
    const auto& n = mesh.normals();
    const auto& c = mesh.colors();
    const auto& uv = mesh.uv();
    std::vector<float> data;
    data.reserve(v.size() * 12);
    for (size_t i = 0; i < v.size(); ++i) {
        // Missing normals point up and missing colours are white, which leaves the other colour
        // factors as they are.
        Vector3 nn = i < n.size() ? n[i] : Vector3{0, 1, 0};
        Color cc = i < c.size() ? c[i] : Color::White();
        Vector2 tt = i < uv.size() ? uv[i] : Vector2{};
        float row[12] = {v[i].x, v[i].y, v[i].z, nn.x, nn.y, nn.z, cc.r, cc.g, cc.b, cc.a, tt.x, tt.y};
        data.insert(data.end(), row, row + 12);
    }
    std::vector<uint32_t> indices;
    g.offsets.clear();
    g.counts.clear();
    for (int s = 0; s < mesh.subMeshCount(); ++s) {
        const auto& t = mesh.GetTriangles(s);
        // Submeshes are laid end to end: with 6 and 3 indices, the offsets are 0 and 6.
        g.offsets.push_back(static_cast<int>(indices.size()));
        g.counts.push_back(static_cast<int>(t.size()));
        indices.insert(indices.end(), t.begin(), t.end());
    }
    // Needed for the index upload: GL_ELEMENT_ARRAY_BUFFER means the buffer attached to the bound
    // vertex array object.
    glBindVertexArray(g.vao);
    glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(float)), data.data(), GL_STATIC_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)), indices.data(),
                 GL_STATIC_DRAW);
    glBindVertexArray(0);
    return g;
}

// Draws all instances of one submesh with a single call. The caller must have bound the target and
// the right program: the depth program with depthOnly, the lit one without. A missing mesh, no
// matrices, a submesh number out of range or an empty submesh draws nothing.
void SceneRenderer::DrawOne(const DrawCall& draw, bool depthOnly) {
    if (!draw.mesh || draw.matrices.empty()) return;
    const Mesh& mesh = *draw.mesh;
    if (draw.subMesh < 0 || draw.subMesh >= mesh.subMeshCount()) return;
    GpuMesh& g = Upload(mesh);
    if (g.counts[static_cast<size_t>(draw.subMesh)] == 0) return;
    const Material* material = draw.material.get();
    std::vector<Color> colors;
    Color color = material ? material->color() : Color::White();
    bool unlit = false;
    unsigned texture = 0;
    if (material) {
        const std::string& shader = material->shader() ? material->shader()->name() : std::string();
        if (shader == "Silhouette") {
            unlit = true;
            color = material->HasProperty("_OutLineColor") ? material->GetColor("_OutLineColor") : Color::White();
        }
        if (auto t = material->mainTexture()) texture = textures_.Get(t);
    }
    // A single _Color replaces the colour chosen above; an array keeps that colour and multiplies
    // each instance by its own entry. Instances past the end of the array get white, which changes
    // nothing.
    if (draw.properties.HasProperty("_Color")) {
        colors = draw.properties.GetColorArray("_Color");
        if (colors.empty()) color = draw.properties.GetColor("_Color");
    }
    std::vector<float> instances;
    instances.reserve(draw.matrices.size() * 20);
    for (size_t i = 0; i < draw.matrices.size(); ++i) {
        instances.insert(instances.end(), draw.matrices[i].m, draw.matrices[i].m + 16);
        Color c = i < colors.size() ? colors[i] : Color::White();
        float cc[4] = {c.r, c.g, c.b, c.a};
        instances.insert(instances.end(), cc, cc + 4);
    }
    glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances.size() * sizeof(float)), instances.data(),
                 GL_STREAM_DRAW);
    if (!depthOnly) {
        glUniform4f(Uniform(litProgram_, "uColor"), color.r, color.g, color.b, color.a);
        glUniform1i(Uniform(litProgram_, "uUnlit"), unlit ? 1 : 0);
        glUniform1i(Uniform(litProgram_, "uHasTex"), texture ? 1 : 0);
        glUniform1i(Uniform(litProgram_, "uShadows"), shadows_ && draw.receiveShadows && !unlit ? 1 : 0);
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, texture);
    }
    glBindVertexArray(g.vao);
    glDrawElementsInstanced(GL_TRIANGLES, g.counts[static_cast<size_t>(draw.subMesh)], GL_UNSIGNED_INT,
                            reinterpret_cast<void*>(static_cast<size_t>(g.offsets[static_cast<size_t>(draw.subMesh)]) *
                                                    sizeof(uint32_t)),
                            static_cast<GLsizei>(draw.matrices.size()));
    glBindVertexArray(0);
    ++drawCalls_;
}

// Picks the frame's light and brings the shadow map up to date. The first directional light is the
// sun; without one, a fixed direction and a grey light are used, with no shadows. shadows_ ends
// true when the map can be used, shadowChanged_ when it was drawn again this frame.
void SceneRenderer::ShadowPass(const FrameDraws& frame) {
    shadows_ = false;
    shadowChanged_ = false;
    const LightView* sun = nullptr;
    for (const LightView& l : frame.lights)
        if (l.type == LightType::Directional) {
            sun = &l;
            break;
        }
    lightDirection_ = sun ? sun->direction.Normalized() : Vector3{0.3f, -1, 0.4f}.Normalized();
    lightColor_ = sun ? Color{sun->color.r * sun->intensity, sun->color.g * sun->intensity,
                              sun->color.b * sun->intensity, 1}
                      : Color{0.6f, 0.6f, 0.6f, 1};
    if (!sun || sun->shadows == LightShadows::None) return;
    // The light's view covers every shadow caster.
    Vector3 lo{1e30f, 1e30f, 1e30f}, hi{-1e30f, -1e30f, -1e30f};
    int casters = 0;
    for (const DrawCall& d : frame.draws) {
        if (d.shadowCasting == ShadowCastingMode::Off || !d.mesh) continue;
        Bounds b = d.mesh->bounds();
        for (const Matrix4x4& m : d.matrices) {
            // Each instance is bounded by a sphere, so rotation does not matter: the extents'
            // length times the longest matrix column. Extents (1, 2, 2) with scales 1, 2, 1 give r
            // = 3 * 2 = 6.
            Vector3 c = m.MultiplyPoint(b.center);
            float scale = std::max({Vector3{m.m[0], m.m[1], m.m[2]}.Magnitude(), Vector3{m.m[4], m.m[5], m.m[6]}.Magnitude(),
                                    Vector3{m.m[8], m.m[9], m.m[10]}.Magnitude()});
            float r = b.extents.Magnitude() * scale;
            lo = {std::min(lo.x, c.x - r), std::min(lo.y, c.y - r), std::min(lo.z, c.z - r)};
            hi = {std::max(hi.x, c.x + r), std::max(hi.y, c.y + r), std::max(hi.z, c.z + r)};
            ++casters;
        }
    }
    if (casters == 0) return;
    shadowNext_.Clear();
    // Lights and casting draws make up the signature, so a draw that casts nothing can change
    // without costing a new shadow map.
    for (const LightView& l : frame.lights) shadowNext_.Put(l);
    for (const DrawCall& d : frame.draws)
        if (d.shadowCasting != ShadowCastingMode::Off) shadowNext_.Put(d);
    if (shadowValid_ && shadowNext_ == shadowShown_) {
        // The map holds this picture already; its matrix is still the one it was drawn with.
        shadows_ = true;
        return;
    }
    shadowShown_.swap(shadowNext_);
    shadowValid_ = true;
    shadowChanged_ = true;
    Vector3 center = (lo + hi) * 0.5f;
    // Half the box's diagonal, so the box fits whatever the light's direction: 6 by 8 by 0 gives
    // 5. The floor of 0.01 keeps Ortho from dividing by zero.
    float radius = std::max(0.01f, (hi - lo).Magnitude() * 0.5f);
    // A nearly vertical light would be almost parallel to the y axis and leave LookAt without a
    // clear sideways direction, so z serves as up there.
    Vector3 up = std::fabs(lightDirection_.y) > 0.95f ? Vector3{0, 0, 1} : Vector3{0, 1, 0};
    Matrix4x4 view = LookAt(center - lightDirection_ * (radius * 2), center, up);
    // The eye sits 2 radii before the centre, so the casters lie 1 to 3 radii away and the planes
    // leave half a radius at both ends. For radius 10 the casters are at 10 to 30 and the planes
    // at 5 and 35.
    lightViewProjection_ = Ortho(radius, radius * 0.5f, radius * 3.5f) * view;

    glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo_);
    glViewport(0, 0, kShadowSize, kShadowSize);
    // glClear obeys the scissor and the depth mask, so state left by earlier drawing must not
    // limit it.
    glDisable(GL_SCISSOR_TEST);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    glUseProgram(depthProgram_);
    Matrix4x4 identity;
    glUniformMatrix4fv(Uniform(depthProgram_, "uView"), 1, GL_FALSE, identity.m);
    // With the view as identity and the light's matrix as the projection, the shared vertex shader
    // puts gl_Position in the light's clip space.
    glUniformMatrix4fv(Uniform(depthProgram_, "uProj"), 1, GL_FALSE, lightViewProjection_.m);
    glUniformMatrix4fv(Uniform(depthProgram_, "uLightVP"), 1, GL_FALSE, identity.m);
    for (const DrawCall& d : frame.draws)
        if (d.shadowCasting != ShadowCastingMode::Off) DrawOne(d, true);
    shadows_ = true;
}

// Selects where the next draws go: a render texture, or the screen when target is null. An empty
// px means the whole target; width and height are the screen's size and count when target is null.
void SceneRenderer::Bind(const std::shared_ptr<RenderTexture>& target, const Rect& px, int width, int height) {
    if (target) {
        glBindFramebuffer(GL_FRAMEBUFFER, textures_.Framebuffer(target));
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, screenFramebuffer_);
        drewScreen_ = true;
    }
    Rect r = px;
    if (r.width <= 0 || r.height <= 0)
        r = target ? Rect{0, 0, static_cast<float>(target->width()), static_cast<float>(target->height())}
                   : Rect{0, 0, static_cast<float>(width), static_cast<float>(height)};
    glViewport(static_cast<GLint>(r.x), static_cast<GLint>(r.y), static_cast<GLsizei>(r.width),
               static_cast<GLsizei>(r.height));
    // glClear ignores the viewport but obeys the scissor, so a camera with part of the screen
    // clears that part and not its neighbours.
    glEnable(GL_SCISSOR_TEST);
    glScissor(static_cast<GLint>(r.x), static_cast<GLint>(r.y), static_cast<GLsizei>(r.width),
              static_cast<GLsizei>(r.height));
}

// Draws into the bound target: either the single call in only, without asking whether the view
// sees it, or the frame's calls that the view sees. They run in the frame's order with blending
// and depth writes both on, so a see-through mesh must come after what should show behind it.
void SceneRenderer::DrawCalls(const CameraView& view, const FrameDraws& frame, const DrawCall* only) {
    glUseProgram(litProgram_);
    glUniformMatrix4fv(Uniform(litProgram_, "uView"), 1, GL_FALSE, view.view.m);
    glUniformMatrix4fv(Uniform(litProgram_, "uProj"), 1, GL_FALSE, view.projection.m);
    glUniformMatrix4fv(Uniform(litProgram_, "uLightVP"), 1, GL_FALSE, lightViewProjection_.m);
    glUniform3f(Uniform(litProgram_, "uLightDir"), lightDirection_.x, lightDirection_.y, lightDirection_.z);
    glUniform3f(Uniform(litProgram_, "uLightColor"), lightColor_.r, lightColor_.g, lightColor_.b);
    // The two samplers have different types and may not share a texture unit, which they would do
    // at their default of 0.
    glUniform1i(Uniform(litProgram_, "uTex"), 0);
    glUniform1i(Uniform(litProgram_, "uShadow"), 1);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, shadowMap_);
    glActiveTexture(GL_TEXTURE0);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    if (only) {
        DrawOne(*only, false);
        return;
    }
    for (const DrawCall& d : frame.draws)
        if (view.Sees(d)) DrawOne(d, false);
}

// Draws the source over the whole target and leaves that target bound for the steps that follow.
// Without an Outline material the pass stays -1, a plain copy. Pass 0 blurs with weights that add
// up to 0.4 + 2 * 0.2 + 2 * 0.1 = 1, so brightness holds, with offsets in source texels. Passes 1
// and 2 also read _BlurTex.
void SceneRenderer::Blit(const RenderStep& step, int width, int height) {
    Bind(step.target, {}, width, height);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glUseProgram(blitProgram_);
    int pass = -1;
    Vector4 offsets{};
    float strength = 1;
    unsigned blur = 0;
    if (step.material && step.material->shader() && step.material->shader()->name() == "Outline") {
        pass = step.pass;
        offsets = step.material->GetVector("_offsets");
        strength = step.material->GetFloat("_OutlineStrength");
        if (auto b = step.material->GetTexture("_BlurTex")) blur = textures_.Get(b);
    }
    glUniform1i(Uniform(blitProgram_, "uPass"), pass);
    glUniform2f(Uniform(blitProgram_, "uOffsets"), offsets.x, offsets.y);
    glUniform1f(Uniform(blitProgram_, "uStrength"), strength);
    glUniform1i(Uniform(blitProgram_, "uSource"), 0);
    glUniform1i(Uniform(blitProgram_, "uBlur"), 1);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, blur);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, textures_.Get(step.source));
    // The core profile needs a vertex array object bound even though the shader reads no
    // attributes.
    glBindVertexArray(quadVao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    ++drawCalls_;
}

// Carries out the steps in order; a Draw or Clear acts on the target bound before it. Without a
// view, Draw steps are skipped, as there is no camera to draw from.
void SceneRenderer::RunSteps(const CameraView* view, const std::vector<RenderStep>& steps, const FrameDraws& frame,
                             int width, int height) {
    for (const RenderStep& s : steps) {
        switch (s.kind) {
        case RenderStep::Kind::SetTarget:
            Bind(s.target, {}, width, height);
            break;
        case RenderStep::Kind::Clear:
            // Lets the clear cover the whole target, not just the rectangle set by Bind.
            glDisable(GL_SCISSOR_TEST);
            glClearColor(s.backgroundColor.r, s.backgroundColor.g, s.backgroundColor.b, s.backgroundColor.a);
            glDepthMask(GL_TRUE);
            glClear((s.clearColor ? GL_COLOR_BUFFER_BIT : 0u) | (s.clearDepth ? GL_DEPTH_BUFFER_BIT : 0u));
            break;
        case RenderStep::Kind::Draw:
            if (view) DrawCalls(*view, frame, &s.draw);
            break;
        case RenderStep::Kind::Blit:
            Blit(s, width, height);
            break;
        }
    }
}

// Tells whether a camera's texture still shows what this frame would draw. It also stores this
// frame's signature as the one shown, so after false the camera must really be drawn. It has to
// run after ShadowPass, whose results it reads.
bool SceneRenderer::Unchanged(const CameraView& view, const FrameDraws& frame) {
    Kept& k = kept_[view.camera];
    k.frame = frameCount_;
    // Only a camera whose whole output is a texture of its own: the screen is drawn afresh each time,
    // and a pass that reads another texture may read one that changed.
    bool own = view.target != nullptr && frame.steps.empty();
    for (const RenderStep& step : view.steps) {
        if ((step.kind == RenderStep::Kind::SetTarget || step.kind == RenderStep::Kind::Blit) && !step.target) own = false;
        // A blit source counts as the camera's own when it is one of its two targets or the target
        // of one of its steps.
        if (step.kind == RenderStep::Kind::Blit && step.source) {
            bool written = step.source == view.sceneTarget || step.source == view.target;
            for (const RenderStep& earlier : view.steps) written = written || earlier.target == step.source;
            own = own && written;
        }
    }
    FrameSignature next;
    next.Put(view);
    bool receives = false;
    for (const DrawCall& d : frame.draws)
        if (view.Sees(d)) {
            next.Put(d);
            receives = receives || d.receiveShadows;
        }
    next.Put(shadows_);
    next.Put(lightDirection_);
    next.Put(lightColor_);
    const uint64_t framebuffer = textures_.Generation(view.target);
    // A new shadow map counts only for a camera that shows shadows.
    bool same = own && k.framebuffer == framebuffer && next == k.drawn && !(receives && shadows_ && shadowChanged_);
    k.framebuffer = framebuffer;
    k.drawn.swap(next);
    if (!own) k.framebuffer = 0;
    return same;
}

// Renders the frame: shadows, then the frame's own steps seen through the first camera, then the
// cameras in order. It ends with the screen bound at full viewport and the scissor and depth tests
// off, whatever the cameras left set.
void SceneRenderer::Draw(const FrameDraws& frame, int width, int height) {
    ++frameCount_;
    drawCalls_ = 0;
    camerasDrawn_ = camerasKept_ = 0;
    drewScreen_ = false;
    ShadowPass(frame);
    const CameraView* first = frame.cameras.empty() ? nullptr : &frame.cameras.front();
    RunSteps(first, frame.steps, frame, width, height);
    for (const CameraView& view : frame.cameras) {
        if (Unchanged(view, frame)) {
            ++camerasKept_;
            continue;
        }
        ++camerasDrawn_;
        if (view.sceneTarget) Bind(view.sceneTarget, {}, width, height);
        else Bind(view.target, view.pixelRect, width, height);
        const Color& bg = view.backgroundColor;
        // A texture keeps the background's alpha, so it can be laid over other pictures; the
        // screen is made opaque.
        glClearColor(bg.r, bg.g, bg.b, view.target || view.sceneTarget ? bg.a : 1.0f);
        glDepthMask(GL_TRUE);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        DrawCalls(view, frame, nullptr);
        RunSteps(&view, view.steps, frame, width, height);
    }
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_DEPTH_TEST);
    glBindFramebuffer(GL_FRAMEBUFFER, screenFramebuffer_);
    glViewport(0, 0, width, height);
    // Unchanged stamped this frame's number on the cameras present, so entries with an older
    // number belong to cameras that are gone.
    for (auto it = kept_.begin(); it != kept_.end();)
        it = it->second.frame != frameCount_ ? kept_.erase(it) : std::next(it);
    // Meshes no draw has used for a while leave the GPU.
    for (auto it = meshes_.begin(); it != meshes_.end();)
        it = frameCount_ - it->second->lastUsed > 300 ? meshes_.erase(it) : std::next(it);
}

} // namespace Engine::Desktop
