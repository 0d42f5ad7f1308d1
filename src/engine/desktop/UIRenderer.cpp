/*
 * Draws the canvases and the immediate-mode GUI as textured quads and fans in screen pixels,
 * handed to one shared batch. DrawCanvases picks and sorts the canvases that draw in their own
 * turn, and DrawRoot starts a recursive Visit from each. Visit carries the world matrix, group
 * alpha and clip down the tree, and sends graphics to the drawing method for their type. Order in
 * the batch is what puts one thing over another, so parents go in before children and shadows
 * before their text. Canvas text and GUI text share LayoutText, which only measures and places
 * glyphs. DrawCanvases and DrawGUI both end by flushing the batch.
 */
#include "engine/desktop/UIRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/GUI.h"
#include "engine/GameObject.h"
#include "engine/ParticleSystem.h"
#include "engine/desktop/FontAtlas.h"
#include "engine/desktop/TextureCache.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRoles.h"

namespace Engine::Desktop {

/// How local points of the object being drawn reach screen pixels.
struct UIRenderer::Space {
    // Null for overlay canvases and the GUI, whose world units are already screen pixels.
    const Camera* camera = nullptr;
    Matrix4x4 world;
    Vector2 ToScreen(Vector3 local) const {
        Vector3 w = world.MultiplyPoint(local);
        return camera ? camera->WorldToScreenPoint(w).xy() : w.xy();
    }
    // The order is bottom left, top left, top right, bottom right. The uv arrays passed to the
    // batch follow the same order; changing one without the other would turn the pictures.
    void Corners(const Rect& r, Vector2 (&out)[4]) const {
        out[0] = ToScreen({r.xMin(), r.yMin(), 0});
        out[1] = ToScreen({r.xMin(), r.yMax(), 0});
        out[2] = ToScreen({r.xMax(), r.yMax(), 0});
        out[3] = ToScreen({r.xMax(), r.yMin(), 0});
    }
};

namespace {
Color Tinted(Color c, Color tint) { return {c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a}; }

// The padding is left, bottom, right, top in x, y, z, w. Too much padding gives size 0, never a
// negative one: width 10 with 6 on both sides ends at 0.
Rect Shrunk(const Rect& r, Vector4 pad) {
    return {r.x + pad.x, r.y + pad.y, std::max(0.0f, r.width - pad.x - pad.z), std::max(0.0f, r.height - pad.y - pad.w)};
}

/// Fits a picture of `aspect` (width / height) inside `r`, centred.
Rect Fit(const Rect& r, float aspect) {
    // A shape without area or aspect cannot be fitted and comes back as it was. Otherwise one side
    // is kept: 200 × 100 at aspect 1 becomes 100 × 100, moved right by 50.
    if (aspect <= 0 || r.width <= 0 || r.height <= 0) return r;
    if (r.width / r.height > aspect) {
        float w = r.height * aspect;
        return {r.x + (r.width - w) / 2, r.y, w, r.height};
    }
    float h = r.width / aspect;
    return {r.x, r.y + (r.height - h) / 2, r.width, h};
}

/// Where the ray from `c` at `angle` (radians) leaves `r`.
Vector2 RayToEdge(const Rect& r, Vector2 c, float angle) {
    // Only the sides the ray heads towards are tested, and the nearest crossing wins. The
    // thresholds leave out an axis the ray runs along, which would divide by almost zero.
    float dx = std::cos(angle), dy = std::sin(angle);
    float t = 1e30f;
    if (dx > 1e-6f) t = std::min(t, (r.xMax() - c.x) / dx);
    if (dx < -1e-6f) t = std::min(t, (r.xMin() - c.x) / dx);
    if (dy > 1e-6f) t = std::min(t, (r.yMax() - c.y) / dy);
    if (dy < -1e-6f) t = std::min(t, (r.yMin() - c.y) / dy);
    // A ray that meets no side ahead of it stays at its start, so the fan gets a point without
    // area instead of one far away.
    if (t > 1e29f || t < 0) t = 0;
    return {c.x + dx * t, c.y + dy * t};
}

/// The filled polygon of a radial fill as a fan around its centre, in local units.
std::vector<Vector2> RadialFan(const Rect& r, Image::FillMethod method, int origin, bool clockwise, float amount) {
    constexpr float kPi = 3.14159265358979f;
    Vector2 c = r.center();
    float startDeg = 0, range = 360;
    // The remainder of a negative number is negative in C++, so 4 is added to keep the array index
    // in 0 to 3: -1 becomes 3.
    int k = ((origin % 4) + 4) % 4;
    if (method == Image::FillMethod::Radial360) {
        // Origins 0, 1, 2 and 3 start pointing down, right, up and left.
        startDeg = -90.0f + 90.0f * static_cast<float>(k);
        range = 360;
    } else if (method == Image::FillMethod::Radial180) {
        // The centre sits in the middle of one side, and the half turn sweeps across the
        // rectangle. For origin 0 it is the bottom side: clockwise runs from 180 degrees over the
        // top to 0.
        const Vector2 centres[4] = {{c.x, r.yMin()}, {r.xMin(), c.y}, {c.x, r.yMax()}, {r.xMax(), c.y}};
        c = centres[k];
        startDeg = 180.0f - 90.0f * static_cast<float>(k);
        range = 180;
        // The other direction starts at the opposite end of the same half turn, so both cover the
        // same half: for origin 0, from 0 up to 180 degrees.
        if (!clockwise) startDeg -= 180;
    } else {
        // The centre sits in a corner, and the quarter turn lies between the two sides that meet
        // there. For the bottom left, clockwise runs from 90 degrees to 0.
        const Vector2 corners[4] = {{r.xMin(), r.yMin()}, {r.xMin(), r.yMax()}, {r.xMax(), r.yMax()}, {r.xMax(), r.yMin()}};
        c = corners[k];
        startDeg = 90.0f - 90.0f * static_cast<float>(k);
        range = 90;
        if (!clockwise) startDeg -= 90;
    }
    float dir = clockwise ? -1.0f : 1.0f;
    float sweep = range * amount;
    std::vector<float> steps;
    // Rays are at most 5 degrees apart, and there is at least one step: a sweep of 45 degrees
    // gives 9 steps and 10 rays.
    int n = std::max(1, static_cast<int>(std::ceil(sweep / 5.0f)));
    for (int i = 0; i <= n; ++i) steps.push_back(sweep * static_cast<float>(i) / static_cast<float>(n));
    // The rectangle's corners inside the sweep keep the outline exact.
    const Vector2 corners[4] = {{r.xMin(), r.yMin()}, {r.xMin(), r.yMax()}, {r.xMax(), r.yMax()}, {r.xMax(), r.yMin()}};
    for (const Vector2& p : corners) {
        // In a quarter fill one corner is the centre itself and has no direction from it.
        if (std::fabs(p.x - c.x) < 1e-4f && std::fabs(p.y - c.y) < 1e-4f) continue;
        float a = std::atan2(p.y - c.y, p.x - c.x) / kPi * 180.0f;
        // Degrees from the start in the direction of the sweep; 720 keeps the value positive
        // before fmod. In a square filled clockwise from the bottom left, the top right corner is
        // at 45 degrees: (45 - 90) × -1 + 720 = 765, which leaves 45. At amount 0.75 the sweep is
        // 67.5, so that corner is added.
        float along = std::fmod((a - startDeg) * dir + 720.0f, 360.0f);
        if (along > 0 && along < sweep) steps.push_back(along);
    }
    // The corners were added at the end; sorted, the outline runs one way round and the triangles
    // do not fold over each other.
    std::sort(steps.begin(), steps.end());
    std::vector<Vector2> fan{c};
    for (float s : steps) fan.push_back(RayToEdge(r, c, (startDeg + dir * s) * kPi / 180.0f));
    return fan;
}

/// A colour named in a rich-text tag ("#rrggbb", "#rrggbbaa" or a few names).
bool ParseColor(std::string_view v, Color& out) {
    auto hex = [](char ch) -> int {
        if (ch >= '0' && ch <= '9') return ch - '0';
        if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
        if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
        return -1;
    };
    if (!v.empty() && v.front() == '"') v.remove_prefix(1);
    if (!v.empty() && v.back() == '"') v.remove_suffix(1);
    // The lengths count the "#": 4 is the short form with one digit per channel, 7 has no alpha
    // and 9 has it. Another length falls through to the names and fails there.
    if (!v.empty() && v[0] == '#' && (v.size() == 7 || v.size() == 9 || v.size() == 4)) {
        // Alpha stays 1 for the forms that do not name it.
        float ch[4] = {1, 1, 1, 1};
        if (v.size() == 4) {
            for (int i = 0; i < 3; ++i) {
                int d = hex(v[1 + i]);
                if (d < 0) return false;
                // Multiplying by 17 doubles the hex digit: 8 becomes 136, the same as "88".
                ch[i] = static_cast<float>(d * 17) / 255.0f;
            }
        } else {
            // Length 7 runs three times and length 9 four times. "#ff8000" gives 1, 128 / 255 and
            // 0.
            for (size_t i = 0; i * 2 + 1 < v.size(); ++i) {
                int hi = hex(v[1 + i * 2]), lo = hex(v[2 + i * 2]);
                if (hi < 0 || lo < 0) return false;
                ch[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
            }
        }
        out = {ch[0], ch[1], ch[2], ch[3]};
        return true;
    }
    struct Named {
        const char* name;
        Color c;
    };
    static const Named names[] = {{"white", {1, 1, 1, 1}},     {"black", {0, 0, 0, 1}},  {"red", {1, 0, 0, 1}},
                                  {"green", {0, 0.5f, 0, 1}}, {"blue", {0, 0, 1, 1}},   {"yellow", {1, 0.92f, 0.016f, 1}},
                                  {"orange", {1, 0.65f, 0, 1}}, {"grey", {0.5f, 0.5f, 0.5f, 1}}};
    // Names must match whole and in lower case. On failure `out` is left untouched.
    for (const Named& n : names)
        if (v == n.name) {
            out = n.c;
            return true;
        }
    return false;
}

struct Run {
    char32_t cp;
    Color color;
};

/// The characters of a text with their colours; known rich-text tags are taken out.
std::vector<Run> Runs(const std::string& text, bool rich, Color base) {
    std::vector<Run> runs;
    // The base colour lies at the bottom and is never popped, so back() is valid however many
    // closing tags the text has.
    std::vector<Color> stack{base};
    std::u32string cps = FontAtlas::Decode(text);
    for (size_t i = 0; i < cps.size(); ++i) {
        if (rich && cps[i] == U'<') {
            size_t end = cps.find(U'>', i);
            if (end != std::u32string::npos) {
                std::string tag;
                // Characters beyond ASCII become "?", so the tag can be compared as plain bytes.
                for (size_t k = i + 1; k < end; ++k) tag.push_back(cps[k] < 0x80 ? static_cast<char>(cps[k]) : '?');
                Color c;
                // Bold, italic and size tags are removed without effect. An unknown tag, or a
                // colour that cannot be parsed, is kept as text: its "<" becomes a run and the
                // scan goes on with the next character.
                bool known = true;
                // The tag replaces the base colour but its alpha is multiplied by the base's, so
                // coloured words fade with the rest of the text.
                if (tag.rfind("color=", 0) == 0 && ParseColor(std::string_view(tag).substr(6), c))
                    stack.push_back({c.r, c.g, c.b, c.a * base.a});
                else if (tag == "/color") {
                    if (stack.size() > 1) stack.pop_back();
                } else if (!(tag == "b" || tag == "/b" || tag == "i" || tag == "/i" || tag.rfind("size=", 0) == 0 ||
                             tag == "/size"))
                    known = false;
                if (known) {
                    i = end;
                    continue;
                }
            }
        }
        runs.push_back({cps[i], stack.back()});
    }
    return runs;
}
} // namespace

// Takes the upright box around the four points, so a rotated rectangle clips to its bounds, then
// cuts it with `outer` if that is on.
Clip ClipOf(const Vector2 (&p)[4], const Clip& outer) {
    float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
    for (const Vector2& q : p) {
        x0 = std::min(x0, q.x);
        x1 = std::max(x1, q.x);
        y0 = std::min(y0, q.y);
        y1 = std::max(y1, q.y);
    }
    // Edges are rounded, not position and size, so two rectangles that share an edge also share
    // the pixel border. floor(x + 0.5) rounds the same way on both sides of zero.
    int ix0 = static_cast<int>(std::floor(x0 + 0.5f)), iy0 = static_cast<int>(std::floor(y0 + 0.5f));
    int ix1 = static_cast<int>(std::floor(x1 + 0.5f)), iy1 = static_cast<int>(std::floor(y1 + 0.5f));
    if (outer.on) {
        ix0 = std::max(ix0, outer.x);
        iy0 = std::max(iy0, outer.y);
        ix1 = std::min(ix1, outer.x + outer.width);
        iy1 = std::min(iy1, outer.y + outer.height);
    }
    // Rectangles that do not meet give size 0 with the clip still on, which lets nothing through:
    // 150 to 200 inside 0 to 100 has a width of 0, not -50.
    return {true, ix0, iy0, std::max(0, ix1 - ix0), std::max(0, iy1 - iy0)};
}

// Works in the rectangle's own units with y upwards: breaks the runs into lines, decides how many
// are shown, then places the glyphs from the top line down. Quads are appended to `out`, and the
// result is the number of lines shown, 0 when there is nothing to lay out.
int UIRenderer::LayoutText(const std::string& text, const Rect& rect, const TextStyle& style, Color color,
                           std::vector<GlyphQuad>& out) const {
    if (!font_ || text.empty() || style.size <= 0) return 0;
    // Glyph measures are stored at the baked height and scaled here: size 16 from a height of 32
    // gives 0.5.
    const float k = style.size / font_->bakedHeight();
    const float lineHeight = (font_->ascent() + font_->descent() + font_->lineGap()) * k * style.lineSpacing;
    std::vector<Run> runs = Runs(text, style.richText, color);

    // Break into lines: at new lines, and at the last space before the width runs out.
    struct Line {
        size_t begin, end;
        float width;
    };
    std::vector<Line> lines;
    const float maxWidth = style.wrap && rect.width > 0 ? rect.width : 1e30f;
    size_t begin = 0, lastSpace = SIZE_MAX;
    float width = 0, widthAtSpace = 0;
    for (size_t i = 0; i < runs.size(); ++i) {
        char32_t cp = runs[i].cp;
        if (cp == U'\n') {
            // The new line itself belongs to no line: `end` stops before it and the next line
            // begins after it.
            lines.push_back({begin, i, width});
            begin = i + 1;
            width = 0;
            lastSpace = SIZE_MAX;
            continue;
        }
        float adv = font_->Get(cp).advance * k;
        if (cp == U' ') {
            lastSpace = i;
            // The width before the space, so a line broken there does not count it.
            widthAtSpace = width;
        }
        // A space never causes a break; it may hang over the edge. The test i > begin keeps at
        // least one character on a line, so a box narrower than a glyph still moves forward.
        if (width + adv > maxWidth && i > begin && cp != U' ') {
            if (lastSpace != SIZE_MAX && lastSpace > begin) {
                lines.push_back({begin, lastSpace, widthAtSpace});
                begin = lastSpace + 1;
                width = 0;
                // Measures again what moves to the new line; character i is added below. With
                // advances of 10 and a limit of 50, "abc def" breaks at "e": the first line is
                // "abc" with 30, "d" brings 10 along, and "e" makes it 20.
                for (size_t j = begin; j < i; ++j) width += font_->Get(runs[j].cp).advance * k;
            } else {
                // A word with no space before it on its line is cut in the middle, and character i
                // opens the next line.
                lines.push_back({begin, i, width});
                begin = i;
                width = 0;
            }
            lastSpace = SIZE_MAX;
        }
        width += adv;
    }
    // The last line has no break to close it. This also gives a text that ends in a new line an
    // empty last line, and keeps the list from being empty.
    lines.push_back({begin, runs.size(), width});

    size_t shown = lines.size();
    if (style.truncate && lineHeight > 0) {
        // The small addition forgives rounding: 59.9 / 20 = 2.995 still counts as 3 lines. One
        // line is shown even when none fits.
        size_t fit = static_cast<size_t>(std::floor(rect.height / lineHeight + 0.01f));
        shown = std::min(shown, std::max<size_t>(1, fit));
    }
    float blockHeight = lineHeight * static_cast<float>(shown);
    // Alignments are numbered row by row from the top left, three to a row: value 5 is column 2,
    // row 1, the right of the middle row.
    int column = static_cast<int>(style.alignment) % 3, row = static_cast<int>(style.alignment) / 3;
    float top = row == 0 ? rect.yMax() : row == 1 ? rect.center().y + blockHeight / 2 : rect.yMin() + blockHeight;
    // Half of what the line height leaves over, so the glyphs sit in the middle of their line;
    // negative when tight spacing makes lines overlap.
    float pad = (lineHeight - (font_->ascent() + font_->descent()) * k) / 2;
    for (size_t l = 0; l < shown; ++l) {
        const Line& line = lines[l];
        float lineWidth = line.width;
        // A trailing space does not count for alignment.
        if (line.end > line.begin && runs[line.end - 1].cp == U' ') lineWidth -= font_->Get(U' ').advance * k;
        float x = column == 0 ? rect.xMin() : column == 1 ? rect.center().x - lineWidth / 2 : rect.xMax() - lineWidth;
        float baseline = top - lineHeight * static_cast<float>(l) - pad - font_->ascent() * k;
        for (size_t i = line.begin; i < line.end; ++i) {
            const Glyph& g = font_->Get(runs[i].cp);
            // Spaces and glyphs without width make no quad but still move x on.
            if (g.x1 > g.x0 && runs[i].cp != U' ')
                out.push_back({{x + g.x0 * k, baseline + g.y0 * k, (g.x1 - g.x0) * k, (g.y1 - g.y0) * k},
                               {g.u0, g.v0},
                               {g.u1, g.v1},
                               runs[i].color});
            x += g.advance * k;
        }
    }
    return static_cast<int>(shown);
}

void UIRenderer::DrawCanvases(int width, int height) {
    // Visit counts the graphics up from here, so the count starts again with each DrawCanvases.
    graphics_ = 0;
    struct Entry {
        Canvas* canvas;
        int bucket;
        float cameraDepth;
        int layer, order;
        size_t seq;
    };
    std::vector<Entry> roots;
    const auto& all = Canvas::EnabledCanvases();
    for (size_t i = 0; i < all.size(); ++i) {
        Canvas* c = all[i];
        // A nested canvas without its own sorting is not listed: Visit draws it as part of its
        // parent, and listing it would draw it twice.
        if (!c->IsActive() || !(c->isRootCanvas() || c->overrideSorting())) continue;
        Canvas* root = c->rootCanvas();
        // Canvases seen through a camera draw under the overlays, in camera order.
        Camera* cam = root->renderMode() == RenderMode::ScreenSpaceOverlay ? nullptr : root->eventCamera();
        // A canvas that needs a camera is skipped without one, and also when its camera draws into
        // a texture, since this pass draws to the screen.
        if (root->renderMode() != RenderMode::ScreenSpaceOverlay && (!cam || cam->targetTexture)) continue;
        // Bucket 0 holds the canvases seen through a camera and sorts before the overlays in
        // bucket 1. The camera depth of an overlay is a plain 0 and decides nothing among
        // overlays.
        roots.push_back({c, cam ? 0 : 1, cam ? cam->depth : 0, c->sortingLayerValue(), c->sortingOrder(), i});
    }
    // Compares bucket, camera depth, sorting layer and order in turn; full ties keep the order of
    // the enabled list, so canvases do not swap places between frames.
    std::stable_sort(roots.begin(), roots.end(), [](const Entry& a, const Entry& b) {
        if (a.bucket != b.bucket) return a.bucket < b.bucket;
        if (a.cameraDepth != b.cameraDepth) return a.cameraDepth < b.cameraDepth;
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.order != b.order) return a.order < b.order;
        return a.seq < b.seq;
    });
    for (const Entry& e : roots) DrawRoot(e.canvas, width, height);
    batch_.Flush();
}

void UIRenderer::DrawRoot(Canvas* canvas, int, int) {
    GameObject* go = canvas->gameObject();
    if (!go || !go->activeInHierarchy()) return;
    Space space;
    // The outermost canvas decides the render mode and camera, also for a nested canvas drawn in
    // its own turn.
    Canvas* root = canvas->rootCanvas();
    space.camera = root->renderMode() == RenderMode::ScreenSpaceOverlay ? nullptr : root->eventCamera();
    Transform* parent = go->transform()->parent();
    // Groups above a nested canvas still fade it.
    float alpha = parent ? CanvasGroup::EffectiveAlpha(parent->gameObject()) : 1.0f;
    // Visit applies the object's own transform and group, so matrix and alpha are passed as they
    // stand at the parent. The empty clip means that a canvas with its own sorting is not cut by
    // masks above it.
    Visit(go, parent ? parent->localToWorldMatrix() : Matrix4x4{}, alpha, Clip{}, space, true);
}

// Walks the components once to gather alpha, clips and masks, and again to draw, because a mask or
// group may stand after the graphic it affects. Children follow with the gathered state. The state
// is passed by value or as a local Space, so siblings do not see each other's changes.
void UIRenderer::Visit(GameObject* go, const Matrix4x4& parentWorld, float alpha, Clip clip, const Space& outer,
                       bool root) {
    if (!go->activeInHierarchy()) return;
    const auto& comps = go->components();
    // The root skips this test: it is the canvas whose turn it is, and would otherwise return at
    // once.
    if (!root)
        for (const auto& c : comps)
            if (HasRole(c.get(), UIRole::Canvas)) {
                auto* cv = static_cast<Canvas*>(c.get());
                if (cv->enabled() && cv->overrideSorting()) return; // drawn in its own turn
            }
    const Transform* t = go->transform();
    Space space = outer;
    // Builds on the matrix handed down, so the chain of parents is not multiplied again for each
    // object.
    space.world = parentWorld * Matrix4x4::TRS(t->localPosition(), t->localRotation(), t->localScale());
    const RectTransform* rt = AsRect(t);
    Rect rect = rt ? rt->rect() : Rect{};

    // `own` limits this object's graphics and `children` what lies below it; the two masks below
    // treat them differently.
    Clip own = clip, children = clip;
    bool cull = false, hideGraphic = false;
    const Graphic* maskShape = nullptr;
    for (const auto& c : comps) {
        uint32_t roles = UIRolesOf(c.get());
        if (roles & UIRole::CanvasGroup) {
            auto* g = static_cast<CanvasGroup*>(c.get());
            // A group that ignores its parents starts again from its own alpha: under a parent at
            // 0.5, a group of 0.8 gives 0.8 instead of 0.4.
            if (g->enabled()) alpha = g->ignoreParentGroups ? g->alpha() : alpha * g->alpha();
        } else if (roles & UIRole::CanvasRenderer) {
            // Hides this object's own drawing only; its children are still visited.
            cull = static_cast<CanvasRenderer*>(c.get())->cull;
        } else if (roles & UIRole::RaycastFilter) {
            if (auto* m = dynamic_cast<Mask*>(c.get()); m && m->enabled() && rt) {
                Vector2 p[4];
                space.Corners(rect, p);
                // This mask narrows only the children's clip; its own graphic keeps the clip from
                // above.
                children = ClipOf(p, children);
                if (!m->showMaskGraphic) hideGraphic = true;
                // Children show only inside the mask's picture, not just its bounds.
                for (const auto& other : comps)
                    if (auto* g = dynamic_cast<const Graphic*>(other.get());
                        g && g->enabled() && (dynamic_cast<const Image*>(g) || dynamic_cast<const RawImage*>(g)))
                        maskShape = g;
            } else if (auto* m2 = dynamic_cast<RectMask2D*>(c.get()); m2 && m2->enabled() && rt) {
                Vector2 p[4];
                space.Corners(Shrunk(rect, m2->padding), p);
                children = ClipOf(p, children);
                // The rectangle mask also cuts graphics on its own object, unlike the mask above.
                own = children;
            }
        }
    }
    if (!cull && !hideGraphic && alpha > 0) {
        // One shadow is used: the last enabled one among the components.
        const Shadow* shadow = nullptr;
        for (const auto& c : comps)
            if (auto* s = dynamic_cast<const Shadow*>(c.get()); s && s->enabled()) shadow = s;
        for (const auto& c : comps) {
            Component* comp = c.get();
            uint32_t roles = UIRolesOf(comp);
            if (roles & UIRole::Graphic) {
                auto* g = static_cast<Graphic*>(comp);
                if (!g->enabled()) continue;
                Color tint{1, 1, 1, alpha * g->rendererAlpha()};
                // A graphic that is not maskable gets an empty clip, free of both the rectangle
                // and the stencil of the masks above it.
                const Clip& gc = g->maskable() ? own : Clip{};
                if (auto* text = dynamic_cast<Text*>(g)) {
                    if (shadow) {
                        Color sc = shadow->effectColor;
                        Color st{sc.r, sc.g, sc.b, sc.a * (shadow->useGraphicAlpha ? text->color().a * tint.a : 1)};
                        Vector2 d = shadow->effectDistance;
                        if (dynamic_cast<const Outline*>(shadow)) {
                            // An outline is four copies of the text, shifted to the four
                            // diagonals; the text itself follows and covers their middle.
                            const Vector2 offs[4] = {{d.x, d.y}, {-d.x, d.y}, {d.x, -d.y}, {-d.x, -d.y}};
                            for (Vector2 o : offs) DrawText(*text, space, st, o, gc);
                        } else {
                            DrawText(*text, space, st, d, gc);
                        }
                    }
                    DrawText(*text, space, tint, {}, gc);
                } else if (auto* image = dynamic_cast<Image*>(g)) {
                    DrawImage(*image, space, tint, {}, gc);
                } else if (auto* raw = dynamic_cast<RawImage*>(g)) {
                    DrawRawImage(*raw, space, tint, gc);
                }
                // Counts a graphic once, whatever its shadow copies or mask drawing added.
                ++graphics_;
            } else if (auto* ps = dynamic_cast<ParticleSystem*>(comp); ps && ps->enabled() && ps->isPlaying()) {
                DrawParticles(*ps, space, alpha, own);
            }
        }
    }
    if (maskShape && !cull) {
        // Nested masks: each adds one to the stencil where it lies inside its parents' shapes.
        Clip write = own;
        // The shape is written only where the parents' masks already let it through. An outermost
        // mask writes at level 0 and its children test for 1; a mask among them writes at 1 and
        // its children test for 2.
        write.stencil = clip.stencil;
        batch_.SetMaskWrite(MaskWrite::Add);
        DrawShape(*maskShape, space, write);
        batch_.SetMaskWrite(MaskWrite::None);
        children.stencil = clip.stencil + 1;
    }
    // Children come after their parent's graphics and in sibling order, so later ones lie on top.
    for (Transform* child : t->children()) Visit(child->gameObject(), space.world, alpha, children, space, false);
    if (maskShape && !cull) {
        // Draws the same shape with the same rectangle one level higher, to take back what was
        // added. The condition must stay the same as for writing; an unmatched step would leave
        // the stencil wrong for the siblings that follow.
        Clip erase = own;
        erase.stencil = clip.stencil + 1;
        batch_.SetMaskWrite(MaskWrite::Remove);
        DrawShape(*maskShape, space, erase);
        batch_.SetMaskWrite(MaskWrite::None);
    }
}

// Uses the normal picture drawing, so a mask has the fill, slices and fitting of its graphic. The
// white tint keeps the group's alpha out of it.
void UIRenderer::DrawShape(const Graphic& g, const Space& space, const Clip& clip) {
    if (auto* image = dynamic_cast<const Image*>(&g)) DrawImage(*image, space, Color::White(), {}, clip);
    else if (auto* raw = dynamic_cast<const RawImage*>(&g)) DrawRawImage(*raw, space, Color::White(), clip);
}

void UIRenderer::DrawImage(const Image& image, const Space& space, Color tint, Vector2 offset, const Clip& clip) {
    const RectTransform* rt = image.rectTransform();
    if (!rt) return;
    Rect r = rt->rect();
    r.x += offset.x;
    r.y += offset.y;
    Color color = Tinted(image.color(), tint);
    unsigned tex = 0;
    // Without a sprite or a usable texture the whole 0 to 1 range stays, and texture 0 draws a
    // plain coloured rectangle.
    Vector2 uv0{0, 0}, uv1{1, 1};
    if (const auto& sprite = image.sprite()) {
        Rect sr = sprite->rect();
        if (const auto& t = sprite->texture(); t && t->width() > 0 && t->height() > 0) {
            tex = textures_.Get(t);
            if (tex) {
                float tw = static_cast<float>(t->width()), th = static_cast<float>(t->height());
                // The sprite's rectangle is in texture pixels: 64 to 128 in a texture 256 wide
                // becomes u 0.25 to 0.5.
                uv0 = {sr.xMin() / tw, sr.yMin() / th};
                uv1 = {sr.xMax() / tw, sr.yMax() / th};
            }
        }
        // Fitted before the fill is taken, so a half-filled picture is half of the fitted one.
        // Sliced pictures are left out, as their middle is meant to stretch.
        if (image.preserveAspect() && sr.height > 0 && image.type() != Image::Type::Sliced)
            r = Fit(r, sr.width / sr.height);
    }
    // Gives the uv of a point by its place in the full rectangle, so a partly filled picture is
    // cut off and not squeezed into the smaller shape.
    auto uvAt = [&](Vector2 p) {
        float fx = r.width > 0 ? (p.x - r.x) / r.width : 0, fy = r.height > 0 ? (p.y - r.y) / r.height : 0;
        return Vector2{uv0.x + (uv1.x - uv0.x) * fx, uv0.y + (uv1.y - uv0.y) * fy};
    };
    const auto& sprite = image.sprite();
    if (sprite && image.type() == Image::Type::Sliced) {
        Vector4 b = sprite->border();
        // Without borders there is nothing to keep unstretched, and the image goes on to the
        // single quad below.
        if (b.x > 0 || b.y > 0 || b.z > 0 || b.w > 0) {
            DrawSliced(image, r, uv0, uv1, space, color, tex, clip);
            return;
        }
    }
    if (sprite && image.type() == Image::Type::Tiled) {
        DrawTiled(image, r, uv0, uv1, space, color, tex, clip);
        return;
    }
    Rect shown = r;
    if (image.type() == Image::Type::Filled) {
        float f = image.fillAmount();
        if (f <= 0) return;
        switch (image.fillMethod()) {
        case Image::FillMethod::Horizontal:
            // A fill of 0.25 on a width of 200 shows 50 units from the left; origin 1 moves them
            // to the right edge.
            shown.width = r.width * f;
            if (image.fillOrigin() == 1) shown.x = r.xMax() - shown.width;
            break;
        case Image::FillMethod::Vertical:
            shown.height = r.height * f;
            if (image.fillOrigin() == 1) shown.y = r.yMax() - shown.height;
            break;
        default: {
            // A full turn is the whole rectangle, which the single quad below draws without a fan.
            if (f >= 1) break;
            std::vector<Vector2> fan = RadialFan(r, image.fillMethod(), image.fillOrigin(), image.fillClockwise(), f);
            std::vector<Vector2> screen, uvs;
            for (const Vector2& p : fan) {
                screen.push_back(space.ToScreen(p));
                uvs.push_back(uvAt(p));
            }
            batch_.Fan(tex, screen, uvs, color, clip);
            return;
        }
        }
    }
    Vector2 p[4];
    space.Corners(shown, p);
    const Vector2 uv[4] = {uvAt(shown.min()), uvAt({shown.xMin(), shown.yMax()}), uvAt(shown.max()),
                           uvAt({shown.xMax(), shown.yMin()})};
    batch_.Quad(tex, p, uv, color, clip);
}

// Cuts the rectangle into a grid of 3 × 3 cells: the corners keep their size, the sides stretch
// one way and the middle both ways. Borders are left, bottom, right, top in sprite pixels.
void UIRenderer::DrawSliced(const Image& image, const Rect& r, Vector2 uv0, Vector2 uv1, const Space& space,
                            Color color, unsigned tex, const Clip& clip) {
    const Sprite& sprite = *image.sprite();
    Vector4 b = sprite.border();
    Rect sr = sprite.rect();
    float ppu = image.pixelsPerUnit();
    if (ppu <= 0) ppu = 1;
    // The edges keep their size in canvas units; a rectangle too small for them shrinks them evenly.
    float left = b.x / ppu, bottom = b.y / ppu, right = b.z / ppu, top = b.w / ppu;
    if (left + right > r.width && left + right > 0) {
        // Left and right shrink by the same factor until they just fill the width: 30 and 10 in a
        // width of 20 become 15 and 5, and the middle column vanishes.
        float k = r.width / (left + right);
        left *= k;
        right *= k;
    }
    if (bottom + top > r.height && bottom + top > 0) {
        float k = r.height / (bottom + top);
        bottom *= k;
        top *= k;
    }
    const float xs[4] = {r.xMin(), r.xMin() + left, r.xMax() - right, r.xMax()};
    const float ys[4] = {r.yMin(), r.yMin() + bottom, r.yMax() - top, r.yMax()};
    float du = sr.width > 0 ? (uv1.x - uv0.x) / sr.width : 0, dv = sr.height > 0 ? (uv1.y - uv0.y) / sr.height : 0;
    // The picture's borders are measured in sprite pixels and not shrunk with the edges, so a
    // small rectangle shows whole corners made smaller instead of cut ones.
    const float us[4] = {uv0.x, uv0.x + b.x * du, uv1.x - b.z * du, uv1.x};
    const float vs[4] = {uv0.y, uv0.y + b.y * dv, uv1.y - b.w * dv, uv1.y};
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            // Skips cells without area, such as those of a missing border or a middle that was
            // squeezed away.
            if (xs[i + 1] - xs[i] <= 0 || ys[j + 1] - ys[j] <= 0) continue;
            Vector2 p[4];
            space.Corners({xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]}, p);
            const Vector2 uv[4] = {{us[i], vs[j]}, {us[i], vs[j + 1]}, {us[i + 1], vs[j + 1]}, {us[i + 1], vs[j]}};
            batch_.Quad(tex, p, uv, color, clip);
        }
}

