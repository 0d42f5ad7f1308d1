// One booster button of the in-level bar: its state (locked, free, stock, price, buy), its tap, the
// shuffle click cooldown and the hint reminder animation.
#pragma once
#include <functional>
#include <memory>

#include "core/event/BaseEventParams.h"
#include "data/records/ItemType.h"
#include "board/IBoosterHost.h"
#include "engine/Component.h"

namespace Engine {
class Button;
class GameObject;
class SkeletalAnimation;
class Text;
} // namespace Engine
class YarvTimer;

enum class ITEM_STATUS : int { HAS = 0, COST = 1, FREE = 2, LOCK = 3, BUY = 4 };

class HintItem : public Engine::Component {
public:
    /// The screen that holds the button (non-owning; set by it). None: the row stands still,
    /// nothing to pause, no buy dialog.
    IBoosterHost* host = nullptr;

    ITEM_STATUS status = ITEM_STATUS::HAS;
    ItemType type = ItemType::Shuffle;
    Engine::GameObject* lockNode = nullptr;
    Engine::Text* lockText = nullptr;
    Engine::GameObject* unlockNode = nullptr;
    Engine::GameObject* priceNode = nullptr;
    Engine::Text* priceText = nullptr;
    Engine::GameObject* countNode = nullptr;
    Engine::Text* countText = nullptr;
    Engine::GameObject* freeNode = nullptr;
    Engine::GameObject* addNode = nullptr;
    /// The animated icon; may be absent.
    Engine::SkeletalAnimation* spine = nullptr;
    bool canClick = false;
    Engine::Button* itemBtn = nullptr;
    /// The bar's use of this booster.
    std::function<void()> useAction;
    /// Set by the bar on the freeze button.
    std::function<void()> overAction;
    /// The hint reminder, or the shuffle click cooldown.
    std::shared_ptr<YarvTimer> timer;

    /// Routes the button's clicks to onItemClick (the virtual one).
    void AddListeners();
    void onBuySuccess(BaseEventParams* params);
    /// Level start: the state, taps on, the icon's idle loop and the hint reminder.
    void initData();
    /// Recomputes the state from the player record and shows it.
    void initStatus();
    void setStatus(ITEM_STATUS s);
    virtual void onItemClick();
    void playUseAnim();
    void playOverAnim();
    void initHintAnim();
    /// A touch or a match: the reminder waits a full interval again.
    void resetHintAnim();
    /// A win: back to idle, no more reminders.
    void cancelHintAnim();
    void initHintCountdown();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void RefreshView();
    void PlaySpine(const char* name, bool loop);
};
