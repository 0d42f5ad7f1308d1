// The free-coins result after an earned video: claim, or claim and watch another while allowed.
#pragma once
#include <functional>

#include "core/track/RewardTrackEvents.h"
#include "engine/Object.h"
#include "engine/Task.h"
#include "ui/BaseUI.h"

namespace Engine {
class Button;
class GameObject;
class Text;
} // namespace Engine

class RewardedVideoDoneUI : public Orvane::UI::BaseUI {
public:
    Engine::Ref<Engine::Text> CashTxt;
    Engine::Ref<Engine::Button> ClaimBtn;
    Engine::Ref<Engine::Button> ClaimandWatchBtn;
    /// The one wide claim button when no further video is allowed.
    Engine::Ref<Engine::Button> bigClaimBtn;
    /// Where the coins fly from.
    Engine::Ref<Engine::GameObject> CoinTF;
    RewardedAdFrom from = RewardedAdFrom::CloseIAPShop;
    int addCashNum = 0;
    /// Kept across openings of this screen; runs at most once.
    std::function<void()> closeAction;

    void Init(BaseEventParams* data) override;
    /// Keeps the placement, shows the amount (granted already by the ad policy) and picks the buttons.
    void SetFrom(RewardedAdFrom placement);
    /// Flies the coins, closes and runs closeAction.
    Engine::Task<void> OnClaim();
    /// Flies the coins, closes and plays another video: the result again when earned, else the offer.
    Engine::Task<void> OnClaimAndWatch();

    static void RegisterTemplate();

private:
    Engine::Task<void> FlyCoins();
};
