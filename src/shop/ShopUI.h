// The modal shop screen: the shop page with a close button; leaving may first offer free coins.
#pragma once
#include <functional>

#include "engine/Object.h"
#include "ui/BaseUI.h"

namespace Engine {
class Button;
}

class ShopPage;

class ShopUI : public Orvane::UI::BaseUI {
public:
    Engine::Ref<ShopPage> shopPage;
    Engine::Ref<Engine::Button> closeBtn;
    /// Set by the opener; runs once when the player leaves the shop, then is cleared.
    std::function<void()> closeAction;

    /// May start the beginner offer, then fills the page.
    void Init(BaseEventParams* data) override;
    void onCloseBtnClick();
    /// Closes; with few coins and a video to watch the free-coins offer comes first and carries
    /// the close action.
    void closeUI();

    static void RegisterTemplate();
};
