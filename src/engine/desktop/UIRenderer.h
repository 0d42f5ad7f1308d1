// Draws the engine's UI tree: every enabled canvas in sorting order, its images, raw images, texts
// and simple particles, faded by canvas groups and clipped by masks; then the immediate-mode GUI.
#pragma once
#include <string>
#include <vector>

#include "engine/Camera.h"
#include "engine/Math.h"
#include "engine/desktop/QuadBatch.h"
#include "engine/ui/UITypes.h"

namespace Engine {
class Canvas;
class GameObject;
class Graphic;
class Image;
class RawImage;
class Text;
class ParticleSystem;
} // namespace Engine

namespace Engine::Desktop {

class FontAtlas;
class TextureCache;

/// Where text goes and how it is laid out.
struct TextStyle {
    float size = 14;
    float lineSpacing = 1;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;
    bool truncate = true;
    bool richText = true;
};

class UIRenderer {
public:
    UIRenderer(QuadBatch& batch, TextureCache& textures, const FontAtlas* font)
        : batch_(batch), textures_(textures), font_(font) {}

    /// Draws the canvases on a screen of `width` × `height` pixels.
    void DrawCanvases(int width, int height);
    /// Draws the last immediate-mode GUI phase on top.
    void DrawGUI(int width, int height);
    /// Graphics drawn by the last DrawCanvases.
    int graphicsDrawn() const { return graphics_; }

    /// One laid-out glyph: its rectangle in local units (y up), its texture corners and colour.
    struct GlyphQuad {
        Rect rect;
        Vector2 uv0, uv1;
        Color color;
    };
    /// Lays `text` out in `rect`; returns the number of lines shown.
    int LayoutText(const std::string& text, const Rect& rect, const TextStyle& style, Color color,
                   std::vector<GlyphQuad>& out) const;

private:
    struct Space;
    void DrawRoot(Canvas* canvas, int width, int height);
    void Visit(GameObject* go, const Matrix4x4& parentWorld, float alpha, Clip clip, const Space& space, bool root);
    void DrawImage(const Image& image, const Space& space, Color tint, Vector2 offset, const Clip& clip);
    void DrawRawImage(const RawImage& image, const Space& space, Color tint, const Clip& clip);
    /// Nine parts: the corners at their size, the edges stretched along, the centre both ways.
    void DrawSliced(const Image& image, const Rect& r, Vector2 uv0, Vector2 uv1, const Space& space, Color color,
                    unsigned tex, const Clip& clip);
    /// The sprite repeated at its own size.
    void DrawTiled(const Image& image, const Rect& r, Vector2 uv0, Vector2 uv1, const Space& space, Color color,
                   unsigned tex, const Clip& clip);
    /// Draws a mask's picture for its shape (into the stencil while the batch writes masks).
    void DrawShape(const Graphic& graphic, const Space& space, const Clip& clip);
    void DrawText(const Text& text, const Space& space, Color tint, Vector2 offset, const Clip& clip);
    void DrawParticles(const ParticleSystem& particles, const Space& space, float alpha, const Clip& clip);
    void DrawLocalText(const std::string& text, const Rect& rect, const TextStyle& style, Color color,
                       const Space& space, Vector2 offset, const Clip& clip);

    QuadBatch& batch_;
    TextureCache& textures_;
    const FontAtlas* font_;
    int graphics_ = 0;
};

/// The screen-pixel clip of a local rectangle seen through `toScreen` (its bounding box).
Clip ClipOf(const Vector2 (&screenCorners)[4], const Clip& outer);

} // namespace Engine::Desktop
