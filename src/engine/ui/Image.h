// Images: a sprite drawn in a rectangle (simple, sliced, tiled or filled), and raw images showing a texture.
#pragma once
#include <memory>

#include "engine/Sprite.h"
#include "engine/Texture.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutElement.h"

namespace Engine {

class Image : public Cloneable<Image, Graphic>, public ILayoutElement {
public:
    enum class Type { Simple, Sliced, Tiled, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

    const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
    void setSprite(std::shared_ptr<Sprite> sprite);
    Type type() const { return type_; }
    void setType(Type t) { type_ = t; SetLayoutDirty(); }
    FillMethod fillMethod() const { return fillMethod_; }
    void setFillMethod(FillMethod m) { fillMethod_ = m; }
    /// The filled share of a Filled image, 0 to 1.
    float fillAmount() const { return fillAmount_; }
    void setFillAmount(float v) { fillAmount_ = v < 0 ? 0 : (v > 1 ? 1 : v); }
    int fillOrigin() const { return fillOrigin_; }
    void setFillOrigin(int o) { fillOrigin_ = o; }
    bool fillClockwise() const { return fillClockwise_; }
    void setFillClockwise(bool on) { fillClockwise_ = on; }
    bool preserveAspect() const { return preserveAspect_; }
    void setPreserveAspect(bool on) { preserveAspect_ = on; }

    /// Sprite pixels per canvas unit (sprite's pixels per unit over the canvas's reference).
    float pixelsPerUnit() const;
    /// Sizes the rectangle to the sprite's natural size (anchors collapsed to their minimum).
    void SetNativeSize() override;

    float minWidth() const override { return 0; }
    float preferredWidth() const override;
    float flexibleWidth() const override { return -1; }
    float minHeight() const override { return 0; }
    float preferredHeight() const override;
    float flexibleHeight() const override { return -1; }

private:
    std::shared_ptr<Sprite> sprite_;
    Type type_ = Type::Simple;
    FillMethod fillMethod_ = FillMethod::Radial360;
    float fillAmount_ = 1;
    int fillOrigin_ = 0;
    bool fillClockwise_ = true;
    bool preserveAspect_ = false;
};

class RawImage : public Cloneable<RawImage, Graphic> {
public:
    const std::shared_ptr<Texture>& texture() const { return texture_; }
    void setTexture(std::shared_ptr<Texture> texture) { texture_ = std::move(texture); }
    /// The part of the texture shown, as fractions.
    Rect uvRect{0, 0, 1, 1};
    /// Sizes the rectangle to the shown part of the texture in pixels.
    void SetNativeSize() override;

private:
    std::shared_ptr<Texture> texture_;
};

} // namespace Engine
