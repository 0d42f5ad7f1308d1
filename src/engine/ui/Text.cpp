/*
 * Measures text by counting glyphs of one fixed width, without drawing any. The text is stripped
 * of tags if rich, split at newlines and, for heights and line counts, wrapped to the width in the
 * settings. Text gathers its fields into those settings and passes them to a generator, and its
 * setters mark the layout dirty when a measure may change.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <vector>

#include "engine/ui/RectTransform.h"

namespace Engine {
namespace {

/// Counts code points, not bytes, so that a glyph of any script is one glyph wide.
int GlyphCount(std::string_view s) {
    // In UTF-8, continuation bytes have the top bits 10, so only the first byte of each code point
    // counts: a two-byte "é" adds one.
    int n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

float MeasureSize(const TextGenerationSettings& s) {
    const Font& f = s.font ? *s.font : *Font::Default();
    return f.dynamic ? static_cast<float>(s.fontSize) : static_cast<float>(f.fontSize);
}

float GlyphWidth(const TextGenerationSettings& s) {
    const Font& f = s.font ? *s.font : *Font::Default();
    return MeasureSize(s) * f.advance;
}

// Scales the font's line height to the measured size: 38 at size 32 becomes 16.625 for size 14
// with a spacing of 1. A font size of zero or less divides by 1 instead.
float LineHeight(const TextGenerationSettings& s) {
    const Font& f = s.font ? *s.font : *Font::Default();
    float base = f.fontSize > 0 ? static_cast<float>(f.fontSize) : 1;
    return f.lineHeight / base * MeasureSize(s) * s.lineSpacing;
}

// The views point into the caller's characters, which must outlive them. Empty text gives one
// empty line, and a trailing newline adds another.
std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    size_t start = 0;
    while (true) {
        size_t nl = text.find('\n', start);
        lines.push_back(text.substr(start, nl == std::string_view::npos ? std::string_view::npos : nl - start));
        if (nl == std::string_view::npos) break;
        start = nl + 1;
    }
    return lines;
}

/// Lines of one paragraph wrapped at `maxGlyphs`: words move to the next line whole, a word longer
/// than a line is broken.
int WrappedLines(std::string_view paragraph, int maxGlyphs) {
    if (maxGlyphs <= 0) return 1;
    int lines = 1, used = 0;
    size_t i = 0;
    while (true) {
        size_t space = paragraph.find(' ', i);
        std::string_view word = paragraph.substr(i, space == std::string_view::npos ? std::string_view::npos : space - i);
        int w = GlyphCount(word);
        // The extra 1 is the space before the word.
        if (used > 0 && used + 1 + w <= maxGlyphs) {
            used += 1 + w;
        } else if (used == 0 && w <= maxGlyphs) {
            used = w;
        } else {
            if (used > 0) ++lines;
            while (w > maxGlyphs) {
                ++lines;
                w -= maxGlyphs;
            }
            used = w;
        }
        if (space == std::string_view::npos) break;
        i = space + 1;
    }
    return lines;
}

std::string Visible(std::string_view text, bool richText) { return richText ? Text::StripRichText(text) : std::string(text); }

int CountLines(std::string_view text, const TextGenerationSettings& s) {
    std::string shown = Visible(text, s.richText);
    float gw = GlyphWidth(s);
    bool wrap = s.horizontalOverflow == HorizontalWrapMode::Wrap && s.generationExtents.x > 0 && gw > 0;
    // The small addition keeps a width that fits exactly from losing a glyph to float rounding: 70
    // over 7 must give 10. At least one glyph goes on a line, however narrow the box.
    int maxGlyphs = wrap ? std::max(1, static_cast<int>(s.generationExtents.x / gw + 1e-4f)) : 0;
    int lines = 0;
    for (std::string_view line : SplitLines(shown)) lines += wrap ? WrappedLines(line, maxGlyphs) : 1;
    return lines;
}
} // namespace

std::shared_ptr<Font> Font::Default() {
    // One shared instance, made on first use, so a change to it reaches every text that uses the
    // default font.
    static auto font = std::make_shared<Font>();
    return font;
}

// Drops only closed tags with a known name, matched by exact case and read up to "=" or a space.
// Anything else, such as "<foo>" or a lone "<", stays as visible text.
std::string Text::StripRichText(std::string_view text) {
    static const char* kTags[] = {"b", "i", "size", "color", "material", "quad"};
    std::string out;
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '<') {
            size_t close = text.find('>', i);
            if (close != std::string_view::npos) {
                std::string_view tag = text.substr(i + 1, close - i - 1);
                if (!tag.empty() && tag.front() == '/') tag.remove_prefix(1);
                std::string_view name = tag.substr(0, tag.find_first_of("= "));
                bool known = std::any_of(std::begin(kTags), std::end(kTags), [&](const char* k) { return name == k; });
                if (known) {
                    i = close + 1;
                    continue;
                }
            }
        }
        out.push_back(text[i++]);
    }
    return out;
}

float TextGenerator::GetPreferredWidth(std::string_view text, const TextGenerationSettings& settings) const {
    std::string shown = Visible(text, settings.richText);
    int widest = 0;
    for (std::string_view line : SplitLines(shown)) widest = std::max(widest, GlyphCount(line));
    return static_cast<float>(widest) * GlyphWidth(settings);
}

float TextGenerator::GetPreferredHeight(std::string_view text, const TextGenerationSettings& settings) const {
    return static_cast<float>(CountLines(text, settings)) * LineHeight(settings);
}

void TextGenerator::Populate(std::string_view text, const TextGenerationSettings& settings) {
    lineCount_ = CountLines(text, settings);
}

void Text::setText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    SetLayoutDirty();
}

void Text::setFont(std::shared_ptr<Font> font) {
    // Null selects the default font, so font_ isn't left empty by this setter.
    font_ = font ? std::move(font) : Font::Default();
    SetLayoutDirty();
}

void Text::setFontSize(int size) {
    if (size == fontSize_) return;
    fontSize_ = size;
    SetLayoutDirty();
}

TextGenerationSettings Text::GetGenerationSettings(Vector2 extents) const {
    TextGenerationSettings s;
    s.font = font_;
    s.fontSize = fontSize_;
    s.lineSpacing = lineSpacing_;
    s.richText = richText_;
    s.horizontalOverflow = horizontalOverflow_;
    s.generationExtents = extents;
    return s;
}

// Lays the text out again on each call, so the result follows the current rectangle. The reference
// is to one member that the next call overwrites.
const TextGenerator& Text::cachedTextGenerator() const {
    RectTransform* rt = rectTransform();
    generator_.Populate(text_, GetGenerationSettings(rt ? rt->rect().size() : Vector2{}));
    return generator_;
}

float Text::preferredWidth() const { return layoutGenerator_.GetPreferredWidth(text_, GetGenerationSettings({})); }

// Depends on the current width, so a layout must settle the width before asking for the height.
// Without a rectangle the width is 0 and only newlines break lines.
float Text::preferredHeight() const {
    RectTransform* rt = rectTransform();
    return layoutGenerator_.GetPreferredHeight(text_, GetGenerationSettings({rt ? rt->rect().width : 0, 0}));
}

} // namespace Engine
