// An icon with its background and count text.
#pragma once
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Object.h"

namespace Engine {
// Declares an icon whose three parts are optional and set independently. The engine types are only
// named here, so code that uses a part itself must include that part's header.
class Image;
class Sprite;
class Text;
} // namespace Engine

class IconItem : public Engine::Cloneable<IconItem, Engine::Component> {
public:
    Engine::Ref<Engine::Image> Icon;
    Engine::Ref<Engine::Image> Bg;
    Engine::Ref<Engine::Text> CountText;

    void setIcon(std::shared_ptr<Engine::Sprite> sprite);
    void setBg(std::shared_ptr<Engine::Sprite> sprite);
    void setCount(const std::string& count);

    void RemapReferences(const Engine::CloneMap& map) override;
};
