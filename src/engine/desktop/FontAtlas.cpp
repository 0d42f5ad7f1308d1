#include "engine/desktop/FontAtlas.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

#include <stb_rect_pack.h>
#include <stb_truetype.h>

#include "engine/desktop/GL.h"

namespace Engine::Desktop {
namespace {
// Room for every range below: at 1024 the later ranges found no place and drew as '?'.
constexpr int kSize = 2048;
struct Range {
    char32_t first, last;
};
// Latin text, the punctuation and the few symbols that game texts use, and the Greek and Cyrillic
// letters of the names players type.
constexpr Range kRanges[] = {{0x20, 0x7E},     {0xA0, 0x17F},    {0x370, 0x3FF},   {0x400, 0x4FF},
                             {0x2010, 0x2027}, {0x2030, 0x203A}, {0x20AC, 0x20AC}, {0x2190, 0x2193},
                             {0x2605, 0x2606}, {0x2665, 0x2665}, {0x2713, 0x2714}, {0xFFFD, 0xFFFD}};
} // namespace

FontAtlas::FontAtlas(const std::string& file, float pixelHeight) : pixelHeight_(pixelHeight) {
    std::ifstream in(file, std::ios::binary);
    std::vector<unsigned char> data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    stbtt_fontinfo info;
    if (data.empty() || !stbtt_InitFont(&info, data.data(), stbtt_GetFontOffsetForIndex(data.data(), 0)))
        throw std::runtime_error("cannot read the font " + file);
    int asc = 0, desc = 0, gap = 0;
    stbtt_GetFontVMetrics(&info, &asc, &desc, &gap);
    float scale = stbtt_ScaleForPixelHeight(&info, pixelHeight);
    ascent_ = static_cast<float>(asc) * scale;
    descent_ = static_cast<float>(-desc) * scale;
    lineGap_ = static_cast<float>(gap) * scale;

    std::vector<unsigned char> pixels(kSize * kSize);
    stbtt_pack_context pack;
    if (!stbtt_PackBegin(&pack, pixels.data(), kSize, kSize, 0, 1, nullptr))
        throw std::runtime_error("cannot pack the font " + file);
    stbtt_PackSetOversampling(&pack, 2, 2);
    for (const Range& r : kRanges) {
        int count = static_cast<int>(r.last - r.first + 1);
        std::vector<stbtt_packedchar> chars(count);
        stbtt_PackFontRange(&pack, data.data(), 0, pixelHeight, static_cast<int>(r.first), count, chars.data());
        for (int i = 0; i < count; ++i) {
            const stbtt_packedchar& c = chars[i];
            if (c.x1 == c.x0 && c.xadvance == 0) continue;
            float x = 0, y = 0;
            stbtt_aligned_quad q;
            stbtt_GetPackedQuad(chars.data(), kSize, kSize, i, &x, &y, &q, 0);
            // The packer's y grows down and its pictures' top rows come first; ours grow up.
            Glyph g{q.x0, -q.y1, q.x1, -q.y0, q.s0, q.t1, q.s1, q.t0, c.xadvance};
            glyphs_[r.first + static_cast<char32_t>(i)] = g;
        }
    }
    stbtt_PackEnd(&pack);
    if (auto it = glyphs_.find(U'?'); it != glyphs_.end()) fallback_ = it->second;

    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, kSize, kSize, 0, GL_RED, GL_UNSIGNED_BYTE, pixels.data());
    const GLint swizzle[4] = {GL_ONE, GL_ONE, GL_ONE, GL_RED};
    glTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, swizzle);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

FontAtlas::~FontAtlas() { glDeleteTextures(1, &texture_); }

const Glyph& FontAtlas::Get(char32_t cp) const {
    auto it = glyphs_.find(cp);
    return it == glyphs_.end() ? fallback_ : it->second;
}

std::u32string FontAtlas::Decode(const std::string& s) {
    std::u32string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size();) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
        if (extra < 0 || (extra > 0 && i + static_cast<size_t>(extra) >= s.size())) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        char32_t cp = extra == 0 ? c : extra == 1 ? (c & 0x1F) : extra == 2 ? (c & 0x0F) : (c & 0x07);
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            unsigned char cc = static_cast<unsigned char>(s[i + k]);
            if ((cc & 0xC0) != 0x80) {
                ok = false;
                break;
            }
            cp = (cp << 6) | (cc & 0x3F);
        }
        if (!ok) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        out.push_back(cp);
        i += static_cast<size_t>(extra) + 1;
    }
    return out;
}

} // namespace Engine::Desktop
