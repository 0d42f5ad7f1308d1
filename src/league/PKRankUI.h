// The versus leaderboard screen: the group's rows with the pinned own row, the season countdown,
// the error view and the result layout.
#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "core/event/BaseEventParams.h"
#include "core/tween/Ease.h"
#include "data/records/PKActivityData.h"
#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Task.h"
#include "home/RewardData.h"
#include "pass/GActivity.h"
#include "ui/BaseUI.h"
#include "versus/IPKDuelSides.h"

namespace Engine {
class Button;
class GameObject;
class RectTransform;
class ScrollRect;
class Text;
} // namespace Engine

namespace Orvane::UI {
class UIScrollView;
}

class PKActivityLogic;
class PKRankItem;
class PKRankScrollMask;
class PKStreakLevBar;
class PopTip;
class RankItem;
class YarvTimer;

/// Index of the first server row of rank `rank` in `rows`, or -1.
int PKRankIndexByRank(const std::vector<PKRankItemData>& rows, int rank);

/// The rows as they stood before the duel: copies of `rankList` with the shown ranks, rewards and
/// the own score of then; the order stays the new one. `lastRank` is where the animation starts
/// (the last place on a first appearance), `newRank` the saved rank.
std::vector<PKRankItemData> MakeOldRankList(const std::vector<PKRankItemData>& rankList, const PKActivityData& saved,
                                            const std::function<RewardBoxData(int)>& rankReward, int& lastRank,
                                            int& newRank);

/// Whether the rows hold the own row and the rows of both ranks, as the rank animation needs.
bool PKRankCanAnimate(const std::vector<PKRankItemData>& rows, int lastRank, int newRank);

/// The local y a row's content starts from before it slides home: one row up when the player rose
/// past it, one row down when the player fell past it, 0 for rows the player did not pass.
float PKRankSlideStartY(int serverRank, int lastRank, int newRank, float rowH);

class PKRankUI : public Orvane::UI::BaseUI {
public:
    static constexpr float RowHeight = 150;
    static constexpr float RowWidth = 1000;

    Engine::Ref<Engine::Button> closeBtn;
    Engine::Ref<Engine::ScrollRect> ScrollRect;
    Engine::Ref<Orvane::UI::UIScrollView> ScrollView;
    Engine::Ref<PKRankItem> MyRankItem;
    Engine::Ref<PKRankScrollMask> mask;
    Engine::Ref<PKStreakLevBar> streakLevBar;
    /// Lists a row's chest contents.
    Engine::Ref<PopTip> rewardBoxTip;
    Engine::Vector3 itemFloatUpScale{1.15f, 1.05f, 1};
    Tweening::Ease itemFloatUpEase = Tweening::Ease::InBack;
    float itemFloatUpDuration = 0.25f;
    float itemFloatingDuration = 0.5f;
    Tweening::Ease itemFloatDownEase = Tweening::Ease::OutBack;
    float itemFloatDownDuration = 0.25f;
    std::vector<PKRankItemData> RankList;
    Engine::Ref<Engine::GameObject> waitingNode;
    Engine::Ref<Engine::Text> countDownText;
    Engine::Ref<Engine::GameObject> scrollPanel;
    Engine::Ref<Engine::Button> rewardBtn;
    Engine::Ref<Engine::Text> rewardBtnText;
    Engine::Ref<Engine::GameObject> btnNode;
    Engine::Ref<Engine::GameObject> timeNode;
    Engine::Ref<Engine::GameObject> activeNode;
    Engine::Ref<Engine::GameObject> rewardNode;
    Engine::Ref<Engine::GameObject> noRewardNode;
    Engine::Ref<Engine::GameObject> errorNode;
    float btnHeight = 200;

    void Init(BaseEventParams* data) override;
    void OnAfterOpen() override;
    void RegisterEventMessage() override;
    void UnRegisterEventMessage() override;
    void InitView();
    /// Fetches (unless a result's rows are saved) and lays out the rows; a failure shows the error view.
    Engine::Task<void> ShowRankView();
    void RefreshListView(bool locateRank);
    void RefreshListView(const std::vector<PKRankItemData>& rows, bool locateRank);
    /// Index in `RankList` of the first server row of rank `rank`, or -1.
    int GetRankListIndexByRank(int rank) const;
    /// Centres the row of `rank`; runs the pinned-row check even when nothing scrolls.
    void LocatePosByRank(int rank);
    void LocatePosByRank(const std::vector<PKRankItemData>& rows, int rank);

