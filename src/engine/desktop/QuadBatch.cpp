/*
 * Records a 2D pass as one vertex array plus a list of commands, then replays it with OpenGL.
 * Begin resets the recording; Quad and Fan append triangles, and a change of texture, clip or mask
 * mode closes the current run of vertices into a command through Flush. Sign and Submit both flush
 * first, so the last run is included, and both leave the recording in place until the next Begin.
 * Creating, submitting and destroying need the OpenGL context current; recording makes no GL
 * calls.
 */
#include "engine/desktop/QuadBatch.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/desktop/GL.h"
#include "engine/render/FrameSignature.h"

namespace Engine::Desktop {
namespace {
// Turns pixels into clip space with y up: on a target 1280 wide, x = 320 gives 320 / 1280 * 2 - 1
// = -0.5.
const char* kVertex = R"(#version 330 core
layout(location = 0) in vec2 aPos;
layout(location = 1) in vec2 aUV;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreen;
out vec2 vUV;
out vec4 vColor;
void main() {
    vUV = aUV;
    vColor = aColor;
    gl_Position = vec4(aPos / uScreen * 2.0 - 1.0, 0.0, 1.0);
})";
const char* kFragment = R"(#version 330 core
in vec2 vUV;
in vec4 vColor;
uniform sampler2D uTex;
uniform float uAlphaClip;
out vec4 oColor;
void main() {
    oColor = texture(uTex, vUV) * vColor;
    if (oColor.a < uAlphaClip) discard;
})";

unsigned Compile(GLenum kind, const char* source) {
    GLuint s = glCreateShader(kind);
    glShaderSource(s, 1, &source, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        glGetShaderInfoLog(s, sizeof log, nullptr, log);
        glDeleteShader(s);
        throw std::runtime_error(std::string("shader does not compile: ") + log);
    }
    return s;
}

// Adding 0.5 rounds to the nearest step instead of cutting off: 0.5 gives 127.5 + 0.5 = 128.
uint8_t Byte(float f) { return static_cast<uint8_t>(std::clamp(f, 0.0f, 1.0f) * 255.0f + 0.5f); }
} // namespace

unsigned LinkProgram(const char* vertexSource, const char* fragmentSource) {
    GLuint vs = Compile(GL_VERTEX_SHADER, vertexSource);
    GLuint fs = Compile(GL_FRAGMENT_SHADER, fragmentSource);
    GLuint p = glCreateProgram();
    glAttachShader(p, vs);
    glAttachShader(p, fs);
    glLinkProgram(p);
    // Shaders still attached are just marked for deletion here and go away with the program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(p, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        glGetProgramInfoLog(p, sizeof log, nullptr, log);
        glDeleteProgram(p);
        throw std::runtime_error(std::string("shader program does not link: ") + log);
    }
    return p;
}

QuadBatch::QuadBatch() {
    program_ = LinkProgram(kVertex, kFragment);
    screenLoc_ = glGetUniformLocation(program_, "uScreen");
    alphaClipLoc_ = glGetUniformLocation(program_, "uAlphaClip");
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    // The vertex array object remembers the layout and the buffer, so later refills of vbo_ need
    // no new attribute setup.
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, x)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, u)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, r)));
    glBindVertexArray(0);
    const uint8_t white[4] = {255, 255, 255, 255};
    glGenTextures(1, &white_);
    glBindTexture(GL_TEXTURE_2D, white_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    // The default minifying filter expects mipmaps; without them the texture would be incomplete
    // and not sample as white.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

QuadBatch::~QuadBatch() {
    glDeleteTextures(1, &white_);
    glDeleteBuffers(1, &vbo_);
    glDeleteVertexArrays(1, &vao_);
    glDeleteProgram(program_);
}

void QuadBatch::Begin(int width, int height) {
    width_ = width;
    height_ = height;
    vertices_.clear();
    commands_.clear();
    batchStart_ = 0;
    texture_ = 0;
    clip_ = {};
    maskWrite_ = MaskWrite::None;
}

void QuadBatch::SetMaskWrite(MaskWrite mode) {
    if (mode == maskWrite_) return;
    // Flush stamps a run with the current mode, so quads already queued must be closed before it
    // changes.
    Flush();
    maskWrite_ = mode;
}

void QuadBatch::ClearMasks() {
    Flush();
    Command c;
    c.clearMasks = true;
    commands_.push_back(c);
}

Vertex QuadBatch::V(Vector2 p, Vector2 uv, Color c) { return {p.x, p.y, uv.x, uv.y, Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)}; }

void QuadBatch::Switch(unsigned texture, const Clip& clip) {
    // Untextured shapes share the white texel, which leaves the vertex colour as it is and lets
    // them batch together.
    if (texture == 0) texture = white_;
    if (texture != texture_ || !(clip == clip_)) {
        Flush();
        texture_ = texture;
        clip_ = clip;
    }
}

