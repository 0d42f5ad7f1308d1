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
#include "board/IBoosterHost.h"
#include "play/ctrl/ILevelScreen.h"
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

/// Reads the level through LevelPlay(); attached to the level controller as its ILevelScreen while enabled.
class GameUI : public Orvane::UI::BaseUI, public ILevelScreen, public IBoosterHost {
public:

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
    void AddOutOfRewardLightnings(int count) override;
    bool IsTargetViewMoving() const override;

    // What the level controller asks of the screen (ILevelScreen).
    void BoardItemEffect(ItemType type) override;
    void ShowFrozen() override { Frozen(); }
    void ShowThaw() override { Thaw(); }
    void RestartGame() override;
    void ClearBoard() override;
    std::optional<int> StarsFlying() override;
    void Congratulate() override { congratulateComplete(); }
    void PlayReset() override;
    void RefreshTimer() override { refreshTimerCountdown(); }
    void PutbackTargetToys() override { putbackTargetToys(); }
    void ResetOutlineHint() override { resetOutlineHint(); }
    void RefreshAllToysScale(float multiplier) override;

    // What the bar's booster buttons ask (IBoosterHost), of the open in-level screen: a button of a
    // screen that is not the open one reaches none.
    bool IsRowMoving() const override;
    void PauseForBuy() override;
    void ResumeAfterBuy() override;
    void OpenBuyItem(ItemType type, std::function<void()> onBuy, std::function<void()> onClose) override;

    /// The in-level screen while it is open, else none.
    static GameUI* Current();

    /// Seconds the streak banner holds, the reward toys fly in, pulse and settle.
    static constexpr float winContinuityHold = 1.75f;
    static constexpr float winContinuityFly = 0.8f;

    static void RegisterTemplate();

protected:
    void OnEnable() override;
    void OnDisable() override;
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
