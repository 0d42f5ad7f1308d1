// The screen facade: how every subsystem opens and closes screens, prompts, tips and coin flights.
#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "core/track/ShopTrackEvents.h"
#include "engine/Task.h"
#include "engine/Transform.h"
#include "ui/BaseUI.h"
#include "ui/FlyCashOpenEventParams.h"
#include "ui/UIOpenEventParams.h"

class IapShopElement;
namespace Engine {
class Button;
}

class UIHelp {
public:
    using BaseUI = Orvane::UI::BaseUI;

    static BaseUI* Open(std::string_view uiName);
    /// Makes `action` the button's only tap handler; nothing for a missing button.
    static void SetOnClick(Engine::Button* button, std::function<void()> action);
    /// Opens with a caller-built request (any subclass).
    static BaseUI* Open(UIOpenEventParams& openParam);
    /// Starts the close flow of the stacked screen of that name; nothing when none is stacked.
    static void Close(std::string_view uiName);
    static void ShowTip(std::string msg);
    static void Prompt(std::string content, std::string title, std::function<void()> onOK, std::string okBtnText);
    /// Flies coins to the coin bar (through CashFlight); a flying-coins screen already stacked is
    /// used without a new Init.
    static Engine::Task<void> FlyCash(int cashNum, bool isForceUpdate, CashBarType type, Engine::Transform* startPoint,
                                      int flyCount);
    static void OpenWaiting();
    static void CloseWaiting();
    /// True when the screen named is the top of the stack.
    static bool IsTop(std::string_view uiName);
    /// The coin bars show the player's coins again (through CashDisplay; "UpdateCashBar" is sent).
    static void UpdateLogicCashToDisplay();
    /// Opens the purchase-result dialog and awaits its presentation of the product (through RewardInfo).
    static Engine::Task<void> DisplayRewardInfo(const IapShopElement& data, bool isShowRemoveAd);
    /// Opens the shop with list choice `type` (a negative one keeps the current choice).
    static BaseUI* OpenShopUIFromWithListType(OpenShopUIFrom from, int type);

    // Later subsystems own the screens and state below; they plug them in here.
    /// The shop logic's list choice (ShopListChoice); without it the facade keeps the choice itself.
    static int GetShopListType();
    static void SetShopListType(int type);

private:
    static inline int shopListType_ = 0;
};
