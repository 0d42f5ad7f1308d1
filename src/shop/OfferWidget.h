// The offer badge of the home page and the in-level screen: the offer's countdown, and a tap that
// opens the offer dialog.
#pragma once
#include <functional>
#include <memory>

#include "engine/Component.h"
#include "engine/Object.h"

namespace Engine {
class Button;
class GameObject;
class RectTransform;
class Text;
} // namespace Engine

class YarvTimer;

class OfferWidget : public Engine::Component {
public:
    Engine::Ref<Engine::Text> ShowLastTime;
    /// Shown only while an offer runs.
    Engine::Ref<Engine::GameObject> ShopItem;
    Engine::Ref<Engine::Button> ThisBtn;
    /// When set, the badge collapses instead of hiding.
    Engine::Ref<Engine::RectTransform> sizeTransform;
    /// The badge belongs to the in-level screen: taps count only while a level is played.
    bool IsInGameUI = true;
    /// The owner's click gate.
    bool isCanClick = true;
    /// Handed to the dialog; runs once after it has closed.
    std::function<void()> closeAction;

    void UpdateInfo();
    void OnClick();

    /// Makes `slot` a badge: its countdown text, its offer mark and its button.
    static OfferWidget* AddTo(Engine::GameObject* slot, bool isInGameUI);

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void StopTimer();
    std::shared_ptr<YarvTimer> timer;
};