void UIRenderer::DrawTiled(const Image& image, const Rect& r, Vector2 uv0, Vector2 uv1, const Space& space,
                           Color color, unsigned tex, const Clip& clip) {
    Rect sr = image.sprite()->rect();
    float ppu = image.pixelsPerUnit();
    if (ppu <= 0) ppu = 1;
    float tw = sr.width / ppu, th = sr.height / ppu;
    // Tiles from the bottom left at the sprite's own size; the last row and column are cut, not squeezed.
    // Far too many tiles would flood the batch: then the picture stretches instead.
    constexpr float kMaxTiles = 4096;
    // The size tests come first, so the divisions after them never have a zero divisor.
    if (tw <= 0 || th <= 0 || (r.width / tw) * (r.height / th) > kMaxTiles) {
        Vector2 p[4];
        space.Corners(r, p);
        const Vector2 uv[4] = {uv0, {uv0.x, uv1.y}, uv1, {uv1.x, uv0.y}};
        batch_.Quad(tex, p, uv, color, clip);
        return;
    }
    // The small margin stops rounding in the running sum from starting one more tile of almost no
    // width at the far edge.
    for (float y = r.yMin(); y < r.yMax() - 1e-3f; y += th)
        for (float x = r.xMin(); x < r.xMax() - 1e-3f; x += tw) {
            // A width of 250 with tiles of 100 gives 100, 100 and 50; the last tile takes u only
            // half way, so its picture is cut at the same scale.
            float w = std::min(tw, r.xMax() - x), h = std::min(th, r.yMax() - y);
            float u = uv0.x + (uv1.x - uv0.x) * (w / tw), v = uv0.y + (uv1.y - uv0.y) * (h / th);
            Vector2 p[4];
            space.Corners({x, y, w, h}, p);
            const Vector2 uv[4] = {uv0, {uv0.x, v}, {u, v}, {u, uv0.y}};
            batch_.Quad(tex, p, uv, color, clip);
        }
}

