// Colours as the window draws them: a sprite's colour read from its atlas picture, and the contrast
// of two colours.
#pragma once
#include "engine/Math.h"
#include "engine/Sprite.h"

namespace TestSupport {

/// The average colour of a sprite's opaque pixels in its atlas picture (rows of the atlas counted
/// from the bottom, as its description gives them); {-1, -1, -1, -1} without a picture.
Engine::Color SpriteColor(const Engine::Sprite& sprite);

double Luminance(Engine::Color c);

/// The contrast ratio of two colours (1: the same, 21: black on white).
double Contrast(Engine::Color a, Engine::Color b);

} // namespace TestSupport
