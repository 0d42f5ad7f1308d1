// Placeholder art and sounds: sprite atlases for every atlas the screens name (panels, buttons,
// booster icons, coins, lives, stars, badges, goal cards, avatars), toy portraits rendered from the
// toy models, a short generated tone under every sound name the game plays, and skeleton stand-ins
// (skins, animation lengths, events), written into the resources folder. Edit this tool, not its output.
//   tessaly_artgen --items Item.tsv --catalogue Items.json --models <Models/Toys> --font DejaVuSans.ttf --out <resources>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include <nlohmann/json.hpp>
#include <stb_image_write.h>
#include <stb_truetype.h>

#include "PortraitRenderer.h"
#include "engine/render/ModelLoader.h"

namespace fs = std::filesystem;

namespace {

struct RGBA {
    uint8_t r, g, b, a;
};

RGBA Hex(uint32_t rgb) { return {uint8_t(rgb >> 16), uint8_t(rgb >> 8), uint8_t(rgb), 255}; }

enum class Shape { None, Rect, Round, Circle, Star, Heart, Diamond, Ribbon, Shield, Bar, Lock, House };

/// One placeholder picture: a shape in a colour with an optional short label.
struct SpriteSpec {
    std::string name;
    int width, height;
    Shape shape;
    uint32_t color;
    std::string label;
    uint32_t labelColor = 0xFFFFFF;
    /// A picture made elsewhere (RGBA, rows from the top, width × height); drawn as it is when set.
    std::vector<uint8_t> pixels = {};
    /// A smaller shape drawn in the middle, over the main one.
    Shape emblem = Shape::None;
    uint32_t emblemColor = 0xFFFFFF;
    /// How opaque the whole picture is (overlays that show what lies under them).
    uint8_t opacity = 255;
    /// Edges (in pixels, the same on each side) that keep their size when the sprite is stretched.
    int border = 0;
    /// When above 0, only a rim this many pixels wide is drawn: a frame that shows what it surrounds.
    int ring = 0;
};

struct AtlasSpec {
    std::string name;
    std::vector<SpriteSpec> sprites;
};

class Canvas {
public:
    Canvas(int w, int h) : w_(w), h_(h), px_(static_cast<size_t>(w) * h, RGBA{0, 0, 0, 0}) {}
    int width() const { return w_; }
    int height() const { return h_; }
    RGBA& at(int x, int y) { return px_[static_cast<size_t>(y) * w_ + x]; }
    const std::vector<RGBA>& pixels() const { return px_; }
    /// Blends a colour over a pixel with `cover` (0 to 1).
    void Blend(int x, int y, RGBA c, float cover) {
        if (x < 0 || y < 0 || x >= w_ || y >= h_ || cover <= 0) return;
        RGBA& d = at(x, y);
        float a = (c.a / 255.0f) * std::min(1.0f, cover);
        float da = d.a / 255.0f;
        float oa = a + da * (1 - a);
        auto mix = [&](uint8_t s, uint8_t t) {
            return oa > 0 ? uint8_t(std::lround((s * a + t * da * (1 - a)) / oa)) : uint8_t(0);
        };
        d = {mix(c.r, d.r), mix(c.g, d.g), mix(c.b, d.b), uint8_t(std::lround(oa * 255))};
    }

private:
    int w_, h_;
    std::vector<RGBA> px_;
};

/// Signed distance (negative inside) of a point to a closed polygon.
float PolygonDistance(const std::vector<std::pair<float, float>>& p, float x, float y) {
    float best = 1e30f;
    bool inside = false;
    for (size_t i = 0, j = p.size() - 1; i < p.size(); j = i++) {
        auto [xi, yi] = p[i];
        auto [xj, yj] = p[j];
        if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi) inside = !inside;
        float ex = xj - xi, ey = yj - yi;
        float t = std::clamp(((x - xi) * ex + (y - yi) * ey) / (ex * ex + ey * ey + 1e-9f), 0.0f, 1.0f);
        float dx = x - (xi + ex * t), dy = y - (yi + ey * t);
        best = std::min(best, std::sqrt(dx * dx + dy * dy));
    }
    return inside ? -best : best;
}

