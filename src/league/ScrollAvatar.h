// The lobby's opponent slot: the anonymous placeholder, the rolling strip of avatars and the drop
// of the chosen opponent's picture.
#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "data/screens/Avatar.h"
#include "engine/Texture.h"
#include "engine/render/Material.h"
#include "engine/ui/Image.h"

/// The strip's texture array: one slice per avatar texture, no mip chain.
class AvatarTextureArray : public Engine::Texture {
public:
    AvatarTextureArray(int width, int height, std::vector<std::shared_ptr<Engine::Texture>> slices)
        : Texture("AvatarTextureArray", width, height), slices(std::move(slices)) {}
    std::vector<std::shared_ptr<Engine::Texture>> slices;
    bool wrapRepeat = true;
    bool bilinear = true;
};

/// Feeds the strip's material with the avatars as one texture array; the shader blurs and scrolls it.
class AvatarBlurScroller : public Engine::Cloneable<AvatarBlurScroller, Engine::Component> {
public:
    std::vector<std::shared_ptr<Engine::Texture>> textures;
    Engine::Ref<Engine::RawImage> rawImage;
    std::shared_ptr<Engine::Material> material = std::make_shared<Engine::Material>(nullptr, "AvatarBlurScroll");

    /// Builds the array from `textures` and sets "_MainTexArray" and "_ArrayLength".
    void Init();
    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    void Start() override;
};

class ScrollAvatar : public Engine::Cloneable<ScrollAvatar, Avatar> {
public:
    Engine::Ref<Engine::Image> anounymousAvatar;
    Engine::Ref<AvatarBlurScroller> scrollAvatar;
    float AnouymousMoveDownDuration = 0.5f;
    float AutonymMoveDownDuration = 0.5f;
    float AutonymMoveDownDelay = 0.5f;

    /// The placeholder at rest, the picture parked one height above, no roll.
    void SetAnounymous();
    /// The roll starts and the placeholder slides down out of view.
    void SetScroll();
    /// The picture of avatar `idx` drops in; then the roll hides and `action` runs.
    void SetAutonym(int idx, std::function<void()> action);
    void RemapReferences(const Engine::CloneMap& map) override;
};
