// Sprites and sprite atlases. Headless, a sprite is a named entry with a size; atlases come from
// "Textures/<atlas>.json" in the resources folder.
#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"
#include "engine/Texture.h"

namespace Engine {

class Sprite {
public:
    Sprite(std::string name, Rect rect, Vector2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100)
        : name_(std::move(name)), rect_(rect), pivot_(pivot), pixelsPerUnit_(pixelsPerUnit) {}
    const std::string& name() const { return name_; }
    /// The sprite's place in its texture, in pixels; its size is the sprite's natural size.
    Rect rect() const { return rect_; }
    /// Pivot as a fraction of the size.
    Vector2 pivot() const { return pivot_; }
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    /// The edges a sliced image keeps unstretched, in pixels: left, bottom, right, top.
    Vector4 border() const { return border_; }
    void setBorder(Vector4 border) { border_ = border; }
    const std::shared_ptr<Texture>& texture() const { return texture_; }
    void setTexture(std::shared_ptr<Texture> texture) { texture_ = std::move(texture); }

private:
    std::string name_;
    Rect rect_;
    Vector2 pivot_;
    float pixelsPerUnit_;
    Vector4 border_;
    std::shared_ptr<Texture> texture_;
};

class SpriteAtlas {
public:
    explicit SpriteAtlas(std::string name) : name_(std::move(name)) {}
    const std::string& name() const { return name_; }
    void Add(std::shared_ptr<Sprite> sprite);
    /// The sprite of that name, or null.
    std::shared_ptr<Sprite> GetSprite(std::string_view name) const;
    int spriteCount() const { return static_cast<int>(sprites_.size()); }
    std::vector<std::shared_ptr<Sprite>> GetSprites() const;

    /// Reads an atlas description: {"texture": {"width": W, "height": H}, "sprites": [{"name": "icon",
    /// "width": 64, "height": 64, "x": 0, "y": 0, "pivot": [0.5, 0.5], "pixelsPerUnit": 100,
    /// "border": [left, bottom, right, top]}, ...]}.
    /// Only "name", "width" and "height" are required. Throws std::runtime_error on bad input.
    static std::shared_ptr<SpriteAtlas> Parse(std::string name, std::string_view json);

private:
    std::string name_;
    std::map<std::string, std::shared_ptr<Sprite>, std::less<>> sprites_;
};

} // namespace Engine