/// Signed distance (negative inside) of a point to the shape filling a w × h box centred at 0.
float Distance(Shape shape, float x, float y, float w, float h) {
    auto roundBox = [](float px, float py, float bx, float by, float r) {
        float qx = std::fabs(px) - bx + r, qy = std::fabs(py) - by + r;
        float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
        return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - r;
    };
    float s = std::min(w, h) / 2;
    switch (shape) {
    case Shape::Rect: return roundBox(x, y, w / 2, h / 2, 2);
    case Shape::Round: return roundBox(x, y, w / 2, h / 2, std::min(w, h) * 0.22f);
    case Shape::Bar: return roundBox(x, y, w / 2, h / 2, h / 2);
    case Shape::Circle: return std::sqrt(x * x + y * y) - s;
    case Shape::Diamond: return (std::fabs(x) / (w / 2) + std::fabs(y) / (h / 2) - 1) * s * 0.7f;
    case Shape::Shield: {
        float top = roundBox(x, y - h * 0.15f, w / 2, h * 0.35f, w * 0.1f);
        float bottom = (std::fabs(x) / (w / 2) + (h * 0.2f - y) / (h * 0.7f) - 1) * s * 0.7f;
        return y > h * 0.2f || y > -h * 0.2f ? std::min(top, std::max(bottom, y - h * 0.2f)) : bottom;
    }
    case Shape::Ribbon: {
        float band = roundBox(x, y, w / 2, h * 0.22f, 4);
        float notch = std::fabs(x) > w * 0.38f ? std::fabs(y) - (w / 2 - std::fabs(x)) * 0.8f : -1e9f;
        return std::max(band, -notch > 0 ? band : std::max(band, -notch));
    }
    case Shape::Star: {
        std::vector<std::pair<float, float>> p;
        for (int i = 0; i < 10; ++i) {
            float ang = 3.14159265f / 2 + static_cast<float>(i) * 3.14159265f / 5;
            float r = (i % 2 == 0 ? 1.0f : 0.45f) * s;
            p.push_back({std::cos(ang) * r, std::sin(ang) * r - s * 0.05f});
        }
        return PolygonDistance(p, x, y);
    }
    case Shape::Lock: {
        // A padlock: a body in the lower part and a ring over it.
        float body = roundBox(x, y + h * 0.18f, w * 0.4f, h * 0.3f, s * 0.08f);
        float cy = h * 0.12f, r = w * 0.24f, t = w * 0.07f;
        float ring = y >= cy ? std::fabs(std::sqrt(x * x + (y - cy) * (y - cy)) - r) - t
                             : std::max(std::fabs(std::fabs(x) - r) - t, cy - h * 0.05f - y);
        return std::min(body, ring);
    }
    case Shape::House: {
        // A square body under a pointed roof.
        const std::vector<std::pair<float, float>> p = {{-0.75f * s, -0.85f * s}, {0.75f * s, -0.85f * s},
                                                        {0.75f * s, 0.1f * s},    {0.95f * s, 0.1f * s},
                                                        {0, 0.9f * s},            {-0.95f * s, 0.1f * s},
                                                        {-0.75f * s, 0.1f * s}};
        return PolygonDistance(p, x, y);
    }
    case Shape::None: return 1;
    case Shape::Heart: {
        std::vector<std::pair<float, float>> p;
        for (int i = 0; i < 64; ++i) {
            float t = static_cast<float>(i) / 64 * 2 * 3.14159265f;
            float hx = 16 * std::pow(std::sin(t), 3.0f);
            float hy = 13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t);
            p.push_back({hx / 17 * s, (hy + 2.5f) / 17 * s});
        }
        return PolygonDistance(p, x, y);
    }
    }
    return 1;
}

/// Fills `shape` over a box of a picture (its corner at bx, by) with a soft edge, a darker rim and
/// a vertical light; with `ring` above 0, only the outer band of that width.
void FillShape(Canvas& c, int bx, int by, int bw, int bh, Shape shape, uint32_t color, int ring = 0) {
    RGBA base = Hex(color);
    float w = static_cast<float>(bw) - 2, h = static_cast<float>(bh) - 2;
    for (int y = 0; y < bh; ++y)
        for (int x = 0; x < bw; ++x) {
            float px = static_cast<float>(x) + 0.5f - bw / 2.0f;
            float py = bh / 2.0f - (static_cast<float>(y) + 0.5f);
            float d = Distance(shape, px, py, w, h);
            float cover = std::clamp(0.5f - d, 0.0f, 1.0f);
            if (ring > 0) cover *= std::clamp(0.5f + d + static_cast<float>(ring), 0.0f, 1.0f);
            if (cover <= 0) continue;
            float light = 0.85f + 0.3f * (py / h + 0.5f);
            bool rim = ring == 0 && d > -std::max(2.0f, std::min(w, h) * 0.05f);
            float f = rim ? 0.6f : light;
            RGBA col{uint8_t(std::clamp(base.r * f, 0.0f, 255.0f)), uint8_t(std::clamp(base.g * f, 0.0f, 255.0f)),
                     uint8_t(std::clamp(base.b * f, 0.0f, 255.0f)), 255};
            c.Blend(bx + x, by + y, col, cover);
        }
}

/// A treasure chest in a w × h picture: a domed lid over a wooden body, gold bands round both and
/// a gold lock plate with its keyhole over the seam.
std::vector<uint8_t> ChestPixels(int w, int h, uint32_t wood) {
    Canvas c(w, h);
    auto box = [&](float x0, float y0, float x1, float y1, Shape shape, uint32_t color) {
        int bx = static_cast<int>(std::lround(x0 * w)), by = static_cast<int>(std::lround(y0 * h));
        FillShape(c, bx, by, static_cast<int>(std::lround(x1 * w)) - bx, static_cast<int>(std::lround(y1 * h)) - by,
                  shape, color);
    };
    const uint32_t gold = 0xFFC107, dark = 0x3E2723;
    const uint32_t lid = ((wood >> 1) & 0x7F7F7F) + ((wood >> 2) & 0x3F3F3F);
    box(0.05f, 0.46f, 0.95f, 0.96f, Shape::Round, wood);
    box(0.05f, 0.06f, 0.95f, 0.52f, Shape::Bar, lid);
    box(0.03f, 0.42f, 0.97f, 0.56f, Shape::Rect, gold);
    for (float x : {0.20f, 0.72f}) {
        box(x, 0.10f, x + 0.08f, 0.44f, Shape::Rect, gold);
        box(x, 0.54f, x + 0.08f, 0.94f, Shape::Rect, gold);
    }
    box(0.38f, 0.36f, 0.62f, 0.74f, Shape::Round, gold);
    box(0.46f, 0.46f, 0.54f, 0.56f, Shape::Circle, dark);
    box(0.48f, 0.52f, 0.52f, 0.66f, Shape::Rect, dark);
    std::vector<uint8_t> out;
    out.reserve(static_cast<size_t>(w) * h * 4);
    for (const RGBA& p : c.pixels()) out.insert(out.end(), {p.r, p.g, p.b, p.a});
    return out;
}

