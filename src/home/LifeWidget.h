// The lives indicator: lives or the unlimited mark, "FULL" or the countdown, and the "+" to the dialog.
#pragma once
#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/Object.h"

namespace Engine {
class Button;
class GameObject;
class Image;
class Text;
} // namespace Engine

class LifeWidget : public Engine::Component {
public:
    Engine::Ref<Engine::Image> icon;
    /// May be absent.
    Engine::Ref<Engine::Button> addBtn;
    /// The node of the "+"; may be absent.
    Engine::Ref<Engine::GameObject> addNode;
    Engine::Ref<Engine::Text> countDownText;
    Engine::Ref<Engine::Text> countText;
    std::string lifeIcon = "common3d/icon_life";
    std::string unlimitedLifeIcon = "common3d/icon_ribbon_unlimitedlife";

    /// Opens "LifeBuyWithRVUI" or "LifeBuyUI" by the video switch for the player's lives and hands
    /// it `onCloseAction`; false when no dialog opened.
    static bool BuyLife(std::function<void()> onCloseAction);
    void updateView();

    /// Builds a widget under `parent`.
    static LifeWidget* Create(Engine::GameObject* parent, const char* name);

protected:
    void OnEnable() override;
    void Update() override;
};
