// The home page: the level and play buttons, the chest bars and their gain animation after a
// level, the piggy-bank and remove-ads buttons, the offer badge and the promotion slot.
#pragma once
#include <array>
#include <functional>
#include <memory>

#include "engine/Animator.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Task.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

class ChapterChestWidget;
class StarChestWidget;
namespace Orvane::Track {
class TrackEvent;
}

class MainPage : public Engine::Component {
public:
    /// Runs first when the level starts (the home screen closes); filled by the home screen.
    std::function<void()> startGame;
    Engine::Text* levelText = nullptr;
    Engine::Button* playBtn = nullptr;
    /// The play button while a win streak runs, its crown and the crowns by streak level (1 to 3).
    Engine::Button* winPlayBtn = nullptr;
    Engine::Image* winPlayBtnCrown = nullptr;
    std::array<std::shared_ptr<Engine::Sprite>, 4> winCrowns{};
    /// State "playButton".
    Engine::Animator* levelAnim = nullptr;
    bool canClick = false;
    ChapterChestWidget* chapterChest = nullptr;
    StarChestWidget* starChest = nullptr;
    Engine::Button* chapterChestBtn = nullptr;
    Engine::Button* starChestBtn = nullptr;
    Engine::Button* piggyBtn = nullptr;
    Engine::Text* piggyCashText = nullptr;
    /// States "mainPageNormalPig" and "mainpageFullpig".
    Engine::Animator* piggyAnim = nullptr;
    Engine::Button* noAdBtn = nullptr;
    /// The offer badge.
    Engine::GameObject* offerWidget = nullptr;
    Engine::Button* trackingBtn = nullptr;
    /// Slots the later subsystems fill: the pass, consent, versus and promotion widgets.
    Engine::GameObject* goldenPassWidget = nullptr;
    Engine::GameObject* trackingWidget = nullptr;
    Engine::GameObject* pkWidget = nullptr;
    Engine::GameObject* BlockAdWidget = nullptr;
    Engine::GameObject* hintParticle = nullptr;
    Engine::Animator* playNodeAnim = nullptr;
    /// The pass-toy flight: states "idle" and "collect", the count, the toy, the pass icon and its
    /// target (the pass widget's fill-bar icon).
    Engine::Animator* passCollectAnim = nullptr;
    Engine::Text* passCollectCount = nullptr;
    Engine::Image* collectItem = nullptr;
    Engine::Animator* passCollectIconAnim = nullptr;
    Engine::Transform* passCollectTarget = nullptr;
    Engine::Vector2 passCollectBezierPoint{1.3f, -0.8f};
    bool isRegisterCrossPromotionUpdateServerInfoFinished = false;

    /// Test hook: runs at the start of the gain animation (a throw stands for a failing step).
    static inline std::function<void()> animProbe;

    /// Binds the buttons, refreshes the page and the promotion slot each time the page shows.
    void OnEnable() override;
    void OnDisable() override;
    void initView();
    void initPlayBtn();
    void refreshPiggy();
    void refreshNoAdBtn();
    void ShowBlockAd();
    void SetCanClick(bool v);

    /// The gain animation after a level: the pass flight, then the chest bars from their old to
    /// their new values; every home control refuses taps meanwhile.
    Engine::Task<void> PlayAnim();
    Engine::Task<void> goldenPassAnim();
    void PlayGoldenPassAnim() { goldenPassAnim().Forget(); }
    void PlayGoldenPassCollectItemAppear();
    void PlayGoldenPassCollectItemCollect();

    /// With a life (or unlimited lives) the play decision; without one the lives dialog.
    void onPlayBtnClick();
    /// Starts at once while the add-time booster is locked on a normal level; else opens the
    /// level-start dialog, which starts the level from its play button.
    void checkLevelStartUI();
    /// The page's own start, then the level controller's.
    void onStartGameAction();
    void onChapterChestBtnClick();
    void onStarChestBtnClick();
    void onPiggyBtnClick();
    /// Offline it prompts to connect; with the store not reached it prompts `StoreUnreachableText`;
    /// else it buys the ad removal.
    Engine::Task<void> onNoAdBtnClick();
    static constexpr const char* StoreUnreachableText = "Oh no! There was a problem with the network. Please try again.";
    void onTrackingClick();
    void showTrackReward();

private:
    void OnCrossPromotionUpdateServerInfoFinished(const Orvane::Track::TrackEvent&);
    Engine::Task<void> PassFlight(int count);
};