/// A chest sprite of the given size and wood colour.
SpriteSpec ChestSprite(const std::string& name, int w, int h, uint32_t wood) {
    SpriteSpec s{name, w, h, Shape::Rect, wood, ""};
    s.pixels = ChestPixels(w, h, wood);
    return s;
}

void DrawLabel(Canvas& c, int ox, int oy, const SpriteSpec& s, const stbtt_fontinfo* font);

/// The pixel data of one sprite: its shape, its emblem, its label, then its opacity.
void DrawSprite(Canvas& c, int ox, int oy, const SpriteSpec& s, const stbtt_fontinfo* font) {
    if (!s.pixels.empty()) {
        for (int y = 0; y < s.height; ++y)
            for (int x = 0; x < s.width; ++x) {
                const uint8_t* p = &s.pixels[(static_cast<size_t>(y) * s.width + x) * 4];
                c.at(ox + x, oy + y) = {p[0], p[1], p[2], p[3]};
            }
        return;
    }
    FillShape(c, ox, oy, s.width, s.height, s.shape, s.color, s.ring);
    if (s.emblem != Shape::None) {
        // In the upper middle: a button's caption goes under it.
        int side = std::min(s.width, s.height) * 55 / 100;
        FillShape(c, ox + (s.width - side) / 2, oy + (s.height - side) / 4, side, side, s.emblem, s.emblemColor);
    }
    DrawLabel(c, ox, oy, s, font);
    if (s.opacity < 255)
        for (int y = 0; y < s.height; ++y)
            for (int x = 0; x < s.width; ++x) {
                RGBA& p = c.at(ox + x, oy + y);
                p.a = static_cast<uint8_t>(p.a * s.opacity / 255);
            }
}

/// The label: as large as fits in 70 % of the sprite.
void DrawLabel(Canvas& c, int ox, int oy, const SpriteSpec& s, const stbtt_fontinfo* font) {
    if (s.label.empty() || !font) return;
    float size = std::min(s.height * 0.6f, s.width * 1.2f / static_cast<float>(s.label.size()));
    float scale = stbtt_ScaleForPixelHeight(font, size);
    int asc = 0, desc = 0, gap = 0;
    stbtt_GetFontVMetrics(font, &asc, &desc, &gap);
    float textWidth = 0;
    for (char ch : s.label) {
        int adv = 0, lsb = 0;
        stbtt_GetCodepointHMetrics(font, ch, &adv, &lsb);
        textWidth += adv * scale;
    }
    if (textWidth > s.width * 0.8f) {
        scale *= s.width * 0.8f / textWidth;
        textWidth = s.width * 0.8f;
    }
    float penX = (s.width - textWidth) / 2;
    float baseline = s.height / 2.0f + (asc + desc) * scale / 2;
    RGBA lc = Hex(s.labelColor);
    for (char ch : s.label) {
        int x0, y0, x1, y1;
        stbtt_GetCodepointBitmapBox(font, ch, scale, scale, &x0, &y0, &x1, &y1);
        int gw = x1 - x0, gh = y1 - y0;
        if (gw > 0 && gh > 0) {
            std::vector<unsigned char> g(static_cast<size_t>(gw) * gh);
            stbtt_MakeCodepointBitmap(font, g.data(), gw, gh, gw, scale, scale, ch);
            int gx = static_cast<int>(std::lround(penX)) + x0, gy = static_cast<int>(std::lround(baseline)) + y0;
            for (int yy = 0; yy < gh; ++yy)
                for (int xx = 0; xx < gw; ++xx) {
                    float a = g[static_cast<size_t>(yy) * gw + xx] / 255.0f;
                    c.Blend(ox + gx + xx + 1, oy + gy + yy + 1, {0, 0, 0, 140}, a);
                    c.Blend(ox + gx + xx, oy + gy + yy, lc, a);
                }
        }
        int adv = 0, lsb = 0;
        stbtt_GetCodepointHMetrics(font, ch, &adv, &lsb);
        penX += adv * scale;
    }
}

/// Places the sprites on shelves in one picture, draws them and writes "<atlas>.png" and ".json".
void WriteAtlas(const AtlasSpec& atlas, const fs::path& out, const stbtt_fontinfo* font) {
    constexpr int kWidth = 1024, kPad = 2;
    std::vector<size_t> order(atlas.sprites.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return atlas.sprites[a].height > atlas.sprites[b].height; });
    struct Place {
        int x, y;
    };
    std::vector<Place> places(atlas.sprites.size());
    int x = kPad, y = kPad, shelf = 0;
    for (size_t i : order) {
        const SpriteSpec& s = atlas.sprites[i];
        if (x + s.width + kPad > kWidth) {
            x = kPad;
            y += shelf + kPad;
            shelf = 0;
        }
        places[i] = {x, y};
        x += s.width + kPad;
        shelf = std::max(shelf, s.height);
    }
    int height = 1;
    while (height < y + shelf + kPad) height *= 2;
    Canvas canvas(kWidth, height);
    nlohmann::json sprites = nlohmann::json::array();
    for (size_t i = 0; i < atlas.sprites.size(); ++i) {
        const SpriteSpec& s = atlas.sprites[i];
        DrawSprite(canvas, places[i].x, places[i].y, s, font);
        // Sprite rectangles count from the bottom of the picture.
        nlohmann::json entry = {{"name", s.name},
                                {"x", places[i].x},
                                {"y", height - places[i].y - s.height},
                                {"width", s.width},
                                {"height", s.height}};
        if (s.border > 0) entry["border"] = {s.border, s.border, s.border, s.border};
        sprites.push_back(std::move(entry));
    }
    fs::create_directories(out / "Textures");
    std::string png = (out / "Textures" / (atlas.name + ".png")).string();
    if (!stbi_write_png(png.c_str(), kWidth, height, 4, canvas.pixels().data(), kWidth * 4))
        throw std::runtime_error("cannot write " + png);
    nlohmann::json desc = {{"texture", {{"width", kWidth}, {"height", height}}}, {"sprites", sprites}};
    std::ofstream(out / "Textures" / (atlas.name + ".json")) << desc.dump(1) << "\n";
}

