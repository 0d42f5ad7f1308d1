// The lives dialogs: refill all lives for coins, and (in the video variant) one life for a video.
#pragma once
#include <functional>
#include <string>

#include "engine/Object.h"
#include "engine/Task.h"
#include "ui/BaseUI.h"

namespace Engine {
class Button;
class GameObject;
class Text;
} // namespace Engine

class LifeBuyUI : public Orvane::UI::BaseUI {
public:
    Engine::Ref<Engine::Button> okBtn;
    Engine::Ref<Engine::Button> closeBtn;
    Engine::Ref<Engine::Text> titleText;
    Engine::Ref<Engine::Text> countDownText;
    Engine::Ref<Engine::Text> countText;
    /// Shown only with no life left; may be absent.
    Engine::Ref<Engine::GameObject> noLifeNode;
    Engine::Ref<Engine::Text> exchangePriceText;
    /// "+" and the lives the refill gives; may be absent.
    Engine::Ref<Engine::Text> exchangeLifeText;
    std::string noLifeDesc = "No More Lives";
    std::string moreLifeDesc = "Get More Lives";
    /// Set by the opener; run once when the dialog closes itself.
    std::function<void()> closeAction;
    bool isClosing = false;

    void Init(BaseEventParams* data) override;
    /// Wires the buttons (earlier listeners go).
    virtual void addListeners();
    /// Runs and clears the close action, closes, and stops the refresh.
    void closeUI();
    /// The texts from the player's lives; at the cap the dialog closes itself.
    void refresh();
    /// Pays for a full stock and closes, or opens the shop's short list when the coins do not suffice.
    void onExchange();

    static void RegisterTemplates();

protected:
    void Update() override;
};

class LifeBuyWithRVUI : public LifeBuyUI {
public:
    Engine::Ref<Engine::Button> rvBtn;

    void addListeners() override;
    /// One life for a watched video; the dialog stays when none was watched.
    Engine::Task<void> onWatchRV();
};
