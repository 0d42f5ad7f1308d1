// Stand-ins at the level controller's seams: a level for the in-level screen tested alone, and a spy
// on what the controller asks of the screen, the tutorial and the later subsystems.
#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "play/ctrl/GameCtrl.h"
#include "play/ctrl/ILevelGuide.h"
#include "play/ctrl/ILevelPlay.h"
#include "play/ctrl/ILevelScreen.h"
#include "play/ctrl/LevelServices.h"
#include "play/guide/GuideLogic.h"
#include "play/screen/GameUI.h"
#include "shell/LogicMng.h"

namespace PlayTest {

/// The level as the screen reads it. A call left unset goes to `inner` when there is one, else
/// reads as: popups done, no boosters armed, no streak, time never out, nothing to do. Taps, combo,
/// booster effects and the tutorial's booster are the real controller's.
struct FakeLevelPlay : ILevelPlay {
    // Not owned: whoever sets it must keep the target alive as long as the screen may call this
    // fake. Null is allowed and leads to the fixed fallback values.
    ILevelPlay* inner = nullptr;
    // The macros below form each of these names by adding an underscore to the method's name, so a
    // field and its method must stay spelled alike or the override won't compile.
    std::function<bool()> isPopupFinish_, isGaming_, isPause_, isFreezing_, isGuiding_, extraTime_,
        stormOnLevelStart_, isUndoGuideLevel_, isCountDownWarning_;
    std::function<int()> playingLevel_, winContinuityLevel_, goldenPassScore_;
    std::function<std::vector<ToyDataPtr>()> levelToys_, winContinuityItems_;
    std::function<std::vector<ToyDataPtr>(int)> outOfRewardLightnings_;
    std::function<void(const ToyDataPtr&)> selectToy_;
    std::function<void(bool)> guideSelectToyVisible_;
    std::function<void()> gameTimerStart_, gameTimerPause_, gameTimerResume_, freezingCountdown_, addGoldenPassScore_,
        finish_, lastChanceSlot_, lastChanceTime_;
    std::function<void(float)> clockFrame_;
    std::function<float()> realLeftTime_, leftTime_, oriDisplayDuration_, oriRealDuration_;
    std::function<std::string()> passItemId_;
    std::function<void(int)> addExtraTime_;
    std::function<void(const std::string&)> startFailed_;

// PLAYTEST_ASK(int, playingLevel, 0) becomes an override that returns playingLevel_() if that is
// set, else inner->playingLevel() if there is an inner, else 0. The branches share one conditional
// expression, so the fallback must fit the return type.
#define PLAYTEST_ASK(type, name, fallback)                                                                             \
    type name() override { return name##_ ? name##_() : inner ? inner->name() : fallback; }
// A function that is set replaces the inner call and doesn't run beside it. A test that wants to
// watch a call and still have it take effect must call inner from its own function.
#define PLAYTEST_DO(name)                                                                                              \
    void name() override {                                                                                             \
        if (name##_) name##_();                                                                                        \
        else if (inner) inner->name();                                                                                 \
    }
// The parameter type is given by the user of the macro because an override must repeat the
// interface's type exactly, reference included.
#define PLAYTEST_DO1(name, type)                                                                                       \
    void name(type a) override {                                                                                       \
        if (name##_) name##_(a);                                                                                       \
        else if (inner) inner->name(a);                                                                                \
    }
    // With nothing set and no inner, the screen sees a level that is not being played and a real
    // time left of 1e9, far from running out. The macros are undefined after the last use so that
    // they don't leak into files including this header.
    PLAYTEST_ASK(bool, isPopupFinish, true)
    PLAYTEST_ASK(bool, isGaming, false)
    PLAYTEST_ASK(bool, isPause, false)
    PLAYTEST_ASK(bool, isFreezing, false)
    PLAYTEST_ASK(bool, isGuiding, false)
    PLAYTEST_ASK(bool, extraTime, false)
    PLAYTEST_ASK(bool, stormOnLevelStart, false)
    PLAYTEST_ASK(bool, isUndoGuideLevel, false)
    PLAYTEST_ASK(bool, isCountDownWarning, false)
    PLAYTEST_ASK(int, playingLevel, 0)
    PLAYTEST_ASK(int, winContinuityLevel, 0)
    PLAYTEST_ASK(int, goldenPassScore, 0)
    PLAYTEST_ASK(std::vector<ToyDataPtr>, levelToys, std::vector<ToyDataPtr>{})
    PLAYTEST_ASK(std::vector<ToyDataPtr>, winContinuityItems, std::vector<ToyDataPtr>{})
    PLAYTEST_ASK(float, realLeftTime, 1e9f)
    PLAYTEST_ASK(float, leftTime, 0.0f)
    PLAYTEST_ASK(float, oriDisplayDuration, 0.0f)
    PLAYTEST_ASK(float, oriRealDuration, 0.0f)
    PLAYTEST_ASK(std::string, passItemId, std::string{})
    PLAYTEST_DO(gameTimerStart)
    PLAYTEST_DO(gameTimerPause)
    PLAYTEST_DO(gameTimerResume)
    PLAYTEST_DO(freezingCountdown)
    PLAYTEST_DO(addGoldenPassScore)
    PLAYTEST_DO(finish)
    PLAYTEST_DO(lastChanceSlot)
    PLAYTEST_DO(lastChanceTime)
    PLAYTEST_DO1(selectToy, const ToyDataPtr&)
    PLAYTEST_DO1(guideSelectToyVisible, bool)
    PLAYTEST_DO1(clockFrame, float)
    PLAYTEST_DO1(addExtraTime, int)
    PLAYTEST_DO1(startFailed, const std::string&)
#undef PLAYTEST_ASK
#undef PLAYTEST_DO
#undef PLAYTEST_DO1
    std::vector<ToyDataPtr> outOfRewardLightnings(int count) override {
        // Written out by hand because it both takes an argument and returns a value, a shape that
        // none of the three macros covers.
        return outOfRewardLightnings_ ? outOfRewardLightnings_(count)
               : inner                ? inner->outOfRewardLightnings(count)
                                      : std::vector<ToyDataPtr>{};
    }
    // Read from the controller even when inner is set, so a test changes the answer through
    // GameCtrl and not through a field here.
    bool isGamingTouch() override { return GameCtrl::Instance().isGamingTouch; }
    int currentCombo() override { return GameCtrl::Instance().currentCombo; }
    void applyItemEffect(ItemType type) override { GameCtrl::Instance().applyItemEffect(type); }
    bool isGuidingHint(ItemType type) override {
        // The controller may have no guide attached, so the pointer is checked first; the booster
        // is asked about only while some tutorial is running.
        ILevelGuide* guide = GameCtrl::Instance().Guide();
        return guide && guide->IsAnyGuiding() && guide->IsGuidingHint(type);
    }
};

/// What the controller asks of its providers, with a call of one's own for any of them. Set the
/// calls, then Attach: a call left unset goes to the open in-level screen, to the logic owner's
/// tutorial, or reads as no pass, no ad, no league, no home page, no popups, no piggy bank.
struct LevelServicesSpy : ILevelScreen,
                          ILevelGuide,
                          ILevelPass,
                          ILevelAds,
                          ILevelLeague,
                          ILevelHome,
                          ILevelPopups,
                          ILevelPiggyBank,
                          std::enable_shared_from_this<LevelServicesSpy> {
    // The screen.
    std::function<void(ItemType)> BoardItemEffect_;
    // A trailing underscore marks the functions whose plain name is already taken by an override
    // of this struct. Names with a prefix such as GameUI don't clash and go without.
    std::function<void()> ShowFrozen_, ShowThaw_, GameUIRestartGame, ClearBoard_, GameUICongratulate, GameUIReset,
        GameUIRefreshTimer, GameUIPutbackTargetToys, GameUIResetOutlineHint;
    // An empty optional is also what StarsFlying gives when no screen is open, so a caller can't
    // tell those two cases apart.
    std::function<std::optional<int>()> GameUIStarsFlying;
    std::function<void(int)> GameUIAddOutOfRewardLightnings;
    std::function<bool()> GameUIIsTargetViewMoving;
    std::function<void(float)> GameUIRefreshAllToysScale;
    // The tutorial.
    std::function<bool(GuideType)> GuideIsGuidingByType;
    std::function<void(GuideType, bool)> GuideSetUIVisible;
    std::function<void(GuideType)> GuideStop;
    // The later subsystems.
    std::function<void()> InitActivityInfo_, GoldenPassInitGame, GoldenPassUpdateGameScoreAdd, RankUploadScore;
    std::function<bool()> GoldenPassIsUnlock, GoldenPassIsBonusFull, GoldenPassIsInWeeklyDoubleTime;
    std::function<std::string()> GoldenPassItemId;
    std::function<int()> GoldenPassItemCount;
    std::function<void(int64_t)> SetMatchShowInterstitialTime_;
    std::function<Engine::Task<bool>(InterstitialAdFrom)> ShowInterstitial_;
    std::function<void(int)> RankAddGameScoreLocal;
    std::function<void(int, int)> SetHomeChestCurrent, SetHomeChestTarget;
    std::function<Engine::Task<void>(int)> PopUpIfNeeded_;
    std::function<bool(int, std::function<void()>)> OpenPiggyBank_;

    // Attach calls shared_from_this, which needs the object to be owned by a shared_ptr already. A
    // spy on the stack can't be attached.
    static std::shared_ptr<LevelServicesSpy> Make() { return std::make_shared<LevelServicesSpy>(); }

    /// Puts the spy in every provider's place on the current controller.
    void Attach() {
        // Call this again after the controller has been replaced, since the spy is tied to the
        // instance that exists now.
        GameCtrl& c = GameCtrl::Instance();
        // The screen and the guide are registered by plain pointer, which is why the destructor
        // has to take them back.
        c.AttachScreen(this);
        c.AttachGuide(this);
        // One shared pointer fills all six slots, each seeing it through a different base
        // interface, so they refer to the same spy and the same functions.
        auto self = shared_from_this();
        c.pass = self;
        c.ads = self;
        c.league = self;
        c.home = self;
        c.popups = self;
        c.piggyBank = self;
    }
    ~LevelServicesSpy() override {
        // The controller may have been reset before the spy goes away. Asking for Instance() then
        // would bring up a new one only to detach from it.
        if (!GameCtrl::HasInstance()) return;
        GameCtrl::Instance().DetachScreen(this);
        GameCtrl::Instance().DetachGuide(this);
    }

    // ILevelScreen: the open in-level screen unless a call of one's own is set.
    static GameUI* Open() { return GameUI::Current(); }
    // The pattern for the whole screen half: the test's function if set, else the same method on
    // the open GameUI, else nothing. Both branches return void, which lets the conditional stand
    // as a statement.
    void BoardItemEffect(ItemType t) override { BoardItemEffect_ ? BoardItemEffect_(t) : On(&GameUI::BoardItemEffect, t); }
    void ShowFrozen() override { ShowFrozen_ ? ShowFrozen_() : On(&GameUI::ShowFrozen); }
    void ShowThaw() override { ShowThaw_ ? ShowThaw_() : On(&GameUI::ShowThaw); }
    void RestartGame() override { GameUIRestartGame ? GameUIRestartGame() : On(&GameUI::RestartGame); }
    void ClearBoard() override { ClearBoard_ ? ClearBoard_() : On(&GameUI::ClearBoard); }
    std::optional<int> StarsFlying() override {
        if (GameUIStarsFlying) return GameUIStarsFlying();
        return Open() ? Open()->StarsFlying() : std::nullopt;
    }
    void Congratulate() override { GameUICongratulate ? GameUICongratulate() : On(&GameUI::Congratulate); }
    void PlayReset() override { GameUIReset ? GameUIReset() : On(&GameUI::PlayReset); }
    void RefreshTimer() override { GameUIRefreshTimer ? GameUIRefreshTimer() : On(&GameUI::RefreshTimer); }
    void PutbackTargetToys() override {
        // With no function and no open screen the clock is resumed directly, where the other
        // screen calls would do nothing. A test that sets its own function replaces this step too
        // and must resume the clock itself if it needs it running.
        if (GameUIPutbackTargetToys) GameUIPutbackTargetToys();
        else if (Open()) Open()->PutbackTargetToys();
        else GameCtrl::Instance().gameTimerResume();
    }
    void AddOutOfRewardLightnings(int n) override {
        GameUIAddOutOfRewardLightnings ? GameUIAddOutOfRewardLightnings(n) : On(&GameUI::AddOutOfRewardLightnings, n);
    }
    void ResetOutlineHint() override {
        GameUIResetOutlineHint ? GameUIResetOutlineHint() : On(&GameUI::ResetOutlineHint);
    }
    bool IsTargetViewMoving() const override {
        if (GameUIIsTargetViewMoving) return GameUIIsTargetViewMoving();
        return Open() && Open()->IsTargetViewMoving();
    }
    void RefreshAllToysScale(float m) override {
        GameUIRefreshAllToysScale ? GameUIRefreshAllToysScale(m) : On(&GameUI::RefreshAllToysScale, m);
    }

    // ILevelGuide: the logic owner's tutorial unless a call of one's own is set.
    static GuideLogic* Guide() { return LogicMng::HasInstance() ? LogicMng::Instance().GuideLogic.get() : nullptr; }
    // This has no function of its own, so setting GuideIsGuidingByType changes IsGuidingType but
    // leaves this answer with the real tutorial. The two can disagree in a test.
    bool IsAnyGuiding() const override { return Guide() && Guide()->IsAnyGuiding(); }
    bool IsGuidingType(GuideType t) const override {
        if (GuideIsGuidingByType) return GuideIsGuidingByType(t);
        return Guide() && Guide()->IsGuidingType(t);
    }
    bool IsGuidingHint(ItemType t) const override { return Guide() && Guide()->IsGuidingHint(t); }
    bool IsUndoGuideLevel() const override { return Guide() && Guide()->IsUndoGuideLevel(); }
    void SetGuideUIVisible(GuideType t, bool show) override {
        // A function that is set keeps the real tutorial from hearing the call.
        if (GuideSetUIVisible) GuideSetUIVisible(t, show);
        else if (Guide()) Guide()->SetGuideUIVisible(t, show);
    }
    void StopGuideType(GuideType t) override {
        if (GuideStop) GuideStop(t);
        else if (Guide()) Guide()->StopGuideType(t);
    }

    // The later subsystems: what an unset call read as before they existed.
    void InitActivityInfo() override {
        if (InitActivityInfo_) InitActivityInfo_();
    }
    void InitGame() override {
        if (GoldenPassInitGame) GoldenPassInitGame();
    }
    // The pass reads as locked until a test sets this. IsBonusFull reads as not full when unset,
    // so unlocking the pass and giving an item and a count is enough for its toys to join the
    // level.
    bool IsUnlock() override { return GoldenPassIsUnlock && GoldenPassIsUnlock(); }
    bool IsBonusFull() override { return GoldenPassIsBonusFull && GoldenPassIsBonusFull(); }
    std::string ItemId() override { return GoldenPassItemId ? GoldenPassItemId() : std::string{}; }
    int ItemCount() override { return GoldenPassItemCount ? GoldenPassItemCount() : 0; }
    bool IsInWeeklyDoubleTime() override { return GoldenPassIsInWeeklyDoubleTime && GoldenPassIsInWeeklyDoubleTime(); }
    void UpdateGameScoreAdd() override {
        if (GoldenPassUpdateGameScoreAdd) GoldenPassUpdateGameScoreAdd();
    }
    Engine::Task<bool> ShowInterstitial(InterstitialAdFrom from) override {
        if (ShowInterstitial_) return ShowInterstitial_(from);
        // False stands for no ad shown, and the caller gets a task to await as it would from a
        // real provider.
        return NoAd();
    }
    void SetMatchShowInterstitialTime(int64_t t) override {
        if (SetMatchShowInterstitialTime_) SetMatchShowInterstitialTime_(t);
    }
    void AddLevelScore(int s) override {
        // Only the test's function receives the score; nothing is added up here, so a test that
        // checks totals must keep its own sum.
        if (RankAddGameScoreLocal) RankAddGameScoreLocal(s);
    }
    void UploadLevelScore() override {
        if (RankUploadScore) RankUploadScore();
    }
    void SetChestCurrent(int s, int l) override {
        if (SetHomeChestCurrent) SetHomeChestCurrent(s, l);
    }
    void SetChestTarget(int s, int l) override {
        if (SetHomeChestTarget) SetHomeChestTarget(s, l);
    }
    Engine::Task<void> PopUpIfNeeded(int trigger) override {
        // The start awaits this task, so a test can hold it here with a completion source or make
        // it fail by throwing. A lambda that is a coroutine reads its captures from the lambda
        // object, so the field must not be replaced while its task is still running.
        if (PopUpIfNeeded_) return PopUpIfNeeded_(trigger);
        return NoPopups();
    }
    bool OpenPiggyBank(int cash, std::function<void()> onClose) override {
        // When unset the result is false and onClose is not run, so the caller must not count on
        // the callback.
        return OpenPiggyBank_ && OpenPiggyBank_(cash, std::move(onClose));
    }

private:
    // These two need a co_return to be coroutines, even with nothing to wait for.
    static Engine::Task<bool> NoAd() { co_return false; }
    static Engine::Task<void> NoPopups() { co_return; }
    // The method's type and the argument types are deduced separately, and the arguments are taken
    // by value. An overloaded GameUI method could not be deduced from its name alone and would
    // need a cast.
    template <class M, class... A>
    static void On(M method, A... a) {
        // The screen is looked up at each call, so one that opens or closes after Attach is picked
        // up without attaching again.
        if (GameUI* ui = Open()) (ui->*method)(a...);
    }
};

} // namespace PlayTest