// ---- sounds ----

uint32_t Hash(const std::string& s) {
    uint32_t h = 2166136261u;
    for (unsigned char c : s) h = (h ^ c) * 16777619u;
    return h;
}

struct Note {
    float frequency, start, length;
};

/// Notes of a sound: a few names have a shape of their own, the rest a short figure from the name.
std::vector<Note> NotesFor(const std::string& name) {
    auto has = [&](const char* part) { return name.find(part) != std::string::npos; };
    const float scale[] = {523.25f, 587.33f, 659.25f, 783.99f, 880.0f, 1046.5f};
    if (name == "Victory" || name == "level_clear" || name == "claim_rewards")
        return {{523.25f, 0, 0.15f}, {659.25f, 0.12f, 0.15f}, {783.99f, 0.24f, 0.15f}, {1046.5f, 0.36f, 0.35f}};
    if (name == "Defeat") return {{392.0f, 0, 0.2f}, {311.1f, 0.18f, 0.2f}, {261.6f, 0.36f, 0.4f}};
    uint32_t h = Hash(name);
    float base = scale[h % 6];
    if (has("Impact") || has("peng") || has("Grab") || has("Eject")) base /= 2;
    if (has("coin") || has("Collect") || has("collect") || has("star")) base *= 1.5f;
    int notes = 1 + static_cast<int>((h >> 8) % 3);
    std::vector<Note> out;
    float t = 0;
    for (int i = 0; i < notes; ++i) {
        float step = std::pow(2.0f, static_cast<float>((h >> (12 + i * 3)) % 5) / 12.0f);
        float len = 0.06f + static_cast<float>((h >> (20 + i)) % 4) * 0.02f;
        out.push_back({base * step * (1 + 0.25f * static_cast<float>(i)), t, len});
        t += len * 0.8f;
    }
    return out;
}

