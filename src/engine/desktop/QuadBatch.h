// Batched drawing of textured, coloured triangles in screen pixels, with scissor clipping. A pass is
// recorded first and drawn by Submit, so that its signature can tell whether it needs drawing at all.
#pragma once
#include <cstdint>
#include <vector>

#include "engine/Math.h"

namespace Engine {
class FrameSignature;
}

namespace Engine::Desktop {

struct Vertex {
    float x, y;
    float u, v;
    uint8_t r, g, b, a;
};

/// A pixel rectangle clip (y up from the bottom of the target), or none; and the mask depth: with
/// `stencil` > 0 only pixels inside that many nested mask shapes are drawn.
struct Clip {
    bool on = false;
    int x = 0, y = 0, width = 0, height = 0;
    int stencil = 0;
    bool operator==(const Clip&) const = default;
};

/// What the quads queued next do to the mask shapes in the stencil buffer instead of drawing colour.
enum class MaskWrite { None, Add, Remove };

class QuadBatch {
public:
    QuadBatch();
    ~QuadBatch();
    QuadBatch(const QuadBatch&) = delete;
    QuadBatch& operator=(const QuadBatch&) = delete;

    /// Starts recording a pass over a target of this size in pixels.
    void Begin(int width, int height);
    /// A quad with corners in order bottom-left, top-left, top-right, bottom-right.
    void Quad(unsigned texture, const Vector2 (&p)[4], const Vector2 (&uv)[4], Color color, const Clip& clip);
    /// A triangle fan around p[0].
    void Fan(unsigned texture, const std::vector<Vector2>& p, const std::vector<Vector2>& uv, Color color,
             const Clip& clip);
    /// Ends the batch queued so far (the next quads start a new one).
    void Flush();
    /// From now on, quads add their opaque pixels to the mask shapes (a clip with `stencil` = n turns
    /// depth n into n + 1 there), take them away again (n back to n - 1), or draw colour (None).
    void SetMaskWrite(MaskWrite mode);
    /// Empties the stencil buffer of the target being drawn.
    void ClearMasks();
    /// Adds the recorded pass (vertices, textures, clips, mask steps, in order) to `signature`.
    void Sign(FrameSignature& signature);
    /// Draws the recorded pass into the bound framebuffer.
    void Submit();
    /// Draw calls issued by the last Submit.
    int drawCalls() const { return drawCalls_; }
    /// A 1 × 1 white texture for untextured shapes.
    unsigned whiteTexture() const { return white_; }

private:
    /// One recorded step: a run of vertices drawn with one texture, clip and mask mode, or a clear of
    /// the mask shapes.
    struct Command {
        bool clearMasks = false;
        unsigned texture = 0;
        Clip clip;
        MaskWrite maskWrite = MaskWrite::None;
        size_t first = 0, count = 0;
    };
    void Switch(unsigned texture, const Clip& clip);
    void Issue(const Command& c);
    static Vertex V(Vector2 p, Vector2 uv, Color c);
    unsigned program_ = 0, vao_ = 0, vbo_ = 0, white_ = 0;
    int screenLoc_ = -1;
    int alphaClipLoc_ = -1;
    MaskWrite maskWrite_ = MaskWrite::None;
    int width_ = 0, height_ = 0;
    unsigned texture_ = 0;
    Clip clip_;
    std::vector<Vertex> vertices_;
    /// Where the batch being queued starts in `vertices_`.
    size_t batchStart_ = 0;
    std::vector<Command> commands_;
    int drawCalls_ = 0;
};

/// Compiles and links a vertex and a fragment shader; throws std::runtime_error with the log.
unsigned LinkProgram(const char* vertexSource, const char* fragmentSource);

} // namespace Engine::Desktop
