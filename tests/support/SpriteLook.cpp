/*
 * Measures colours by reading atlas pictures from disk and comparing luminances. SpriteColor
 * averages the pixels under a sprite's rectangle and keeps each decoded atlas in static maps
 * without a lock, so calls must come from one thread at a time. Contrast takes two such colours
 * and weighs them through Luminance.
 */
#include "support/SpriteLook.h"

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include <stb_image.h>

#include "engine/Texture.h"
#include "support/EngineTest.h"

namespace TestSupport {

using Engine::Color;

Color SpriteColor(const Engine::Sprite& sprite) {
    static std::map<std::string, std::shared_ptr<stbi_uc>> atlases;
    static std::map<std::string, std::pair<int, int>> sizes;
    const std::string name = sprite.texture() ? sprite.texture()->name() : "";
    if (!atlases.count(name)) {
        auto file = BuildResources() / "Textures" / (name + ".png");
        int w = 0, h = 0, n = 0;
        stbi_uc* pixels = stbi_load(file.c_str(), &w, &h, &n, 4);
        atlases[name] = std::shared_ptr<stbi_uc>(pixels, [](stbi_uc* p) { stbi_image_free(p); });
        sizes[name] = {w, h};
    }
    stbi_uc* pixels = atlases[name].get();
    // A failed load stays cached as null, so later calls for that atlas return here without trying
    // the file again.
    if (!pixels) return {-1, -1, -1, -1};
    auto [w, h] = sizes[name];
    Engine::Rect r = sprite.rect();
    double sum[3] = {0, 0, 0};
    long count = 0;
    for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.height); ++y)
        for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.width); ++x) {
            if (x < 0 || y < 0 || x >= w || y >= h) continue;
            // Sprite rows count from the bottom, stb_image rows from the top: in a picture 4 high,
            // y = 0 reads row 3.
            const stbi_uc* p = pixels + (static_cast<size_t>(h - 1 - y) * w + x) * 4;
            if (p[3] < 128) continue;
            for (int c = 0; c < 3; ++c) sum[c] += p[c] / 255.0;
            ++count;
        }
    if (count == 0) return {-1, -1, -1, -1};
    return {static_cast<float>(sum[0] / count), static_cast<float>(sum[1] / count), static_cast<float>(sum[2] / count), 1};
}

double Luminance(Color c) {
    auto lin = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * lin(c.r) + 0.7152 * lin(c.g) + 0.0722 * lin(c.b);
}

double Contrast(Color a, Color b) {
    double la = Luminance(a), lb = Luminance(b);
    if (la < lb) std::swap(la, lb);
    // White and black give (1 + 0.05) / (0 + 0.05) = 21; the swap above keeps the ratio at 1 or
    // more.
    return (la + 0.05) / (lb + 0.05);
}

} // namespace TestSupport
