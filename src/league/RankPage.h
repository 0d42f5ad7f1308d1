// The league page: the locked, offline, error and list views of the group's rows, with the pinned
// own row and the climb animation; on the home screen's third page and inside the league screen.
#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "core/event/BaseEventParams.h"
#include "data/records/RankData.h"
#include "engine/Animator.h"
#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Task.h"
#include "engine/ui/UIBehaviour.h"

namespace Engine {
class Button;
class GameObject;
class Image;
class ScrollRect;
class Text;
} // namespace Engine

namespace Orvane::UI {
class UIScrollView;
}

class RankItem;
class RankLogic;

class RankPage : public Engine::Cloneable<RankPage, Engine::UIBehaviour> {
public:
    /// Height of a row and of the pinned row.
    static constexpr float RowHeight = 150;
    static constexpr float RowWidth = 1000;

    bool isFocus = false;
    bool isRankUpAnim = false;
    float longRankAnimTime = 1.2f;
    float shortRankAnimTime = 0.6f;
    float delayRankAnimTime = 0.3f;
    Engine::Ref<Engine::Text> countdownText;
    Engine::Ref<Engine::GameObject> timeBgNode;
    Engine::Ref<Engine::Text> rankText;
    /// Its parent node groups the icon and the count.
    Engine::Ref<Engine::Image> rewardIcon;
    Engine::Ref<Engine::Text> rewardText;
    Engine::Ref<Engine::GameObject> noRewardNode;
    Engine::Ref<Engine::GameObject> rankBgNode;
    Engine::Ref<Engine::ScrollRect> ScrollRect;
    Engine::Ref<Orvane::UI::UIScrollView> ScrollView;
    Engine::Ref<RankItem> MyRankItem;
    std::vector<RankItemData> RankList;
    Engine::Ref<Engine::GameObject> noneNode;
    Engine::Ref<Engine::GameObject> rankNode;
    Engine::Ref<Engine::GameObject> lockNode;
    Engine::Ref<Engine::GameObject> errorNode;
    Engine::Ref<Engine::Text> lockText;
    Engine::Ref<Engine::Button> RewardBtn;
    Engine::Ref<Engine::Text> RewardText;
    bool canClick = false;
    /// Runs once when the offline or error view shows, then is cleared.
    std::function<void()> showNoneAction;
    Engine::Ref<Engine::GameObject> waitingNode;
    float offsetY = 0;
    bool notUpdateScore = false;
    Engine::Ref<Engine::Animator> clockAnim;

    /// Chooses the view; when the league is open, reachable and focused, starts the load.
    void initView();
    void refreshView() { initView(); }
    /// Loads and shows the list view; any failure shows the error view.
    Engine::Task<void> showRankView();
    void showNoneView();
    void showErrorView();
    void RefreshListView();
    void refreshtCountdownText();
    void CheckRankUpAnim();
    /// The index in `RankList` of the first server row of rank `rank`, or -1.
    int GetRankListIndexByRank(int rank) const;
    void DoRankUpAnim(int fRank, int tRank);
    /// Pins the own row at the edge it left by, while it is scrolled out of sight.
    void OnScroll(Engine::Vector2 position);
    void ShowMyRankItem(bool show, bool isTop);
    void OnTimerUpdate(BaseEventParams* params);
    void OnTimerFinished(BaseEventParams* params);
    void OnStatusChange(BaseEventParams* params);
    /// The collect of a finished season.
    void onRewardBtnClick();
    void openWaiting();
    void closeWaiting();

    /// The viewport's and the content's heights.
    float ViewportHeight() const;
    float ContentHeight() const;
    /// The scroll view's normalized position of the list scrolled `offset` from its top.
    Engine::Vector2 PositionAt(float offset) const;

    /// Builds a page under `parent` (stretched over it).
    static RankPage* Build(Engine::GameObject* parent);

    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    const RankItemData* MyRow() const;
    /// Places the pooled rows' contents for the climb: the own row's hidden, those from data row `t`
    /// on `lift` row heights up; with `refresh` the views are rebound afterwards.
    void PlaceRowsForClimb(int t, float lift, bool refresh);
    std::shared_ptr<RankLogic> Logic() const;

    Engine::ListenerId scrollListener_ = 0;
};
