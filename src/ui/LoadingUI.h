// The loading screen: its bar follows the start sequence, then it enters the game.
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "core/track/TrackEvent.h"
#include "core/tween/Tweener.h"
#include "engine/Object.h"
#include "engine/Task.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Text.h"
#include "ui/BaseUI.h"

class LoadingUI : public Orvane::UI::BaseUI {
public:
    /// The bar; its fill amount is the displayed progress.
    Engine::Ref<Engine::Image> progress;
    /// Optional: hides the unfilled part of the bar.
    Engine::Ref<Engine::RectMask2D> progressMask;
    /// Seconds the bar takes across its full length.
    float aniTime = 1;
    Engine::Ref<Engine::Text> progressText;
    std::string progressTextFormat = "{0}%";
    std::shared_ptr<Tweening::Tweener> tween;

    void RegisterEvents();
    void onLoadingAnimToEvent(BaseEventParams* data);
    /// Moves the bar to `target` at one full length per `aniTime`, from where it stands.
    void DoLoadingProgressTo(float target);
    void updateRectMask2D();
    void OnAppOpen(const Orvane::Track::TrackEvent& record);
    /// Closes the screen and opens the home screen, or the first level on a first start (through
    /// ILoadingExit); once per showing.
    void EnterGame();

    /// Registers "UI/LoadingUI".
    static void RegisterTemplate();

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    Engine::Task<void> AppOpenFlow();
    void ShowFill(float fill);
    bool registered_ = false;
    /// The game was entered from this showing of the screen: a bar that fills again does not enter twice.
    bool entered_ = false;
};
