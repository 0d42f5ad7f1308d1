// Software rendering of a toy model into a square portrait: lit flat faces seen from front, above and right.
#include "PortraitRenderer.h"

#include <algorithm>
#include <cmath>
#include <limits>

using Engine::Vector3;

namespace {

// Draws a mesh in four passes. Vertices are turned into view space and fitted to a grid kSamples
// times finer than the portrait. Triangles are then filled in flat colours against a depth buffer
// in which a larger z is nearer the viewer. Each block of samples becomes one colour and one cover
// value, and the last pass lays a dark rim behind the model and writes the bytes. A depth of minus
// infinity means that nothing was drawn at that sample, and the third pass relies on this.
constexpr int kSamples = 4;           // supersampling per axis, for smooth edges
constexpr float kYaw = -30.0f;        // turns the toy's right side (+x) a little towards the viewer
constexpr float kPitch = 22.0f;       // and its top
constexpr float kOutline = 2.0f;      // dark rim around the silhouette, in portrait pixels
constexpr float kFill = 0.86f;        // share of the portrait the model spans (the rim takes the rest)

// Turns about the vertical axis first, then tilts; the order matters. The point (1, 0, 0) gets z =
// 0.5 from the yaw and about 0.46 after the pitch, so the right side comes nearer. The top point
// (0, 1, 0) ends at z of about 0.37, nearer as well.
Vector3 View(Vector3 v) {
    float yaw = kYaw * 3.14159265f / 180, pitch = kPitch * 3.14159265f / 180;
    float x = v.x * std::cos(yaw) + v.z * std::sin(yaw);
    float z = -v.x * std::sin(yaw) + v.z * std::cos(yaw);
    float y = v.y * std::cos(pitch) - z * std::sin(pitch);
    z = v.y * std::sin(pitch) + z * std::cos(pitch);
    return {x, y, z};
}

float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

} // namespace