void WriteWav(const fs::path& file, const std::vector<float>& samples, int rate) {
    std::ofstream o(file, std::ios::binary);
    auto u32 = [&](uint32_t v) { o.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { o.write(reinterpret_cast<const char*>(&v), 2); };
    uint32_t bytes = static_cast<uint32_t>(samples.size() * 2);
    o.write("RIFF", 4);
    u32(36 + bytes);
    o.write("WAVEfmt ", 8);
    u32(16);
    u16(1);
    u16(1);
    u32(static_cast<uint32_t>(rate));
    u32(static_cast<uint32_t>(rate * 2));
    u16(2);
    u16(16);
    o.write("data", 4);
    u32(bytes);
    for (float s : samples) u16(static_cast<uint16_t>(static_cast<int16_t>(std::clamp(s, -1.0f, 1.0f) * 32000)));
    if (!o) throw std::runtime_error("cannot write " + file.string());
}

/// Renders notes (sine with a soft overtone, quick attack, exponential decay) into a clip.
std::vector<float> Render(const std::vector<Note>& notes, int rate, float volume) {
    float end = 0;
    for (const Note& n : notes) end = std::max(end, n.start + n.length * 2.5f);
    std::vector<float> out(static_cast<size_t>(end * static_cast<float>(rate)) + 1, 0.0f);
    for (const Note& n : notes) {
        size_t first = static_cast<size_t>(n.start * static_cast<float>(rate));
        size_t count = static_cast<size_t>(n.length * 2.5f * static_cast<float>(rate));
        for (size_t i = 0; i < count && first + i < out.size(); ++i) {
            float t = static_cast<float>(i) / static_cast<float>(rate);
            float env = std::min(1.0f, t / 0.005f) * std::exp(-t / (n.length * 0.6f));
            float w = std::sin(6.2831853f * n.frequency * t) + 0.3f * std::sin(6.2831853f * 2 * n.frequency * t);
            out[first + i] += w * env * volume;
        }
    }
    return out;
}

void WriteSound(const fs::path& out, const std::string& folder, const std::string& name,
                const std::vector<float>& samples, int rate) {
    fs::create_directories(out / folder);
    WriteWav(out / folder / (name + ".wav"), samples, rate);
    double length = static_cast<double>(samples.size()) / rate;
    std::ofstream(out / folder / (name + ".json")) << nlohmann::json{{"length", std::round(length * 1000) / 1000}}.dump()
                                                   << "\n";
}

/// The music: a calm four-bar figure that loops without a click (it starts and ends in silence).
std::vector<float> Music(int rate) {
    const float chord[4][3] = {{261.6f, 329.6f, 392.0f}, {220.0f, 261.6f, 329.6f}, {174.6f, 220.0f, 261.6f},
                               {196.0f, 246.9f, 293.7f}};
    std::vector<Note> notes;
    for (int bar = 0; bar < 4; ++bar)
        for (int beat = 0; beat < 8; ++beat)
            notes.push_back({chord[bar][beat % 3] * (beat >= 4 ? 2.0f : 1.0f), bar * 2.0f + beat * 0.25f, 0.25f});
    std::vector<float> s = Render(notes, rate, 0.18f);
    s.resize(static_cast<size_t>(8 * rate));
    for (size_t i = 0; i < 400 && i < s.size(); ++i) s[s.size() - 1 - i] *= static_cast<float>(i) / 400.0f;
    return s;
}

// ---- what to make ----

std::vector<std::string> BoosterIcons(const fs::path& itemTable) {
    std::ifstream in(itemTable);
    if (!in) throw std::runtime_error("cannot read " + itemTable.string());
    std::string line;
    std::getline(in, line);
    std::vector<std::string> header;
    {
        std::stringstream ss(line);
        std::string cell;
        while (std::getline(ss, cell, '\t')) header.push_back(cell);
    }
    auto column = std::find(header.begin(), header.end(), "Icon");
    if (column == header.end()) throw std::runtime_error(itemTable.string() + ": no Icon column");
    size_t index = static_cast<size_t>(column - header.begin());
    std::vector<std::string> icons;
    while (std::getline(in, line)) {
        std::stringstream ss(line);
        std::string cell;
        for (size_t i = 0; std::getline(ss, cell, '\t'); ++i)
            if (i == index && !cell.empty()) icons.push_back(cell);
    }
    return icons;
}

/// A booster icon's look from its name: a colour per kind, and "∞"-like marks for unlimited ones.
SpriteSpec BoosterSprite(const std::string& icon) {
    struct Kind {
        const char* key;
        uint32_t color;
        const char* label;
    } kinds[] = {{"shuffle", 0x4CAF50, "S"}, {"hint", 0xFFC107, "H"},    {"freeze", 0x29B6F6, "F"},
                 {"addtime", 0xAB47BC, "+T"}, {"storm", 0x5C6BC0, "Z"},  {"undo", 0xFF7043, "U"},
                 {"life", 0xE53935, "L"},     {"weekly", 0x26A69A, "x2"}};
    SpriteSpec s{icon, 128, 128, Shape::Round, 0x9E9E9E, "?"};
    for (const Kind& k : kinds)
        if (icon.find(k.key) != std::string::npos) {
            s.color = k.color;
            s.label = k.label;
        }
    if (icon.find("unlimited") != std::string::npos) {
        s.shape = Shape::Shield;
        s.label += "!";
    }
    if (icon == "icon_ribbon_unlimitedlife") s = {icon, 128, 128, Shape::Heart, 0xE53935, "oo"};
    return s;
}

std::vector<AtlasSpec> Atlases(const std::vector<std::string>& boosterIcons) {
    AtlasSpec common{"common3d", {}};
    for (const std::string& icon : boosterIcons) common.sprites.push_back(BoosterSprite(icon));
    auto add = [](AtlasSpec& a, SpriteSpec s) {
        if (std::none_of(a.sprites.begin(), a.sprites.end(), [&](const SpriteSpec& t) { return t.name == s.name; }))
            a.sprites.push_back(std::move(s));
    };
    add(common, {"icon_coin320", 128, 128, Shape::Circle, 0xFFC107, "$", 0x8D6E00});
    add(common, {"icon_ribbon_unlimitedlife", 128, 128, Shape::Heart, 0xE53935, "oo"});
    add(common, {"icon_life", 96, 96, Shape::Heart, 0xE53935, ""});
    add(common, {"icon_star", 96, 96, Shape::Star, 0xFFD54F, ""});
    add(common, {"icon_gem", 96, 96, Shape::Diamond, 0x00BCD4, ""});
    add(common, ChestSprite("icon_chest", 128, 112, 0xB0703A));
    add(common, {"icon_crown", 112, 96, Shape::Shield, 0xFFB300, "W"});
    // The win-streak crowns by step: none, bronze, silver, gold.
    const uint32_t crowns[] = {0x808080, 0xCD7F32, 0xC0C0CC, 0xFFD633};
    for (int i = 0; i < 4; ++i)
        add(common, {"icon_crown" + std::to_string(i), 112, 96, Shape::Shield, crowns[i], i == 0 ? "" : std::to_string(i)});
    add(common, {"icon_clock", 96, 96, Shape::Circle, 0x7E57C2, "T"});
    add(common, {"icon_lightning", 96, 96, Shape::Diamond, 0x3F51B5, "Z"});

    AtlasSpec ui{"ui", {}};
    struct Named {
        const char* name;
        int w, h;
        Shape shape;
        uint32_t color;
        const char* label;
    } uiSprites[] = {
        {"panel", 256, 256, Shape::Round, 0xFFF3E0, ""},        {"panel_dark", 256, 256, Shape::Round, 0x37474F, ""},
        {"panel_header", 256, 64, Shape::Round, 0xFF8F00, ""},   {"button_green", 256, 96, Shape::Round, 0x43A047, ""},
        {"button_blue", 256, 96, Shape::Round, 0x1E88E5, ""},    {"button_red", 256, 96, Shape::Round, 0xE53935, ""},
        {"button_yellow", 256, 96, Shape::Round, 0xFDD835, ""},  {"button_grey", 256, 96, Shape::Round, 0x9E9E9E, ""},
        {"button_close", 80, 80, Shape::Circle, 0xE53935, "X"},  {"button_back", 80, 80, Shape::Circle, 0x1E88E5, "<"},
        {"button_settings", 80, 80, Shape::Circle, 0x78909C, "="}, {"button_plus", 64, 64, Shape::Circle, 0x43A047, "+"},
        {"slot", 120, 120, Shape::Round, 0x8D6E63, ""},          {"slot_bar", 840, 140, Shape::Round, 0x6D4C41, ""},
        {"goal_card", 140, 160, Shape::Round, 0xFFFFFF, ""},     {"goal_done", 64, 64, Shape::Circle, 0x43A047, "v"},
        {"star", 96, 96, Shape::Star, 0xFFD54F, ""},             {"star_empty", 96, 96, Shape::Star, 0x616161, ""},
        {"life", 96, 96, Shape::Heart, 0xE53935, ""},            {"life_empty", 96, 96, Shape::Heart, 0x616161, ""},
        {"coin", 96, 96, Shape::Circle, 0xFFC107, "$"},          {"badge", 64, 64, Shape::Circle, 0xE53935, ""},
        {"badge_new", 96, 48, Shape::Bar, 0xE53935, "NEW"},      {"bar_bg", 400, 40, Shape::Bar, 0x424242, ""},
        {"bar_fill", 400, 40, Shape::Bar, 0x66BB6A, ""},         {"bar_fill_blue", 400, 40, Shape::Bar, 0x42A5F5, ""},
        {"lock", 80, 96, Shape::Round, 0x757575, "L"},           {"timer", 96, 96, Shape::Circle, 0x7E57C2, "T"},
        {"ribbon", 480, 120, Shape::Ribbon, 0xD81B60, ""},       {"dim", 16, 16, Shape::Rect, 0x000000, ""},
        {"white", 16, 16, Shape::Rect, 0xFFFFFF, ""},            {"level_node", 120, 120, Shape::Circle, 0x29B6F6, ""},
        {"level_node_done", 120, 120, Shape::Circle, 0x43A047, ""}, {"level_node_locked", 120, 120, Shape::Circle, 0x757575, ""},
        {"toggle_on", 120, 64, Shape::Bar, 0x43A047, ""},        {"toggle_off", 120, 64, Shape::Bar, 0x9E9E9E, ""},
        {"tab", 200, 80, Shape::Round, 0x5C6BC0, ""},            {"tab_selected", 200, 80, Shape::Round, 0xFF8F00, ""},
        {"gift", 128, 128, Shape::Round, 0xEC407A, "+"},
        // The tutorial hand is light blue, apart from every toy colour.
        {"hand", 120, 140, Shape::Round, 0x81D4FA, "v"},         {"arrow", 80, 80, Shape::Diamond, 0xFF7043, "^"},
        {"cup", 128, 128, Shape::Shield, 0xFFB300, "1"},         {"medal", 96, 96, Shape::Circle, 0xFFB300, "1"},
        {"vs", 160, 160, Shape::Diamond, 0xE53935, "VS"},        {"board_frame", 256, 256, Shape::Round, 0xA1887F, ""},
    };
    for (const Named& n : uiSprites) ui.sprites.push_back({n.name, n.w, n.h, n.shape, n.color, n.label});
    ui.sprites.push_back(ChestSprite("chest", 160, 140, 0xB0703A));
    // More and less, beside a count that differs.
    ui.sprites.push_back({"arrow_up", 64, 64, Shape::Circle, 0x43A047, "^"});
    ui.sprites.push_back({"arrow_down", 64, 64, Shape::Circle, 0xE53935, "v"});
    // The mark of a reward that lasts a time instead of a count.
    ui.sprites.push_back({"infinity", 64, 64, Shape::Circle, 0x7E57C2, "oo"});
    // The in-level bars: the top bar dark behind its white countdown, the card backs of the goals,
    // the pause button, a locked booster, the price tag, and the see-through ice of a freeze.
    ui.sprites.push_back({"top_bar", 540, 120, Shape::Rect, 0x283593, ""});
    // The home screen's tab icons.
    ui.sprites.push_back({"tab_shop", 112, 112, Shape::Round, 0x43A047, "$"});
    ui.sprites.push_back({"tab_home", 112, 112, Shape::House, 0x1E88E5, ""});
    SpriteSpec league{"tab_league", 112, 112, Shape::Shield, 0xFFB300, ""};
    league.emblem = Shape::Star;
    ui.sprites.push_back(league);
    // The loading screen's picture: the game's name on a deep blue field, with a star under it.
    SpriteSpec loading{"loading_bg", 270, 480, Shape::Rect, 0x283593, "TESSALY"};
    loading.emblem = Shape::Star;
    loading.emblemColor = 0xFFD54F;
    ui.sprites.push_back(loading);
    ui.sprites.push_back({"card_back", 120, 120, Shape::Round, 0x00897B, "?"});
    ui.sprites.push_back({"button_pause", 120, 120, Shape::Round, 0x1E88E5, "II"});
    ui.sprites.push_back({"price_tag", 150, 50, Shape::Bar, 0x37474F, ""});
    SpriteSpec locked{"booster_locked", 128, 128, Shape::Round, 0x546E7A, ""};
    locked.emblem = Shape::Lock;
    locked.emblemColor = 0xCFD8DC;
    ui.sprites.push_back(locked);
    // Dialog panels by the level's difficulty, and the knob of an on/off switch.
    for (auto [name, color] : {std::pair{"dialog_Normal", 0x384A6Bu}, {"dialog_Hard", 0x75333Du}, {"dialog_Extreme", 0x572975u}})
        ui.sprites.push_back({name, 256, 256, Shape::Round, color, ""});
    // Panels keep their round corners at any size.
    for (SpriteSpec& s : ui.sprites)
        if (s.name == "panel" || s.name == "panel_dark" || s.name.rfind("dialog_", 0) == 0) s.border = 64;
    ui.sprites.push_back({"clear_row", 128, 128, Shape::Round, 0xFF7043, "-3"});
    ui.sprites.push_back({"knob", 96, 96, Shape::Circle, 0xECEFF1, ""});
    SpriteSpec ice{"ice", 150, 40, Shape::Round, 0x81D4FA, ""};
    ice.opacity = 140;
    ui.sprites.push_back(ice);
    SpriteSpec frost{"frost", 64, 64, Shape::Rect, 0xB3E5FC, ""};
    frost.opacity = 70;
    ui.sprites.push_back(frost);
    // The league page: rows (others', the own), the place discs, the header, the badge's timer box
    // and the countdown clock.
    ui.sprites.push_back({"rank_row", 500, 75, Shape::Round, 0x3949AB, ""});
    ui.sprites.push_back({"rank_row_self", 500, 75, Shape::Round, 0xFB8C00, ""});
    ui.sprites.push_back({"rank_place", 96, 96, Shape::Circle, 0x283593, ""});
    ui.sprites.push_back({"rank_place_self", 96, 96, Shape::Circle, 0xE65100, ""});
    ui.sprites.push_back({"rank_header", 450, 75, Shape::Round, 0x4527A0, ""});
    ui.sprites.push_back({"rank_timer_box", 200, 56, Shape::Bar, 0x263238, ""});
    ui.sprites.push_back({"rank_clock", 96, 96, Shape::Circle, 0x7E57C2, "T"});
    // The versus leaderboard: the streak bar and its five cells, the score light, the medals of
    // ranks 1 to 3, the four rank chests and the lose mark.
    ui.sprites.push_back({"pk_streak_bar", 350, 45, Shape::Bar, 0x37474F, ""});
    for (int i = 1; i <= 5; ++i)
        ui.sprites.push_back({"pk_streak_cell" + std::to_string(i), 70, 45, Shape::Round,
                              0xFFB300 + static_cast<uint32_t>(i) * 0x000800, std::to_string(i)});
    SpriteSpec light{"pk_light", 64, 64, Shape::Star, 0xFFF176, ""};
    light.opacity = 220;
    ui.sprites.push_back(light);
    for (auto [name, color, label] : {std::tuple{"pk_medal1", 0xFFD54Fu, "1"}, {"pk_medal2", 0xCFD8DCu, "2"},
                                      {"pk_medal3", 0xD7A36Bu, "3"}}) {
        SpriteSpec medal{name, 96, 96, Shape::Shield, color, label, 0x3E2723};
        ui.sprites.push_back(medal);
    }
    for (auto [name, color] : {std::pair{"pk_chest1", 0xE53935u}, {"pk_chest2", 0x8E24AAu}, {"pk_chest3", 0x1E88E5u},
                               {"pk_chest4", 0x43A047u}}) {
        ui.sprites.push_back(ChestSprite(name, 112, 96, color));
    }
    ui.sprites.push_back({"pk_lose", 96, 96, Shape::Circle, 0xC62828, "-"});

    AtlasSpec pass{"goldenpass", {}};
    pass.sprites.push_back({"reward_coins", 128, 128, Shape::Circle, 0xFFC107, "$$", 0x8D6E00});
    pass.sprites.push_back({"pass_badge", 128, 128, Shape::Shield, 0xFFB300, "P"});
    pass.sprites.push_back({"pass_locked", 96, 96, Shape::Round, 0x757575, "L"});
    // The progress screen's cells, step highlight and bank.
    pass.sprites.push_back({"privilege", 128, 128, Shape::Shield, 0xFFB300, "+"});
    pass.sprites.push_back({"cell_frame", 200, 200, Shape::Round, 0x5D4037, ""});
    SpriteSpec shade{"cell_shade", 64, 64, Shape::Round, 0x000000, ""};
    shade.opacity = 110;
    pass.sprites.push_back(shade);
    SpriteSpec glow{"cell_glow", 128, 128, Shape::Round, 0xFFEB3B, ""};
    glow.opacity = 120;
    pass.sprites.push_back(glow);
    pass.sprites.push_back({"got_check", 96, 96, Shape::Circle, 0x43A047, "v"});
    // A frame round the next step's row: the row's cells show through it.
    SpriteSpec lines{"next_lines", 256, 80, Shape::Round, 0xFFD54F, ""};
    lines.ring = 7;
    lines.border = 24;
    pass.sprites.push_back(lines);
    SpriteSpec nextBg{"next_bg", 256, 80, Shape::Rect, 0xFFF8E1, ""};
    nextBg.opacity = 60;
    pass.sprites.push_back(nextBg);
    pass.sprites.push_back({"bank_bg", 512, 100, Shape::Round, 0x4E342E, ""});

    AtlasSpec shop{"shopui", {}};
    shop.sprites.push_back({"hot", 120, 56, Shape::Bar, 0xE53935, "HOT"});
    shop.sprites.push_back({"best", 120, 56, Shape::Bar, 0x1E88E5, "BEST"});
    shop.sprites.push_back({"piggy", 256, 212, Shape::Circle, 0xF48FB1, "$", 0xAD1457});
    shop.sprites.push_back({"no_ads", 160, 160, Shape::Circle, 0xE53935, "NO ADS"});

    // Avatars 0 (no picture) to 30: a face colour each.
    AtlasSpec avatar{"avatar", {}};
    for (int i = 0; i <= 30; ++i) {
        uint32_t hue = Hash("avatar" + std::to_string(i));
        // Mid to deep tones, so the white number stays readable on every face.
        uint32_t color = i == 0 ? 0x9E9E9E : (0x303030 | (hue & 0x8F8F8F));
        avatar.sprites.push_back({"avatar" + std::to_string(i), 128, 128, Shape::Circle, color,
                                  i == 0 ? "?" : std::to_string(i)});
    }
    // The praise overlay: three backgrounds and five words.
    AtlasSpec praise{"Congratulations", {}};
    for (auto [name, color] : {std::pair{"BG1", 0x1E88E5u}, {"BG2", 0x8E24AAu}, {"BG3", 0xFB8C00u}})
        praise.sprites.push_back({name, 900, 400, Shape::Ribbon, color, ""});
    const char* words[] = {"GOOD", "GREAT", "AMAZING", "AWESOME", "EXCELLENT"};
    for (int i = 0; i < 5; ++i)
        praise.sprites.push_back({"Congratulations_" + std::to_string(i + 1), 640, 160, Shape::Bar, 0xFFD54F, words[i], 0x5D4037});
    return {common, ui, pass, shop, avatar, praise};
}

/// One portrait per catalogue toy, rendered from its model: "toys/duck" is sprite "duck" of atlas "toys".
AtlasSpec ToyPortraits(const fs::path& catalogue, const fs::path& models) {
    constexpr int kSize = 128;
    std::ifstream in(catalogue);
    if (!in) throw std::runtime_error("cannot read " + catalogue.string());
    nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
    if (!doc.is_object() || !doc.contains("items") || !doc["items"].is_array())
        throw std::runtime_error(catalogue.string() + ": no item list");
    AtlasSpec atlas{"toys", {}};
    for (const auto& item : doc["items"]) {
        std::string id = item.value("id", ""), portrait = item.value("portrait", "");
        const std::string prefix = "toys/";
        if (id.empty() || portrait.compare(0, prefix.size(), prefix) != 0) continue;
        auto mesh = Engine::ModelLoader::ReadGltf(models / (id + ".gltf"));
        atlas.sprites.push_back({portrait.substr(prefix.size()), kSize, kSize, Shape::Rect, 0, "", 0,
                                 PortraitRenderer::Render(*mesh, kSize)});
    }
    return atlas;
}

/// Every sound name the game plays ("Collect{0}" and the like expanded to their numbers).
std::vector<std::string> SoundNames() {
    std::vector<std::string> names = {
        "box_open", "booster_collect", "booster_appear", "ExtraTime", "extraTimeDing", "FreezeTimeEnd", "ui_open",
        "ui_close", "ui_click", "progress_bar_fill", "level_clear", "coin_fly", "coin", "cloche_upgrade", "Victory",
        "Defeat", "Shuffle", "Hint", "Eject", "word_good", "word_great", "word_excellent", "word_amazing",
        "word_awesome", "word_incredible", "vintrosk_new_reward_land", "vintrosk_chest_open", "vintrosk_chest_jump",
        "vintrosk_chest_coming", "quorbel_gift_open", "quorbel_gift_jump", "quorbel_gift_appear", "tool_tip_open",
        "tab_btn", "star_collect", "recharge", "propeller_creation", "pk_vsclosedoor", "peng", "curtain_open",
        "cup_appear", "collectmedal", "collect_gem", "claim_rewards", "WeeklyItemCollect", "LightningBoltCollect"};
    for (int i = 1; i <= 3; ++i) {
        names.push_back("Collect" + std::to_string(i));
        names.push_back("Grab" + std::to_string(i));
        names.push_back("LightningBoltFire" + std::to_string(i));
    }
    for (int i = 1; i <= 9; ++i) names.push_back("Impact" + std::to_string(i));
    names.push_back("FreezeTimeStart");
    return names;
}

/// Skeleton stand-ins: the skins, the animations' lengths and their timed events, as the game reads them.
void WriteSkeletons(const fs::path& out) {
    fs::create_directories(out / "Spine");
    // The rank chest: one skin per rank colour; "start" bursts the lid open part-way through.
    nlohmann::json rankBox = {
        {"skins", {"default", "red", "zi", "lan", "green"}},
        {"animations", {{{"name", "start"}, {"duration", 2.0}, {"events", {{{"time", 0.8}, {"name", "spineBoxOpen"}}}}}}}};
    std::ofstream(out / "Spine" / "pk_rank_box.json") << rankBox.dump(1) << "\n";
}

} // namespace

