// Texts: a string drawn in a font, with the metrics layouts and fitting need. Headless, every glyph is
// `advance` × size wide and lines are `lineHeight` high (scaled from the font's own size).
#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/UITypes.h"

namespace Engine {

struct Font {
    std::string name = "Default";
    /// The size the font was made at.
    int fontSize = 32;
    /// Line height at the font's own size.
    float lineHeight = 38;
    /// Glyph width as a share of the size.
    float advance = 0.5f;
    /// A dynamic font scales to the text's size; a bitmap font always measures at its own size.
    bool dynamic = true;
    static std::shared_ptr<Font> Default();
};

enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

struct TextGenerationSettings {
    std::shared_ptr<Font> font;
    int fontSize = 14;
    float lineSpacing = 1;
    bool richText = true;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    /// The box the text is laid out in; a zero width means no wrapping.
    Vector2 generationExtents{};
};

/// Measures text under settings.
class TextGenerator {
public:
    float GetPreferredWidth(std::string_view text, const TextGenerationSettings& settings) const;
    float GetPreferredHeight(std::string_view text, const TextGenerationSettings& settings) const;
    /// Lays the text out and keeps its line count.
    void Populate(std::string_view text, const TextGenerationSettings& settings);
    int lineCount() const { return lineCount_; }

private:
    int lineCount_ = 1;
};

class Text : public Cloneable<Text, Graphic>, public ILayoutElement {
public:
    const std::string& text() const { return text_; }
    void setText(std::string text);
    const std::shared_ptr<Font>& font() const { return font_; }
    void setFont(std::shared_ptr<Font> font);
    int fontSize() const { return fontSize_; }
    void setFontSize(int size);
    float lineSpacing() const { return lineSpacing_; }
    void setLineSpacing(float s) { lineSpacing_ = s; SetLayoutDirty(); }
    TextAnchor alignment() const { return alignment_; }
    void setAlignment(TextAnchor a) { alignment_ = a; }
    bool supportRichText() const { return richText_; }
    void setSupportRichText(bool on) { richText_ = on; SetLayoutDirty(); }
    HorizontalWrapMode horizontalOverflow() const { return horizontalOverflow_; }
    void setHorizontalOverflow(HorizontalWrapMode m) { horizontalOverflow_ = m; SetLayoutDirty(); }
    VerticalWrapMode verticalOverflow() const { return verticalOverflow_; }
    void setVerticalOverflow(VerticalWrapMode m) { verticalOverflow_ = m; }

    TextGenerationSettings GetGenerationSettings(Vector2 extents) const;
    /// The layout of the text in its current rectangle.
    const TextGenerator& cachedTextGenerator() const;
    const TextGenerator& cachedTextGeneratorForLayout() const { return layoutGenerator_; }
    float pixelsPerUnit() const { return 1; }

    float minWidth() const override { return 0; }
    /// The width of the longest line, unwrapped.
    float preferredWidth() const override;
    float flexibleWidth() const override { return -1; }
    float minHeight() const override { return 0; }
    /// The height of the lines wrapped in the current width.
    float preferredHeight() const override;
    float flexibleHeight() const override { return -1; }

    /// The text without rich-text tags ("<color=#fff>a</color>" shows as "a").
    static std::string StripRichText(std::string_view text);

private:
    std::string text_;
    std::shared_ptr<Font> font_ = Font::Default();
    int fontSize_ = 14;
    float lineSpacing_ = 1;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    bool richText_ = true;
    HorizontalWrapMode horizontalOverflow_ = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow_ = VerticalWrapMode::Truncate;
    mutable TextGenerator generator_;
    TextGenerator layoutGenerator_;
};

/// A drop shadow under a graphic's shape.
class Shadow : public Cloneable<Shadow, UIBehaviour> {
public:
    Color effectColor{0, 0, 0, 0.5f};
    Vector2 effectDistance{1, -1};
    bool useGraphicAlpha = true;
};

/// An outline around a graphic's shape (a shadow in four directions).
class Outline : public Cloneable<Outline, Shadow> {};

} // namespace Engine
