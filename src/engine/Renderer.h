// Renderers: what draws an object outside the UI, with its sorting order; and sprite masks.
#pragma once
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Sprite.h"

namespace Engine {

enum class ShadowCastingMode { Off, On, TwoSided, ShadowsOnly };

class Renderer : public Cloneable<Renderer> {
public:
    int sortingOrder = 0;
    std::string sortingLayerName = "Default";
    ShadowCastingMode shadowCastingMode = ShadowCastingMode::On;
    bool receiveShadows = true;
};

/// The renderer of a particle system.
class ParticleSystemRenderer : public Cloneable<ParticleSystemRenderer, Renderer> {};

/// A mask for sprites; with a custom range it affects only the sorting orders it covers.
class SpriteMask : public Cloneable<SpriteMask, Renderer> {
public:
    std::shared_ptr<Sprite> sprite;
    bool isCustomRangeActive = false;
    int frontSortingOrder = 0;
    int backSortingOrder = 0;
};

} // namespace Engine
