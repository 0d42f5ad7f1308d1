// The in-level screen: hosts the board, runs the start sequence of an attempt, reacts to matches and
// hands wins, full rows and time-outs to the level controller.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "board/ToyData.h"
#include "engine/Math.h"
#include "engine/Task.h"
#include "shell/GameConfig.h"
#include "ui/BaseUI.h"

namespace Engine {
class Sprite;
class Animator;
class GameObject;
class Image;
class RawImage;
class Text;
} // namespace Engine
class GameGoalView;
class GroundBottomView;
class GroundTopView;
class GroundView;
class Lightning;
class Toy;

class GameUI : public Orvane::UI::BaseUI {
public:
    /// What the screen asks of the level controller and the clock; the controller installs these.
    /// Unset ones read as: popups done, no boosters armed, no streak, nothing to do.
    struct Level {
        std::function<bool()> isPopupFinish;
        std::function<bool()> isGaming;
        std::function<bool()> isPause;
        std::function<bool()> isFreezing;
        std::function<bool()> isGuiding;
        std::function<bool()> extraTime;
        std::function<bool()> stormOnLevelStart;
        std::function<int()> playingLevel;
        /// The toys of the level to spawn.
        std::function<std::vector<ToyDataPtr>()> levelToys;
        /// The win-streak reward toys of this attempt (empty without a streak).
        std::function<std::vector<ToyDataPtr>()> winContinuityItems;
        /// The win-streak level (the crown shown with the reward toys).
        std::function<int()> winContinuityLevel;
        /// `count` new bonus lightning toys, not yet in the rules.
        std::function<std::vector<ToyDataPtr>(int)> outOfRewardLightnings;
        /// An unfinished undo tutorial is bound to the playing level.
        std::function<bool()> isUndoGuideLevel;
        std::function<void(const ToyDataPtr&)> selectToy;
        /// Shows or hides the select-toy tutorial's hand.
        std::function<void(bool)> guideSelectToyVisible;
        std::function<void()> gameTimerStart;
        std::function<void()> gameTimerPause;
        std::function<void()> gameTimerResume;
        /// One frame of the level clock (scaled seconds) while no freeze runs.
        std::function<void(float)> clockFrame;
        std::function<void()> freezingCountdown;
        /// Real seconds left; below 1 the level timed out.
        std::function<float()> realLeftTime;
        /// Shown seconds left.
        std::function<float()> leftTime;
        /// The countdown shows its warning colour.
        std::function<bool()> isCountDownWarning;
        /// The level's shown and real durations before the add-time booster's seconds.
        std::function<float()> oriDisplayDuration;
        std::function<float()> oriRealDuration;
        /// The battle pass's current collectible toy (empty without one).
        std::function<std::string()> passItemId;
        std::function<void(int)> addExtraTime;
        std::function<void()> addGoldenPassScore;
        std::function<int()> goldenPassScore;
        std::function<void()> finish;
        std::function<void()> lastChanceSlot;
        std::function<void()> lastChanceTime;
        /// The start sequence failed (why): the attempt cannot be played.
        std::function<void(const std::string&)> startFailed;
    };
    static inline Level level;

    /// Seconds added by the pre-level add-time booster, by a matched clock toy, toys struck by the
    /// pre-level storm, by a matched lightning toy and by key Q.
    static constexpr int ItemAddTime = GameConfig::ItemAddTime;
    static constexpr int ClockAddTime = GameConfig::ClockAddTime;
    static constexpr int stormDestroyCount = GameConfig::stormDestroyCount;
    static constexpr int lightningStormCount = 3;
    /// Seconds an effect stays before it goes back to its pool.
    static constexpr float effectTime = 3;

