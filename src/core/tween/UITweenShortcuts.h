// Tween shortcuts of UI elements: image and canvas-group fades, anchored position, size delta, fill amount.
//
// Like the transform shortcuts, each tween has the driven component as its target (DOKill stops
// them) and is killed when that component is destroyed.
#pragma once
#include <memory>

#include "core/tween/Tweener.h"
#include "engine/Math.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Tweening {

/// The graphic's colour alpha, red, green and blue kept.
std::shared_ptr<Tweener> DOFade(Engine::Graphic* graphic, float to, float duration);
/// The group's opacity. Values above 1 show as 1, so a fade towards 2 is fully opaque half-way.
std::shared_ptr<Tweener> DOFade(Engine::CanvasGroup* group, float to, float duration);
std::shared_ptr<Tweener> DOAnchorPos(Engine::RectTransform* rect, Engine::Vector2 to, float duration);
std::shared_ptr<Tweener> DOSizeDelta(Engine::RectTransform* rect, Engine::Vector2 to, float duration);
std::shared_ptr<Tweener> DOFillAmount(Engine::Image* image, float to, float duration);
/// Kills the tweens of a component (Tweens::Kill); returns how many.
int DOKill(const Engine::Component* target, bool complete = false);

} // namespace Tweening
