// The in-level bottom bar: the pause button and the four booster buttons, and how a tap on one
// becomes a use (stock, pass or coins), a guided use or a visit to the shop.
#pragma once
#include <functional>
#include <limits>

#include "engine/Component.h"
#include "ui/BaseUI.h"

namespace Engine {
class Button;
class GameObject;
} // namespace Engine
class HintItem;

class GroundBottomView : public Engine::Component {
public:
    Engine::Button* pauseBtn = nullptr;
    HintItem* hintItem = nullptr;
    HintItem* shuffleItem = nullptr;
    HintItem* freezeItem = nullptr;
    HintItem* undoItem = nullptr;
    /// Set by the in-level screen: the top bar's freeze markers.
    std::function<void(bool)> freezeTimeAction;
    /// Set by the in-level screen: resumes the level.
    std::function<void()> pauseBackGame;
    /// Set by the in-level screen: pauses the level.
    std::function<void()> pauseGame;
    /// The last accepted shuffle, in the engine's real seconds since start-up: a device clock set
    /// back must not block the next shuffle.
    double shuffleTime = -std::numeric_limits<double>::infinity();

    /// No second shuffle within this many real seconds.
    static constexpr double shuffleWindow = 2.5;

    void initView();
    void AddListeners();
    void initHintItems();
    void onPauseBtnClick();
    void useItem(HintItem* item);
    void backFromShop();

    /// The bar's nodes under `parent` (the in-level screen's template).
    static GroundBottomView* Build(Engine::GameObject* parent);
};
