// Building blocks of screen templates written as code: a stretched root and named widgets under it.
#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace Engine {
class ScrollRect;
}

class ScreenTemplate {
public:
    /// A root UI object named `name`, stretched over its parent.
    explicit ScreenTemplate(std::string_view name);
    /// Gives buttons and large panels left plain white the common button and panel pictures.
    ~ScreenTemplate();
    ScreenTemplate(const ScreenTemplate&) = delete;
    ScreenTemplate& operator=(const ScreenTemplate&) = delete;

    Engine::GameObject* root = nullptr;

    /// An animator with the states "Open" and "Close" of the given lengths.
    Engine::Animator* AddAnimator(float openLength, float closeLength);
    /// A centred image of the given size under the root.
    Engine::GameObject* Panel(std::string_view name, float width, float height);
    /// A UI object under `parent`, placed by its centre relative to the parent's centre.
    static Engine::GameObject* AddObject(Engine::GameObject* parent, std::string_view name, Engine::Vector2 position,
                                         Engine::Vector2 size);
    static Engine::Image* AddImage(Engine::GameObject* parent, std::string_view name, Engine::Vector2 position,
                                   Engine::Vector2 size);
    static Engine::Text* AddText(Engine::GameObject* parent, std::string_view name, std::string text,
                                 Engine::Vector2 position, Engine::Vector2 size);
    /// A price shown crossed out: its box fits the text's width and a line runs across it.
    static Engine::Text* AddStruckText(Engine::GameObject* parent, std::string_view name, Engine::Vector2 position,
                                       Engine::Vector2 size);
    /// The sprite at `path` ("ui/slot": an atlas under Textures/, "/", a sprite); null when the
    /// atlas or the sprite is missing.
    static std::shared_ptr<Engine::Sprite> FindSprite(std::string_view path);
    /// Gives `image` the sprite at `path`, sliced when the sprite has edges that keep their size;
    /// false (the image as it was) when it is missing.
    static bool SetSprite(Engine::Image* image, std::string_view path);
    /// Makes `list` a vertical scroll list: a stretched, masked "Viewport" and, in it, a "Content" that
    /// hangs from the top and spans the width (its rows are added by the caller).
    static Engine::ScrollRect* AddVerticalScroll(Engine::GameObject* list);
    /// A button on an image.
    static Engine::Button* AddButton(Engine::GameObject* parent, std::string_view name, Engine::Vector2 position,
                                     Engine::Vector2 size);
    /// A button on the sprite at `sprite` (see SetSprite).
    static Engine::Button* AddButton(Engine::GameObject* parent, std::string_view name, Engine::Vector2 position,
                                     Engine::Vector2 size, std::string_view sprite);
    /// A button on the sprite at `sprite` with `label` written over the whole of it (a "Label" text).
    static Engine::Button* AddButton(Engine::GameObject* parent, std::string_view name, Engine::Vector2 position,
                                     Engine::Vector2 size, std::string_view sprite, std::string label);
    /// The same with its "Label" at `labelPosition` in the button, of `labelSize`.
    static Engine::Button* AddButton(Engine::GameObject* parent, std::string_view name, Engine::Vector2 position,
                                     Engine::Vector2 size, std::string_view sprite, std::string label,
                                     Engine::Vector2 labelPosition, Engine::Vector2 labelSize);

    /// Registers under "UI/" + name a screen that its subsystem has not built yet: the named root
    /// with a bare screen base and a "Panel/CloseBtn" that closes it.
    static void RegisterPlaceholder(std::string_view name);
};
