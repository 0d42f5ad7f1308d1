/*
 * Builds sprite atlases from JSON text and finds their sprites by name. Parse checks each entry,
 * makes a sprite from it and hands it to Add; the atlas is returned only when the whole list has
 * passed, so bad input never yields a partly filled one. The sprites of one atlas share a single
 * texture object.
 */
#include "engine/Sprite.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

namespace Engine {

// Null is ignored, and a sprite with a name already present replaces the earlier one.
void SpriteAtlas::Add(std::shared_ptr<Sprite> sprite) {
    if (!sprite) return;
    // The key is a copy because the sprite that owns the name is moved away in the next statement.
    std::string key = sprite->name();
    sprites_[std::move(key)] = std::move(sprite);
}

std::shared_ptr<Sprite> SpriteAtlas::GetSprite(std::string_view name) const {
    auto it = sprites_.find(name);
    return it == sprites_.end() ? nullptr : it->second;
}

// The map is ordered by key, so the sprites come out sorted by name, not in the order they were
// added.
std::vector<std::shared_ptr<Sprite>> SpriteAtlas::GetSprites() const {
    std::vector<std::shared_ptr<Sprite>> out;
    for (const auto& [_, s] : sprites_) out.push_back(s);
    return out;
}

std::shared_ptr<SpriteAtlas> SpriteAtlas::Parse(std::string name, std::string_view json) {
    // With exceptions turned off, a syntax error gives a discarded value, which the next line
    // reports under the atlas name.
    nlohmann::json doc = nlohmann::json::parse(json, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) throw std::runtime_error("atlas " + name + ": not a JSON object");
    auto atlas = std::make_shared<SpriteAtlas>(name);
    // Stays null when the description has no "texture" object; the sprites then have no texture.
    std::shared_ptr<Texture> texture;
    if (auto t = doc.find("texture"); t != doc.end() && t->is_object())
        texture = std::make_shared<Texture2D>(name, t->value("width", 0), t->value("height", 0));
    auto list = doc.find("sprites");
    if (list == doc.end() || !list->is_array()) throw std::runtime_error("atlas " + name + ": no \"sprites\" list");
    for (const auto& e : *list) {
        if (!e.is_object() || !e.contains("name") || !e["name"].is_string() || !e.contains("width") ||
            !e["width"].is_number() || !e.contains("height") || !e["height"].is_number())
            throw std::runtime_error("atlas " + name + ": a sprite needs a name, a width and a height");
        float w = e["width"].get<float>(), h = e["height"].get<float>();
        if (w < 0 || h < 0) throw std::runtime_error("atlas " + name + ": negative sprite size");
        // A malformed pivot falls back to the centre without an error, unlike a malformed border,
        // which throws.
        Vector2 pivot{0.5f, 0.5f};
        if (auto p = e.find("pivot"); p != e.end() && p->is_array() && p->size() == 2 && (*p)[0].is_number() &&
                                      (*p)[1].is_number())
            pivot = {(*p)[0].get<float>(), (*p)[1].get<float>()};
        float ppu = e.contains("pixelsPerUnit") && e["pixelsPerUnit"].is_number() ? e["pixelsPerUnit"].get<float>() : 100;
        float x = e.contains("x") && e["x"].is_number() ? e["x"].get<float>() : 0;
        float y = e.contains("y") && e["y"].is_number() ? e["y"].get<float>() : 0;
        auto sprite = std::make_shared<Sprite>(e["name"].get<std::string>(), Rect{x, y, w, h}, pivot, ppu);
        if (auto b = e.find("border"); b != e.end()) {
            bool ok = b->is_array() && b->size() == 4;
            for (size_t i = 0; ok && i < 4; ++i) ok = (*b)[i].is_number() && (*b)[i].get<float>() >= 0;
            if (!ok) throw std::runtime_error("atlas " + name + ": a border is four sizes of at least 0");
            Vector4 v{(*b)[0].get<float>(), (*b)[1].get<float>(), (*b)[2].get<float>(), (*b)[3].get<float>()};
            // Opposite edges may meet but not overlap: on a sprite 64 wide, left 32 and right 32
            // pass, while 40 and 30 make 70 and throw.
            if (v.x + v.z > w || v.y + v.w > h) throw std::runtime_error("atlas " + name + ": a border wider than its sprite");
            sprite->setBorder(v);
        }
        sprite->setTexture(texture);
        atlas->Add(std::move(sprite));
    }
    return atlas;
}

} // namespace Engine
