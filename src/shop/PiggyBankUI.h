// The piggy-bank dialog: the bank's bar and texts, the fill after a won level, and buying the bank.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Task.h"
#include "ui/BaseUI.h"

namespace Engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
} // namespace Engine

class PiggyBankUI : public Orvane::UI::BaseUI {
public:
    Engine::Ref<Engine::Text> cashText, maxText, limitText, describeText, priceText;
    Engine::Ref<Engine::GameObject> cashNode, cashFullNode, btnNode;
    Engine::Ref<Engine::Image> progressBar, cashIcon;
    Engine::Ref<Engine::RectTransform> limitNode;
    /// Below the buy threshold, from it, and when full; "\n" written as two characters breaks a line.
    std::vector<std::string> descList;
    /// The price's shadow from the threshold on [0] and below it [1].
    std::vector<Engine::Color> effectColor;
    Engine::Ref<Engine::Button> buyBtn, noBuyBtn, closeBtn;
    /// Seconds of the bar's fill after a won level.
    float tweenTime = 2;
    /// Set by the opener; runs once when the dialog closes.
    std::function<void()> closeAction;

    void Init(BaseEventParams* data) override;
    /// `getCount` < 0: opened from the home button; otherwise the coins the won level added.
    void updateViewIsGot(int getCount);
    Engine::Task<void> PlayPiggyAnim(bool isFull);
    /// After the animation: offer the bank at the threshold or when full, else close.
    void checkPiggyBankFull();
    Engine::Task<void> onOkBtnClick();
    void onCloseBtnClick();
    void closeUI();

    /// Opens the dialog, hands it `onClose` and shows `getCount` as above; null when it did not open.
    static PiggyBankUI* OpenWith(int getCount, std::function<void()> onClose);
    static void RegisterTemplate();

protected:
    void Awake() override;

private:
    void initView();
    /// Counts the openings, so that an animation of an earlier opening stops.
    int openCount = 0;
};