    /// Binds the rows, plays the after-duel animation when a change is unseen, and hands over.
    Engine::Task<void> CheckAnim(bool isReward);
    void ShowMyRankItemByRank(const std::vector<PKRankItemData>& old, int rank);
    void SetOtherItemAnimStartPos(const std::vector<PKRankItemData>& old, int lastRank, int newRank);
    /// Shows or hides the content of the list's own row.
    void HideSelfItem(bool active);
    Engine::Task<void> PlayLightAnim(const std::vector<PKRankItemData>& old, int streakLevel);
    Engine::Task<void> DoMyRankFloatUp();
    Engine::Task<void> DoMyRankFloatDown();
    Engine::Task<void> DoContentMoveTween(const std::vector<PKRankItemData>& old, int lastRank, int newRank);
    Engine::Task<void> DoMyRankMoveToTargetRankAndOtherMoveAway(const std::vector<PKRankItemData>& old, int lastRank,
                                                                int newRank);
    /// 0.5 s, the interstitial, 1.0 s, then the lobby; stops once this opening is over.
    Engine::Task<void> AutoJumpToActivity();
    /// 0.5 s, then the keep-streak box; stops once this opening is over.
    Engine::Task<void> WaitJumpToRetry();
    void OnPkRankItemChestClicked(Engine::RectTransform* chest, const std::vector<RewardData>& rewards);
    /// The own row opens the profile editor; other rows do nothing.
    void ChangeAvatar(RankItem* row);
    void OpenAvatarUI(std::function<void()> action);
    void OnScrollValueChanged(Engine::Vector2 position);
    void ShowMyRankItem(bool show, bool isTop);
    void RefreshCountDownText();
    void InitBtnText();
    void OpenWaiting();
    void CloseWaiting();
    void ShowErrorView();
    Engine::Task<void> OnCloseBtnClicked();
    /// Collects the own rank's reward once, then closes and leads on.
    Engine::Task<void> OnCollectBtnClicked();
    void OnActivityChangeStatus(GActivityStatus status);

    /// The open parameters of this opening, if any.
    const std::optional<PKRankUIOpenParams>& OpenParams() const { return data_; }
    bool IsRankUpAnim() const { return isRankUpAnim_; }
    bool StartAutoClose() const { return startAutoClose_; }

    static void RegisterTemplate();

protected:
    void OnDisable() override;

private:
    std::shared_ptr<PKActivityLogic> Logic() const;
    const PKRankItemData* MyRow() const;
    /// No rows: the season ends at once and the screen closes.
    void EndEmptySeason();
    void EndEmptySeasonSoon();
    /// Closes, then opens the lobby of a new season not greeted yet, else releases the popup queue.
    Engine::Task<void> AfterCollect();
    /// This opening is still the screen's, and the screen is open and not closing.
    bool IsCurrent(uint64_t opening) const;
    /// Ends an animation this opening no longer shows: the flags and the cover as after it.
    void AbandonAnim();
    PKRankItem* FirstViewOfRank(int rank) const;
    PKRankItem* SelfView() const;
    float RowH() const;

    std::shared_ptr<YarvTimer> activityTimer_;
    std::shared_ptr<YarvTimer> endTimer_;
    bool isRankUpAnim_ = false;
    /// From `Init` until the open animation has finished.
    bool isWaitingOpen_ = false;
    bool closeAfterOpen_ = false;
    std::optional<PKRankUIOpenParams> data_;
    bool startAutoClose_ = false;
    Engine::Vector2 oriOffsetMin_{0, 0};
    bool offsetTaken_ = false;
    Engine::ListenerId scrollListener_ = 0;
    GActivity* statusHolder_ = nullptr;
    GActivityListeners::Token statusToken_{};
    /// Bumped by each opening; a load that finds it changed stops.
    uint64_t opening_ = 0;
};
