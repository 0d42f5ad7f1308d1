// GameCtrl: the level as the in-level screen reads it, and the links to the controller's providers.
#include "engine/Task.h"
#include "levels/WinContinuityLogic.h"
#include "play/ctrl/GameCtrl.h"
#include "play/ctrl/ILevelGuide.h"
#include "play/ctrl/ILevelPlay.h"
#include "play/ctrl/ILevelScreen.h"
#include "play/ctrl/LevelServices.h"

namespace {

/// The controller seen through ILevelPlay.
class ControllerPlay final : public ILevelPlay {
public:
    // The adapter holds a plain reference, so it must not outlive its controller; the controller
    // keeps it in its own ownPlay_, which ties the two lives together.
    explicit ControllerPlay(GameCtrl& ctrl) : c(ctrl) {}

    // startNextLevel sets this flag once it has waited for the popups that come before the next
    // level.
    bool isPopupFinish() override { return c.IsPopupFinish; }
    bool isGaming() override { return c.isGaming; }
    bool isGamingTouch() override { return c.isGamingTouch; }
    bool isPause() override { return c.isPause; }
    bool isFreezing() override { return c.isFreezing; }
    // Without a tutorial nothing is guided.
    bool isGuiding() override { return c.Guide() && c.Guide()->IsAnyGuiding(); }
    // A matching type is not enough: a guide step must be showing as well, so a booster's guide
    // that is not on screen answers false.
    bool isGuidingHint(ItemType type) override {
        return c.Guide() && c.Guide()->IsAnyGuiding() && c.Guide()->IsGuidingHint(type);
    }
    bool extraTime() override { return c.extraTime; }
    bool stormOnLevelStart() override { return c.stormOnLevelStart; }
    int playingLevel() override { return c.PlayingLevel; }
    int currentCombo() override { return c.currentCombo; }
    std::vector<ToyDataPtr> levelToys() override { return c.getLevelToysData(); }
    std::vector<ToyDataPtr> winContinuityItems() override { return c.AddWinContinuityToys(); }
    int winContinuityLevel() override { return WinContinuityLogic::CurWinContinuityLevel(); }
    std::vector<ToyDataPtr> outOfRewardLightnings(int count) override {
        return c.AddSpecialItems(SpecialItemType::Lightning, count);
    }
    bool isUndoGuideLevel() override { return c.Guide() && c.Guide()->IsUndoGuideLevel(); }
    void selectToy(const ToyDataPtr& toy) override { c.selectToy(toy); }
    void guideSelectToyVisible(bool show) override {
        if (ILevelGuide* guide = c.Guide()) guide->SetGuideUIVisible(GuideType::SelectToy, show);
    }
    void applyItemEffect(ItemType type) override { c.applyItemEffect(type); }
    void gameTimerStart() override { c.gameTimerStart(); }
    void gameTimerPause() override { c.gameTimerPause(); }
    void gameTimerResume() override { c.gameTimerResume(); }
    // Adds the frame time without looking at pause or freeze, so the caller has to leave out the
    // frames in which the clock should stand still.
    void clockFrame(float deltaTime) override { c.timeMgr.OnGameUpdate(deltaTime); }
    void freezingCountdown() override { c.onFreezingCountdown(); }
    // The fraction is already cut off by the clock: with 12.9 real seconds left this returns 12.0.
    float realLeftTime() override { return static_cast<float>(c.timeMgr.GetGameRealLeftTime()); }
    float leftTime() override { return static_cast<float>(c.timeMgr.GetGameLeftTime()); }
    bool isCountDownWarning() override { return c.isGameCountDownWarning(); }
    float oriDisplayDuration() override { return c.timeMgr.GetOriDisplayLevelDuration(); }
    float oriRealDuration() override { return c.timeMgr.GetOriRealLevelDuration(); }
    std::string passItemId() override { return c.PassItemId(); }
    // Without sync both durations grow by the same amount and keep their distance: shown 120 and
    // real 90 become 150 and 120 after 30 more seconds.
    void addExtraTime(int seconds) override { c.timeMgr.AddExtraTime(seconds, false); }
    void addGoldenPassScore() override { c.AddGoldenPassScore(); }
    int goldenPassScore() override { return c.goldenPassScore; }
    // Detached: the win outlives the board callback that reports it. Through Instance: a world
    // reset in between has another controller.
    void finish() override { Engine::RunDetached([] { return GameCtrl::Instance().finish(); }).Forget(); }
    void lastChanceSlot() override { c.lastChanceSlot(); }
    void lastChanceTime() override { c.lastChanceTime(); }
    void startFailed(const std::string& why) override { c.StartFailed(why); }

private:
    GameCtrl& c;
};

} // namespace

GameCtrl::~GameCtrl() = default;

// A set lentPlay_ takes precedence over the controller's own adapter, which is made at the first
// need and then reused. A reference taken earlier does not follow a later change of lentPlay_.
ILevelPlay& GameCtrl::Play() {
    if (lentPlay_) return *lentPlay_;
    if (!ownPlay_) ownPlay_ = std::make_unique<ControllerPlay>(*this);
    return *ownPlay_;
}

// Asks for the current controller on every call; a reference kept across a world reset would
// belong to the controller before it.
ILevelPlay& LevelPlay() { return GameCtrl::Instance().Play(); }

std::string GameCtrl::PassItemId() const {
    // The lock keeps the provider alive while its id is read; once the provider is gone the id is
    // empty.
    auto p = pass.lock();
    return p ? p->ItemId() : std::string{};
}

void AttachLevelScreen(ILevelScreen* screen) { GameCtrl::Instance().AttachScreen(screen); }

// Not through Instance: a screen going with the world must not make a new controller.
void DetachLevelScreen(ILevelScreen* screen) {
    if (GameCtrl::HasInstance()) GameCtrl::Instance().DetachScreen(screen);
}