void QuadBatch::Quad(unsigned texture, const Vector2 (&p)[4], const Vector2 (&uv)[4], Color color, const Clip& clip) {
    // A mask's shape is its picture's, whatever its colour's alpha.
    if (maskWrite_ != MaskWrite::None) color.a = 1;
    if (color.a <= 0) return;
    Switch(texture, clip);
    // The two triangles share the diagonal 0-2, so four corners become six vertices.
    const int order[6] = {0, 1, 2, 0, 2, 3};
    for (int i : order) vertices_.push_back(V(p[i], uv[i], color));
}

void QuadBatch::Fan(unsigned texture, const std::vector<Vector2>& p, const std::vector<Vector2>& uv, Color color,
                    const Clip& clip) {
    if (maskWrite_ != MaskWrite::None) color.a = 1;
    if (color.a <= 0 || p.size() < 3 || uv.size() != p.size()) return;
    Switch(texture, clip);
    // The triangles all start at p[0]: five points give 3 triangles, or 9 vertices. A convex
    // outline is filled exactly.
    for (size_t i = 1; i + 1 < p.size(); ++i) {
        vertices_.push_back(V(p[0], uv[0], color));
        vertices_.push_back(V(p[i], uv[i], color));
        vertices_.push_back(V(p[i + 1], uv[i + 1], color));
    }
}

void QuadBatch::Flush() {
    if (vertices_.size() == batchStart_) return;
    // Nothing could show through an empty clip, and glScissor rejects negative sizes, so the run's
    // vertices are taken back and batchStart_ stays put.
    if (clip_.on && (clip_.width <= 0 || clip_.height <= 0)) {
        vertices_.resize(batchStart_);
        return;
    }
    commands_.push_back({false, texture_, clip_, maskWrite_, batchStart_, vertices_.size() - batchStart_});
    batchStart_ = vertices_.size();
}

void QuadBatch::Sign(FrameSignature& signature) {
    Flush();
    signature.Put(width_);
    signature.Put(height_);
    signature.PutArray(vertices_);
    signature.Put(static_cast<uint64_t>(commands_.size()));
    // Fields go in one by one, so padding inside the structs cannot make equal passes differ. A
    // texture counts by its GL name, not its pixels.
    for (const Command& c : commands_) {
        signature.Put(c.clearMasks);
        signature.Put(c.texture);
        signature.Put(c.clip.on);
        signature.Put(c.clip.x);
        signature.Put(c.clip.y);
        signature.Put(c.clip.width);
        signature.Put(c.clip.height);
        signature.Put(c.clip.stencil);
        signature.Put(c.maskWrite);
        signature.Put(static_cast<uint64_t>(c.first));
        signature.Put(static_cast<uint64_t>(c.count));
    }
}

void QuadBatch::Submit() {
    Flush();
    drawCalls_ = 0;
    if (commands_.empty()) return;
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)), vertices_.data(),
                 GL_STREAM_DRAW);
    for (const Command& c : commands_) Issue(c);
}

void QuadBatch::Issue(const Command& c) {
    if (c.clearMasks) {
        // glClear obeys both the scissor rectangle and the stencil write mask, so both are opened
        // up to clear the whole buffer.
        glDisable(GL_SCISSOR_TEST);
        glStencilMask(0xFF);
        glClearStencil(0);
        glClear(GL_STENCIL_BUFFER_BIT);
        return;
    }
    glUseProgram(program_);
    glUniform2f(screenLoc_, static_cast<float>(width_), static_cast<float>(height_));
    glEnable(GL_BLEND);
    // Alpha is accumulated apart from colour, so a target texture ends up with its real coverage:
    // 0.5 over 0.5 gives 0.5 + 0.5 * 0.5 = 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    if (c.clip.on) {
        glEnable(GL_SCISSOR_TEST);
        glScissor(c.clip.x, c.clip.y, c.clip.width, c.clip.height);
    } else {
        glDisable(GL_SCISSOR_TEST);
    }
    const bool writing = c.maskWrite != MaskWrite::None;
    if (c.clip.stencil > 0 || writing) {
        glEnable(GL_STENCIL_TEST);
        glStencilMask(0xFF);
        // Passing needs exact equality with the clip's depth. Adding at depth 1 turns 1 into 2,
        // and an overlapping triangle of the same mask then finds 2 and leaves it, so no pixel is
        // counted twice.
        glStencilFunc(GL_EQUAL, c.clip.stencil, 0xFF);
        glStencilOp(GL_KEEP, GL_KEEP,
                    c.maskWrite == MaskWrite::Add ? GL_INCR : c.maskWrite == MaskWrite::Remove ? GL_DECR : GL_KEEP);
    } else {
        glDisable(GL_STENCIL_TEST);
    }
    if (writing) glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    // Mask shapes follow the picture's opaque half, so a round mask clips round.
    glUniform1f(alphaClipLoc_, writing ? 0.5f : -1.0f);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, c.texture);
    glBindVertexArray(vao_);
    glDrawArrays(GL_TRIANGLES, static_cast<GLint>(c.first), static_cast<GLsizei>(c.count));
    glBindVertexArray(0);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_STENCIL_TEST);
    // A colour mask left off would also block later clears and draws.
    if (writing) glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    ++drawCalls_;
}

} // namespace Engine::Desktop
