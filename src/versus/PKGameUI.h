// The duel screen: both participants, the two boards' and rows' pictures, the slot panels, the
// shared time bar, the out-of-space panel, the opponent's announcements and the match effects. Its
// opening and "TimeCount" animations carry the duel's start through their events.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/records/ItemType.h"
#include "data/screens/Avatar.h"
#include "engine/Animator.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Sprite.h"
#include "engine/Task.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "ui/BaseUI.h"
#include "versus/IPKDuelSides.h"
#include "versus/PKOperatePlayer.h"

class PKGroundView;
class PKGroundTouchArea;
class PKSelfSlotPanel;
class PKOtherSlotPanel;
class YarvTimer;

class PKGameUI : public Orvane::UI::BaseUI, public Engine::AnimationEventReceiver {
public:
    /// The screen, made once and reused for every duel; null until made.
    static inline Engine::Ref<PKGameUI> current;

    Engine::Ref<Engine::RawImage> toyRawImage, targetRawImage;
    /// The board's touch surface on the toy picture.
    PKGroundTouchArea* toyTouchArea = nullptr;
    Engine::RectTransform* gameArea = nullptr;
    PKSelfSlotPanel* selfSlotPanel = nullptr;
    PKOtherSlotPanel* otherSlotPanel = nullptr;
    Avatar* selfAvatar = nullptr;
    Avatar* otherAvatar = nullptr;
    Engine::Image* timeProgressBar = nullptr;
    Engine::Text* timeDescText = nullptr;
    /// "{0}" stands for the duel's length in whole seconds.
    std::string timeDescFormat = "{0}s";
    Engine::Text* countDownText = nullptr;
    std::vector<std::string> countDownTxts;
    Engine::Button* closeBtn = nullptr;
    Engine::GameObject* selfOutOfSpacePanel = nullptr;
    Engine::Button* quitBtn = nullptr;
    Engine::Button* reviveBtn = nullptr;
    Engine::Text* reviveCostText = nullptr;
    Engine::Animator* selfFailedAnim = nullptr;
    Engine::Animator* otherFailedAnim = nullptr;
    Engine::Animator* keepPlayingAnim = nullptr;
    Engine::Animator* otherUseHintItemAnim = nullptr;
    Engine::Image* otherUseHintItemImg = nullptr;
    std::shared_ptr<Engine::Sprite> reviveSprite;
    Engine::GameObject* maskInBattle = nullptr;
    Engine::GameObject* matchEffect = nullptr;
    std::vector<Engine::Ref<Engine::GameObject>> effectPool;
    bool jumpAnim = false;
    /// The leave and revive flows; run by the close, quit and revive buttons.
    std::function<void()> closeAction, quitAction, reviveAction;

    Engine::Ref<PKGroundView> groundView;
    std::shared_ptr<YarvTimer> keepPlayingTimer;
    bool isRobotFailed = false;
    bool hasShowedKeepPlaying = false;

    static constexpr float KeepPlayingDelay = 5;
    static constexpr float EffectShowTime = 3;
    static constexpr float PanelButtonsDeadTime = 0.5f;
    /// The opening clip and "TimeCount": together the controller's ready length.
    static constexpr float OpenClipLength = 1.333f;
    static constexpr float TimeCountClipLength = 6.0f;

    void Init(BaseEventParams* data) override;
    void OnAfterOpen() override;
    void OnAnimationEvent(const Engine::AnimationEvent& e) override;

    // Events of the screen's animations.
    void ShakeAvatars();
    void MoveAvatars();
    void CloseMainUIAndPKAcitivityUI();
    void SetCountDownText(int index);
    void TimeReady2Start();

    /// Time bar fill = 1 - progress.
    void UpdateTimeProgress(float progress);
    Engine::Task<void> ShowOutOfSpacePanel(bool show);
    Engine::Task<void> RobotFailed(bool showKeepPlaying);
    Engine::Task<void> SelfFailed();
    Engine::Task<void> OnOtherUseHintItem(float speedRate, ItemType type);
    Engine::Task<void> OnOtherRevive(float speedRate);
    /// A side's match: more than one toy plays a sound and the effect at `position`.
    void onGameMatch(int matchedCount, Engine::Vector3 position, float particleSpeed);
    void ReStartKeepPlayingTimer();
    void CancelKeepPlayingTimer();
    bool IsTargetViewMoving() const;
    /// The revive button: the tip when coins are short, else the revive; the panel goes on success.
    void OnReviveBtn();
    /// The give-up button: the panel goes and the player gives up.
    void OnGiveUpBtn();
    void SetReadyAnimSpeed(float speed);
    /// The effect copies showing now.
    int ActiveEffectCount() const;

    static void RegisterTemplate();

protected:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    Engine::Task<void> Announce(float speedRate, std::shared_ptr<Engine::Sprite> sprite, std::string state);
    void PlayMatchEffect(Engine::Vector3 position, float particleSpeed);
    void Bind(Engine::Button* button, std::function<void()>* action);
    void CancelDuelLeftovers();
    /// The large avatars at their template places, or at the open lobby's avatars.
    void PlaceLargeAvatars();
    std::vector<std::shared_ptr<YarvTimer>> effectTimers_;
    Engine::Vector3 selfAvatarPlace_{}, otherAvatarPlace_{};
    bool avatarPlacesKept_ = false;
};

/// The duel controller's screen: forwards to the duel screen once it is made.
class PKGameUIScreen : public IPKDuelScreen {
public:
    void OpenGameUI() override;
    void SetTimeBar(float fraction) override;
    void ShowOutOfSpacePanel(bool show) override;
    void OpponentFailed(bool armKeepPlayingHint) override;
    void RestartKeepPlayingTimer() override;
    void CancelKeepPlayingTimer() override;
    void ShowResult() override;
    void LeaveToHome(bool openVersus, bool openRank) override;
    bool IsTargetViewMoving() override;
    void PlaySound(const std::string& name) override;
    bool OpenQuitBox(int coins, std::function<void()> onLeave) override;
    bool OpenFailedBox(std::function<void()> keepWatching, std::function<void()> exit) override;
    bool OpenDisconnectedBox(int leftSeconds, std::function<void()> onQuit) override;
    bool HasDisconnectedBox() override;
    void CloseDisconnectedBox() override;
    void SetReadyAnimSpeed(float speed) override;
    Engine::Task<void> PlaySelfFailed() override;

private:
    /// The duel's message boxes still open, newest last.
    std::vector<Engine::Ref<Orvane::UI::BaseUI>> OpenBoxes();
    void CloseBoxes();
    void Remember(Orvane::UI::BaseUI* box);
    std::vector<Engine::Ref<Orvane::UI::BaseUI>> boxes_;
};

/// The replay's view of the opponent's half of the duel board and its announcements.
class PKGameUIReplayBoard : public IPKReplayBoard {
public:
    std::vector<std::pair<int, float>> BoardToys(const std::string& id) override;
    void MoveToRow(int index, float speed) override;
    void AnnounceItem(ItemType type, float speed) override;
    void AnnounceRevive(float speed) override;
};
