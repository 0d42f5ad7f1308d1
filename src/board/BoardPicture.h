// Shows a camera's render texture in a raw image that covers its parent rectangle.
#pragma once
#include <algorithm>
#include <memory>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Screen.h"
#include "engine/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace BoardPicture {

/// Takes the screen-sized texture once, points the camera at it and shows it in `image`.
inline void Show(Engine::Camera* camera, Engine::RawImage* image, std::shared_ptr<Engine::RenderTexture>& texture) {
    if (!texture) texture = Engine::RenderTexture::GetTemporary(Engine::Screen::width(), Engine::Screen::height(), 1);
    if (camera) camera->targetTexture = texture;
    if (!image) return;
    image->setTexture(texture);
    image->gameObject()->SetActive(true);
    auto* rect = dynamic_cast<Engine::RectTransform*>(image->transform());
    auto* parent = rect ? dynamic_cast<Engine::RectTransform*>(rect->parent()) : nullptr;
    if (!rect || !parent) return;
    // Native size, centred on the parent, so that the cover scale keeps the picture centred.
    Engine::Vector2 own{static_cast<float>(texture->width()), static_cast<float>(texture->height())};
    rect->SetLayout({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, own, {0, 0});
    Engine::Vector2 outer = parent->rect().size();
    if (own.x <= 0 || own.y <= 0) return;
    float s = std::max(outer.x / own.x, outer.y / own.y);
    rect->setLocalScale({s, s, s});
}

} // namespace BoardPicture
