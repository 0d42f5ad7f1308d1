// The versus leaderboard screen: the group's rows with the pinned own row, the season countdown,
// the error view and the result layout.
#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "core/event/BaseEventParams.h"
#include "data/records/PKActivityData.h"
#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Task.h"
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
class RankItem;
class YarvTimer;

/// Where the pinned own row goes for one scroll position.
enum class PKRankPin { Unchanged, Hidden, Top, Bottom };

/// The pinned-row rule: `scrolledY` is the normalized position (1 the top), `ownIndex` the own row's
/// index in rank order (-1 none).
PKRankPin PKRankPinFor(float contentH, float viewH, float rowH, float scrolledY, int ownIndex);

/// The local y of the pinned own row at the top or the bottom of a viewport `viewH` tall.
float PKRankPinnedY(bool isTop, float viewH, float rowH);

class PKRankUI : public Orvane::UI::BaseUI {
public:
    static constexpr float RowHeight = 150;
    static constexpr float RowWidth = 1000;

    Engine::Ref<Engine::Button> closeBtn;
    Engine::Ref<Engine::ScrollRect> ScrollRect;
    Engine::Ref<Orvane::UI::UIScrollView> ScrollView;
    Engine::Ref<RankItem> MyRankItem;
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
    /// Index in `RankList` of the first server row of rank `rank`, or -1.
    int GetRankListIndexByRank(int rank) const;
    /// Centres the row of `rank`; runs the pinned-row check even when nothing scrolls.
    void LocatePosByRank(int rank);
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
