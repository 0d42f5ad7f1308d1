// A TrueType font baked into one GL texture, with the metrics text layout needs.
#pragma once
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Math.h"

namespace Engine::Desktop {

struct Glyph {
    /// Quad corners relative to the pen on the baseline, in baked pixels (y up).
    float x0, y0, x1, y1;
    float u0, v0, u1, v1;
    float advance;
};

class FontAtlas {
public:
    /// Bakes the font file at `pixelHeight`; throws std::runtime_error when it cannot be read.
    FontAtlas(const std::string& file, float pixelHeight);
    ~FontAtlas();
    FontAtlas(const FontAtlas&) = delete;
    FontAtlas& operator=(const FontAtlas&) = delete;

    /// The glyph of a code point ('?' when the font has none baked).
    const Glyph& Get(char32_t codepoint) const;
    float bakedHeight() const { return pixelHeight_; }
    /// Distance from the baseline up to the top of the line, and down to its bottom (positive), in baked pixels.
    float ascent() const { return ascent_; }
    float descent() const { return descent_; }
    float lineGap() const { return lineGap_; }
    unsigned texture() const { return texture_; }

    /// Code points of UTF-8 text; a malformed byte reads as U+FFFD.
    static std::u32string Decode(const std::string& utf8);

private:
    float pixelHeight_;
    float ascent_ = 0, descent_ = 0, lineGap_ = 0;
    unsigned texture_ = 0;
    std::unordered_map<char32_t, Glyph> glyphs_;
    Glyph fallback_{};
};

} // namespace Engine::Desktop