// The uv rectangle is used as it stands, already in texture fractions. Without a texture the quad
// is drawn plain in the image's colour.
void UIRenderer::DrawRawImage(const RawImage& image, const Space& space, Color tint, const Clip& clip) {
    const RectTransform* rt = image.rectTransform();
    if (!rt) return;
    unsigned tex = textures_.Get(image.texture());
    const Rect& u = image.uvRect;
    Vector2 p[4];
    space.Corners(rt->rect(), p);
    const Vector2 uv[4] = {{u.xMin(), u.yMin()}, {u.xMin(), u.yMax()}, {u.xMax(), u.yMax()}, {u.xMax(), u.yMin()}};
    batch_.Quad(tex, p, uv, Tinted(image.color(), tint), clip);
}

void UIRenderer::DrawLocalText(const std::string& text, const Rect& rect, const TextStyle& style, Color color,
                               const Space& space, Vector2 offset, const Clip& clip) {
    std::vector<GlyphQuad> quads;
    // Without a font this yields no quads, so the loop below does not reach font_.
    LayoutText(text, rect, style, color, quads);
    for (const GlyphQuad& q : quads) {
        // The offset is added after the layout, so a shadow breaks its lines exactly where its
        // text does.
        Rect g{q.rect.x + offset.x, q.rect.y + offset.y, q.rect.width, q.rect.height};
        Vector2 p[4];
        space.Corners(g, p);
        const Vector2 uv[4] = {{q.uv0.x, q.uv0.y}, {q.uv0.x, q.uv1.y}, {q.uv1.x, q.uv1.y}, {q.uv1.x, q.uv0.y}};
        batch_.Quad(font_->texture(), p, uv, q.color, clip);
    }
}