std::vector<uint8_t> PortraitRenderer::Render(const Engine::Mesh& mesh, int size) {
    const auto& verts = mesh.vertices();
    const auto& colors = mesh.colors();
    std::vector<Vector3> p(verts.size());
    // The box starts inside out, so the first vertex sets both corners.
    Vector3 lo{1e30f, 1e30f, 1e30f}, hi{-1e30f, -1e30f, -1e30f};
    for (size_t i = 0; i < verts.size(); ++i) {
        p[i] = View(verts[i]);
        lo = {std::min(lo.x, p[i].x), std::min(lo.y, p[i].y), std::min(lo.z, p[i].z)};
        hi = {std::max(hi.x, p[i].x), std::max(hi.y, p[i].y), std::max(hi.z, p[i].z)};
    }
    std::vector<uint8_t> out(static_cast<size_t>(size) * size * 4, 0);
    // Without vertices the box is still inside out and no scale can be taken from it; the picture
    // stays fully transparent.
    if (verts.empty()) return out;

    // Orthographic fit: the larger side of the projected box spans kFill of the picture, centred.
    const int n = size * kSamples;
    // The small floor avoids a division by zero when all points project to one spot.
    float span = std::max({hi.x - lo.x, hi.y - lo.y, 1e-6f});
    // One scale for both axes keeps the proportions. At size 128 the grid is 512 wide and the
    // larger side takes about 440 samples, or 110 pixels, which leaves about 9 on each side for
    // the rim.
    float scale = static_cast<float>(n) * kFill / span;
    float cx = (lo.x + hi.x) / 2, cy = (lo.y + hi.y) / 2;
    auto toScreen = [&](Vector3 v) {
        // y is flipped because rows run from the top. z stays unscaled, as it only serves the
        // depth test.
        return Vector3{(v.x - cx) * scale + static_cast<float>(n) / 2, (cy - v.y) * scale + static_cast<float>(n) / 2, v.z};
    };

    std::vector<float> depth(static_cast<size_t>(n) * n, -std::numeric_limits<float>::infinity());
    std::vector<Vector3> shade(static_cast<size_t>(n) * n);
    // Given in view space, so the light stays at the upper left in front, however the model is
    // turned.
    const Vector3 light = Vector3{-0.45f, 0.75f, 0.55f}.Normalized();
    for (int sm = 0; sm < mesh.subMeshCount(); ++sm) {
        const auto& tri = mesh.GetTriangles(sm);
        for (size_t t = 0; t + 2 < tri.size(); t += 3) {
            Vector3 a = p[tri[t]], b = p[tri[t + 1]], c = p[tri[t + 2]];
            Vector3 normal = Vector3::Cross(b - a, c - a);
            // A triangle without area has no direction to normalise.
            if (normal.Magnitude() < 1e-12f) continue;
            normal = normal.Normalized();
            // Open or inward faces still shade as seen from the viewer's side.
            if (normal.z < 0) normal = normal * -1.0f;
            // Half the light is constant, so faces turned away stay visible. A face looking
            // straight at the viewer gets about 0.5 + 0.32 + 0.12 = 0.94; values above 1 are
            // possible and the clamp below cuts the colour.
            float lit = 0.5f + 0.6f * std::max(0.0f, Vector3::Dot(normal, light)) + 0.12f * normal.z;
            Vector3 col{1, 1, 1};
            if (!colors.empty()) {
                // Colours are looked up by vertex index, so a mesh that has any needs one for each
                // vertex.
                const auto& ca = colors[tri[t]];
                const auto& cb = colors[tri[t + 1]];
                const auto& cc = colors[tri[t + 2]];
                col = {(ca.r + cb.r + cc.r) / 3, (ca.g + cb.g + cc.g) / 3, (ca.b + cb.b + cc.b) / 3};
            }
            col = {Clamp01(col.x * lit), Clamp01(col.y * lit), Clamp01(col.z * lit)};
            Vector3 sa = toScreen(a), sb = toScreen(b), sc = toScreen(c);
            // Twice the signed area. Its sign follows the winding, and dividing the weights by it
            // makes them positive inside for either winding.
            float area = (sb.x - sa.x) * (sc.y - sa.y) - (sb.y - sa.y) * (sc.x - sa.x);
            if (std::fabs(area) < 1e-9f) continue;
            // The box is cut to the grid, which keeps the buffer indices below in range.
            int x0 = std::max(0, static_cast<int>(std::floor(std::min({sa.x, sb.x, sc.x}))));
            int x1 = std::min(n - 1, static_cast<int>(std::ceil(std::max({sa.x, sb.x, sc.x}))));
            int y0 = std::max(0, static_cast<int>(std::floor(std::min({sa.y, sb.y, sc.y}))));
            int y1 = std::min(n - 1, static_cast<int>(std::ceil(std::max({sa.y, sb.y, sc.y}))));
            for (int y = y0; y <= y1; ++y)
                for (int x = x0; x <= x1; ++x) {
                    float px = static_cast<float>(x) + 0.5f, py = static_cast<float>(y) + 0.5f;
                    float w0 = ((sb.x - px) * (sc.y - py) - (sb.y - py) * (sc.x - px)) / area;
                    float w1 = ((sc.x - px) * (sa.y - py) - (sc.y - py) * (sa.x - px)) / area;
                    float w2 = 1 - w0 - w1;
                    // A weight of exactly 0 counts as inside, so no gap opens along an edge shared
                    // by two triangles.
                    if (w0 < 0 || w1 < 0 || w2 < 0) continue;
                    float z = w0 * sa.z + w1 * sb.z + w2 * sc.z;
                    size_t k = static_cast<size_t>(y) * n + x;
                    // At equal depth the triangle drawn first stays.
                    if (z <= depth[k]) continue;
                    depth[k] = z;
                    shade[k] = col;
                }
        }
    }

    // Down-sampling: colour and cover of each portrait pixel from its samples.
    std::vector<float> cover(static_cast<size_t>(size) * size, 0);
    std::vector<Vector3> colour(static_cast<size_t>(size) * size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            Vector3 sum{0, 0, 0};
            int hits = 0;
            for (int sy = 0; sy < kSamples; ++sy)
                for (int sx = 0; sx < kSamples; ++sx) {
                    size_t k = static_cast<size_t>(y * kSamples + sy) * n + (x * kSamples + sx);
                    if (std::isinf(depth[k])) continue;
                    sum = sum + shade[k];
                    ++hits;
                }
            size_t i = static_cast<size_t>(y) * size + x;
            cover[i] = static_cast<float>(hits) / (kSamples * kSamples);
            // Averages the hit samples only, so empty ones do not darken the edge; cover carries
            // the transparency instead.
            if (hits) colour[i] = sum * (1.0f / static_cast<float>(hits));
        }

    // The rim: a dark band whose strength falls off with the distance to the nearest covered pixel.
    const int r = static_cast<int>(std::ceil(kOutline)) + 1;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            size_t i = static_cast<size_t>(y) * size + x;
            float rim = 0;
            for (int dy = -r; dy <= r; ++dy)
                for (int dx = -r; dx <= r; ++dx) {
                    int xx = x + dx, yy = y + dy;
                    if (xx < 0 || yy < 0 || xx >= size || yy >= size) continue;
                    float d = std::sqrt(static_cast<float>(dx * dx + dy * dy));
                    float c = cover[static_cast<size_t>(yy) * size + xx];
                    // Full strength up to a distance of 1.5 pixels, half at 2 and none from 2.5
                    // on, scaled by that neighbour's cover.
                    rim = std::max(rim, c * Clamp01(kOutline + 0.5f - d));
                }
            const Vector3 dark{0.16f, 0.12f, 0.12f};
            float a = cover[i];
            // The rim lies behind the model and fills only what the model leaves open. With a =
            // 0.25 and rim = 1 the pixel is opaque, a quarter model colour and three quarters
            // dark.
            float alpha = a + rim * (1 - a);
            // Dividing by alpha gives a colour not multiplied by it; where alpha is 0 the dark
            // tone is used and the division is avoided.
            Vector3 c = alpha > 0 ? (colour[i] * a + dark * (rim * (1 - a))) * (1.0f / alpha) : dark;
            uint8_t* o = &out[i * 4];
            o[0] = static_cast<uint8_t>(std::lround(Clamp01(c.x) * 255));
            o[1] = static_cast<uint8_t>(std::lround(Clamp01(c.y) * 255));
            o[2] = static_cast<uint8_t>(std::lround(Clamp01(c.z) * 255));
            o[3] = static_cast<uint8_t>(std::lround(Clamp01(alpha) * 255));
        }
    return out;
}