    Engine::Animator* anim = nullptr;
    GroundTopView* topView = nullptr;
    /// The top bar's goal cards.
    GameGoalView* goalView = nullptr;
    GroundBottomView* bottomView = nullptr;
    Engine::GameObject* slotRoot = nullptr;
    Engine::GameObject* slot8Root = nullptr;
    Engine::GameObject* extraSlot = nullptr;
    Engine::GameObject* slotRoot2 = nullptr;
    Engine::GameObject* slot8Root2 = nullptr;
    Engine::RawImage* toyRawImage = nullptr;
    Engine::RawImage* targetRawImage = nullptr;
    GroundView* groundView = nullptr;
    Engine::GameObject* congratulateNode = nullptr;
    Engine::GameObject* matchEffect = nullptr;
    Engine::GameObject* lightMatchEffect = nullptr;
    Engine::GameObject* clockMatchEffect = nullptr;
    Engine::GameObject* weeklyMatchEffect = nullptr;
    Engine::GameObject* weeklyCollectEffect = nullptr;
    std::vector<Engine::GameObject*> effectPool, lightningEffectPool, clockEffectPool, weeklyEffectPool,
        weeklyCollectEffectPool;
    Engine::GameObject* extraTimeNode = nullptr;
    Engine::GameObject* extraTimeBg = nullptr;
    Engine::Image* extraTimeImage = nullptr;
    Engine::Text* extraTimeText = nullptr;
    Engine::GameObject* extraTimeEffect = nullptr;
    Engine::GameObject* warnRectTrans = nullptr;
    Engine::Image* frozenImage = nullptr;
    Engine::Animator* frozenFGAnimator = nullptr;
    Engine::Animator* frozenIconAnimator = nullptr;
    std::string lightningTemplate = "Prefabs/Lightning";
    Engine::Animator* steakAnim = nullptr;
    Engine::Image* steakImage = nullptr;
    Engine::Image* steakCorwnImage = nullptr;
    /// Crown by win-streak level (index 0 unused).
    std::vector<std::shared_ptr<Engine::Sprite>> crowns;
    Engine::Image* weeklyIcon = nullptr;
    Engine::Text* weeklyCount = nullptr;
    Engine::Animator* weeklyIconAnim = nullptr;
    float delayTime = 1.3f;
    float moveTime = 0.94f;
    int speed = 1;
    float winContinuitySoundTime = 0.2f;
    std::vector<Lightning*> lightningPool;

    void Init(BaseEventParams* data) override;
    void OnResume() override;

    void initView();
    Engine::Task<void> startGame();
    Engine::Task<void> restartGame();
    void refreshView();
    /// The shown seconds left as text; forming it while under a real second is left times the level out.
    std::string getGameCountDownText();
    std::string getRealCountDownText();
    /// Writes both countdown texts into the top bar.
    void refreshTimerCountdown();
    void onGameCountdown(BaseEventParams* obj = nullptr);
    void onGameTimeOver(BaseEventParams* obj = nullptr);
    void pauseGame();
    void resumeGame();
    void putbackTargetToys();
    /// Clears the toy outline hint on the levels that show it.
    void initOutlineHint();
    void resetOutlineHint();
    void SpaceWarnAppear();
    void SpaceWarnDisappear();
    void InitWeeklyInfo();
    void UpdateWeeklyInfo();
    Engine::Task<void> onGameMatch(std::vector<Toy*> toyList, Engine::Vector3 slotPos);
    void onGameComplete();
    void onGameSlotFail();
    void congratulateComplete();
    void Frozen();
    /// Fades the frozen overlay out; it stays when a new freeze began during the fade.
    void Thaw();
    Lightning* PopLightning();
    void PushLightning(Lightning* l);
    void readyForExtraTimeAnim(int second);
    Engine::Task<void> extraTimeAnim(int seconds);
    /// Counts the shown countdown up from `from` by `seconds` over 1 s; completes at once.
    Engine::Task<void> clockExtraTimeAnim(float from, int seconds);
    Engine::Task<void> stormAnim(int count);
    void playMatchEffect(Engine::Vector3 wPos);
    void PlayLightningMatchEffect(Engine::Vector3 wPos);
    void PlayClockMatchEffect(Engine::Vector3 wPos);
    void PlayWeeklyMatchEffect(Engine::Vector3 wPos);
    void PlayWeeklyCollectEffect();
    Engine::Task<void> AddWinContinuityItems();
    void PlayWinContinuitySound();
    /// Adds `count` lightning toys to the rules and drops them onto the board; runs on by itself.
    void AddOutOfRewardLightnings(int count);
    bool IsTargetViewMoving() const;

    /// The in-level screen while it is open, else none.
    static GameUI* Current();

    /// Seconds the streak banner holds, the reward toys fly in, pulse and settle.
    static constexpr float winContinuityHold = 1.75f;
    static constexpr float winContinuityFly = 0.8f;

    static void RegisterTemplate();
    /// Binds `level` to the level controller and its clock.
    static void WireController();

protected:
    void OnEnable() override;
    void Update() override;

private:
    /// The start sequence; a failure goes to the controller. True when the clock started.
    Engine::Task<bool> RunStart();
    /// Counts start sequences; only the latest one goes on.
    int startAttempt = 0;
    Engine::Task<void> ThawAnim();
    Engine::Task<void> DropOutOfRewardLightnings(std::vector<ToyDataPtr> items);
    /// Where each of `n` streak reward toys lands (x, z, or NaN to keep z) and its final tilt.
    struct Landing {
        float x, z, r;
    };
    static std::vector<Landing> WinContinuityLayout(size_t n);
    void WriteCountdown(const std::string& shown, const std::string& real, bool warning);
    void PlayEffect(Engine::GameObject* effect, std::vector<Engine::GameObject*>& pool, Engine::Vector3 wPos);
    static void Sound(const std::string& name);
    static std::string CollectSound();
};