int main(int argc, char** argv) {
    fs::path items, catalogue, models, fontFile, out;
    for (int i = 1; i + 1 < argc; i += 2) {
        std::string a = argv[i];
        if (a == "--items") items = argv[i + 1];
        else if (a == "--catalogue") catalogue = argv[i + 1];
        else if (a == "--models") models = argv[i + 1];
        else if (a == "--font") fontFile = argv[i + 1];
        else if (a == "--out") out = argv[i + 1];
        else {
            std::cerr << "tessaly_artgen: unknown option " << a << "\n";
            return 2;
        }
    }
    if (items.empty() || out.empty() || catalogue.empty() != models.empty()) {
        std::cerr << "usage: tessaly_artgen --items Item.tsv [--catalogue Items.json --models DIR] [--font FILE.ttf] --out DIR\n";
        return 2;
    }
    try {
        std::vector<unsigned char> fontData;
        stbtt_fontinfo font;
        bool haveFont = false;
        if (!fontFile.empty()) {
            std::ifstream in(fontFile, std::ios::binary);
            fontData.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
            haveFont = !fontData.empty() && stbtt_InitFont(&font, fontData.data(), 0);
            if (!haveFont) throw std::runtime_error("cannot read the font " + fontFile.string());
        }
        std::vector<AtlasSpec> atlases = Atlases(BoosterIcons(items));
        if (!catalogue.empty()) atlases.push_back(ToyPortraits(catalogue, models));
        for (const AtlasSpec& atlas : atlases) WriteAtlas(atlas, out, haveFont ? &font : nullptr);
        constexpr int kRate = 22050;
        for (const std::string& name : SoundNames())
            WriteSound(out, "Audio/Sound", name, Render(NotesFor(name), kRate, 0.35f), kRate);
        WriteSound(out, "Audio/Music", "bgm", Music(kRate), kRate);
        WriteSkeletons(out);
        std::ofstream(out / "Textures" / ".artgen-stamp") << "written by tools/artgen\n";
    } catch (const std::exception& e) {
        std::cerr << "tessaly_artgen: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