void UIRenderer::DrawText(const Text& text, const Space& space, Color tint, Vector2 offset, const Clip& clip) {
    const RectTransform* rt = text.rectTransform();
    if (!rt || !font_ || text.text().empty()) return;
    TextStyle style;
    style.size = static_cast<float>(text.fontSize());
    style.lineSpacing = text.lineSpacing();
    style.alignment = text.alignment();
    style.wrap = text.horizontalOverflow() == HorizontalWrapMode::Wrap;
    style.truncate = text.verticalOverflow() == VerticalWrapMode::Truncate;
    style.richText = text.supportRichText();
    DrawLocalText(text.text(), rt->rect(), style, Tinted(text.color(), tint), space, offset, clip);
}

void UIRenderer::DrawParticles(const ParticleSystem& ps, const Space& space, float alpha, const Clip& clip) {
    // A simple burst: a ring of sparks that fly out from the object and fade over their life.
    constexpr int kSparks = 16;
    // The lower bound also keeps the fmod and the divisions by `life` below away from zero.
    float life = std::clamp(ps.main.startLifetime, 0.2f, 1.5f);
    float t = ps.time();
    for (int i = 0; i < kSparks; ++i) {
        // No spark is stored: its state follows from the time alone. Sparks start a sixteenth of a
        // life apart, so with a life of 0.8 spark 4 is 0.2 seconds ahead of spark 0, and each
        // starts over when its life ends.
        float age = std::fmod(t + life * static_cast<float>(i) / kSparks, life);
        float a = 6.2831853f * static_cast<float>(i) / kSparks + static_cast<float>(i % 3) * 0.4f;
        // The factor runs from 0.6 to 1 over four sparks, for speeds of 96 to 160 units a second,
        // so the ring looks uneven.
        float dist = age * 160.0f * (0.6f + 0.4f * static_cast<float>(i % 4) / 3.0f);
        Vector2 c{std::cos(a) * dist, std::sin(a) * dist};
        // Sparks shrink from 10 units to 5 while their alpha falls to 0, so none vanishes at full
        // brightness when it starts over.
        float s = 10.0f * (1.0f - 0.5f * age / life);
        Rect r{c.x - s / 2, c.y - s / 2, s, s};
        Vector2 p[4];
        space.Corners(r, p);
        const Vector2 uv[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
        batch_.Quad(0, p, uv, {1.0f, 0.85f, 0.3f, alpha * (1.0f - age / life)}, clip);
    }
}

void UIRenderer::DrawGUI(int width, int height) {
    // Immediate-mode rectangles count from the top left in pixels.
    Space space;
    const Vector2 uv[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    for (const GUIDrawCall& call : GUI::Drawn()) {
        // Turns the top-left count into y upwards: on a screen 600 high, a rectangle 30 high at y
        // 10 gets its bottom edge at 560.
        Rect r{call.rect.x, static_cast<float>(height) - call.rect.y - call.rect.height, call.rect.width,
               call.rect.height};
        TextStyle style;
        style.size = static_cast<float>(call.style.fontSize);
        style.richText = true;
        style.truncate = false;
        Vector2 p[4];
        space.Corners(r, p);
        if (call.kind == GUIDrawCall::Kind::Button) {
            // The box goes into the batch before the text, so the text lies over it. Calls of
            // other kinds get no box, only their text.
            batch_.Quad(0, p, uv, {0.15f, 0.15f, 0.2f, 0.8f}, {});
            style.alignment = TextAnchor::MiddleCenter;
        } else if (call.kind == GUIDrawCall::Kind::TextField) {
            batch_.Quad(0, p, uv, {0.95f, 0.95f, 0.95f, 0.9f}, {});
            style.alignment = TextAnchor::MiddleLeft;
        }
        // A text field has a light box, so its text is black whatever the style says.
        Color c = call.kind == GUIDrawCall::Kind::TextField ? Color::Black() : call.style.textColor;
        DrawLocalText(call.text, r, style, c, space, {}, {});
    }
    (void)width;
    batch_.Flush();
}

} // namespace Engine::Desktop
