/*
 * Derives an image's natural and preferred sizes from its sprite's pixels and the canvas scale; a
 * raw image uses the shown texture pixels directly.
 */
#include "engine/ui/Image.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

void Image::setSprite(std::shared_ptr<Sprite> sprite) {
    if (sprite == sprite_) return;
    sprite_ = std::move(sprite);
    SetLayoutDirty();
}

// A sprite at 200 on a canvas with reference 100 gives 2, so 400 pixels span 200 units; a missing
// sprite or canvas counts as 100.
float Image::pixelsPerUnit() const {
    float spritePpu = sprite_ ? sprite_->pixelsPerUnit() : 100;
    Canvas* c = canvas();
    float reference = c ? c->referencePixelsPerUnit() : 100;
    return reference > 0 ? spritePpu / reference : 1;
}

void Image::SetNativeSize() {
    RectTransform* rt = rectTransform();
    if (!sprite_ || !rt) return;
    float ppu = pixelsPerUnit();
    Vector2 size = sprite_->rect().size() / (ppu > 0 ? ppu : 1);
    // Passing anchorMin twice makes the anchors coincide, so the size no longer depends on the
    // parent's.
    rt->SetLayout(rt->anchorMin(), rt->anchorMin(), rt->pivot(), size, rt->anchoredPosition());
}

float Image::preferredWidth() const {
    if (!sprite_) return 0;
    return sprite_->rect().width / pixelsPerUnit();
}

float Image::preferredHeight() const {
    if (!sprite_) return 0;
    return sprite_->rect().height / pixelsPerUnit();
}

void RawImage::SetNativeSize() {
    RectTransform* rt = rectTransform();
    if (!texture_ || !rt) return;
    Vector2 size{texture_->width() * uvRect.width, texture_->height() * uvRect.height};
    rt->SetLayout(rt->anchorMin(), rt->anchorMin(), rt->pivot(), size, rt->anchoredPosition());
}

} // namespace Engine
