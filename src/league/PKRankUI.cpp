// PKRankUI: loading, the rows, the pinned own row, the countdown and the screen's template.
#include "league/PKRankUI.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <stdexcept>
#include <string>
#include <utility>

#include "core/flow/AsyncHelp.h"
#include "core/flow/YarvTimer.h"
#include "core/tween/Sequence.h"
#include "core/tween/TweenShortcuts.h"
#include "core/tween/Tweens.h"
#include "core/util/DisplayUtil.h"
#include "core/util/Util.h"
#include "data/records/AvatarData.h"
#include "data/records/AvatarLogic.h"
#include "data/records/DataMng.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Prefab.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "home/CheckPopupLogic.h"
#include "home/RewardTypeNodeItem.h"
#include "league/PKActivityLogic.h"
#include "league/PKOpenBoxUI.h"
#include "league/PKRankItem.h"
#include "league/PKRankScrollMask.h"
#include "league/PKStreakLevBar.h"
#include "league/PKTryAgainMsgBoxUI.h"
#include "league/RankItem.h"
#include "league/RankPin.h"
#include "pass/PopTip.h"
#include "shell/LogicMng.h"
#include "ui/FlyCashOpenEventParams.h"
#include "ui/ScreenTemplate.h"
#include "ui/UIHelp.h"
#include "ui/UIName.h"
#include "ui/UIScrollView.h"

using Engine::GameObject;
using Engine::RectTransform;

namespace {

// Loads the versus leaderboard, draws its rows and, when the player's score has changed, replays
// the change from the saved old score and rank. Init starts a new opening and InitView launches
// ShowRankView, which fetches the rows, copies them into RankList and hands over to CheckAnim.
// CheckAnim either binds the final rows at once or shows a rebuilt old list, flies MyRankItem from
// the old slot to the new one and then leaves for the next screen. The opening counter lets
// suspended coroutines notice that their opening has ended. While isRankUpAnim_ is set, scroll
// events and InitView leave the rows alone.
RectTransform* Rect(GameObject* go) { return static_cast<RectTransform*>(go->transform()); }
RectTransform* Rect(const Engine::Component* c) { return static_cast<RectTransform*>(c->transform()); }

// Accepts an unset node, so the layout code can switch optional nodes without testing each one.
void Show(const Engine::Ref<GameObject>& node, bool on) {
    if (node) node->SetActive(on);
}

} // namespace

// Searches by the server's rank, not by the shown PlayerRank, which MakeOldRankList rewrites. The
// result is an index into `rows`, or -1 when no server row has that rank; callers must handle -1
// before indexing.
int PKRankIndexByRank(const std::vector<PKRankItemData>& rows, int rank) {
    for (size_t i = 0; i < rows.size(); ++i)
        if (HasServerRow(rows[i]) && rows[i].RankInfo.rank == rank) return static_cast<int>(i);
    return -1;
}

// Rebuilds the list as it stood before the last score change. The rows stay in their new server
// order; only the shown rank, rewards and chest type are changed, so a row's index still tells
// where it will end. `lastRank` and `newRank` are set on each path, including the early returns.
std::vector<PKRankItemData> MakeOldRankList(const std::vector<PKRankItemData>& rankList, const PKActivityData& saved,
                                            const std::function<RewardBoxData(int)>& rankReward, int& lastRank,
                                            int& newRank) {
    // A first appearance counts as coming from the last place.
    lastRank = saved.LastRank != 0 ? saved.LastRank : static_cast<int>(rankList.size());
    newRank = saved.Rank;
    std::vector<PKRankItemData> old = rankList;
    // An unchanged score means there is nothing to replay, so the copy goes back with its current
    // ranks and rewards.
    if (saved.Score == saved.LastScore) return old;
    for (PKRankItemData& row : old)
        if (row.isSelf) row.RankInfo.score = saved.LastScore;
    if (newRank == lastRank) return old;
    // Gives a row the rank it had before, along with that rank's rewards and chest type, and
    // leaves RankInfo.rank untouched because the animation finds the row's final place by it.
    // Without a `rankReward` function the row ends up with no rewards.
    auto show = [&](int index, int rank) {
        PKRankItemData& row = old[static_cast<size_t>(index)];
        row.PlayerRank = rank;
        const RewardBoxData box = rankReward ? rankReward(rank) : RewardBoxData{};
        row.rewardList.clear();
        for (const RewardData& r : box.rewardList) row.rewardList.push_back({r.type, r.count});
        row.boxIndex = static_cast<int>(box.type);
    };
    // A drop, for example from 2 to 4: the rows now at 2 and 3 stood one place lower and show 3
    // and 4, while the own row, now at 4, shows 2.
    if (lastRank < newRank) {
        const int p = PKRankIndexByRank(rankList, lastRank), q = PKRankIndexByRank(rankList, newRank);
        // Both ranks must be in the list and in ascending order, since the loop below writes to
        // the indexes between them. Otherwise the copy keeps its new ranks, with only the own
        // score set back.
        if (p < 0 || q < p) return old;
        for (int i = p; i < q; ++i) show(i, lastRank + 1 + (i - p));
        show(q, lastRank);
    } else {
        // A climb, for example from 5 to 3: the own row, now at 3, shows 5, and the rows now at 4
        // and 5 show 3 and 4, the places they held before being overtaken.
        const int p = PKRankIndexByRank(rankList, newRank), q = PKRankIndexByRank(rankList, lastRank);
        if (p < 0 || q < p) return old;
        show(p, lastRank);
        for (int i = p + 1; i <= q; ++i) show(i, newRank + (i - p - 1));
    }
    return old;
}

// The flight needs a row to fly, a slot to start from and a slot to land in. CheckAnim binds the
// final rows without a flight when one of them is absent.
bool PKRankCanAnimate(const std::vector<PKRankItemData>& rows, int lastRank, int newRank) {
    const bool own = std::any_of(rows.begin(), rows.end(), [](const PKRankItemData& r) { return r.isSelf; });
    return own && PKRankIndexByRank(rows, lastRank) >= 0 && PKRankIndexByRank(rows, newRank) >= 0;
}

// The offset that puts a row back in the slot it held before the change. On a climb from 5 to 3
// the rows now at 4 and 5 start one row height higher, at 3 and 4; on a drop the sign is reversed.
// Rows outside the two ranks get 0. The own row's rank is inside the range too, but its listed
// view is hidden during the flight.
float PKRankSlideStartY(int serverRank, int lastRank, int newRank, float rowH) {
    if (lastRank == newRank) return 0;
    if (serverRank < std::min(lastRank, newRank) || serverRank > std::max(lastRank, newRank)) return 0;
    return newRank < lastRank ? rowH : -rowH;
}

std::shared_ptr<PKActivityLogic> PKRankUI::Logic() const { return LogicMng::Live(&LogicMng::PKActivityLogic); }

// Points into the event's saved data, not into RankList, and is null without a live event. Code
// that changes the saved rows or awaits should take a copy first, as OnCollectBtnClicked does.
const PKRankItemData* PKRankUI::MyRow() const {
    auto logic = Logic();
    return logic ? logic->GetMyRankItemData() : nullptr;
}

void PKRankUI::RegisterEventMessage() {
    // Removes earlier listeners first, so registering again does not make one tap run its handler
    // twice.
    UnRegisterEventMessage();
    Engine::Ref<PKRankUI> self(this);
    UIHelp::SetOnClick(closeBtn.get(), [self] {
        if (self) self->OnCloseBtnClicked().Forget();
    });
    UIHelp::SetOnClick(rewardBtn.get(), [self] {
        if (self) self->OnCollectBtnClicked().Forget();
    });
    if (ScrollRect)
        scrollListener_ = ScrollRect->onValueChanged.AddListener(
            [self](Engine::Vector2 v) {
                if (self) self->OnScrollValueChanged(v);
            },
            this);
    // The listener asks the live event for its status when it fires, so it does not depend on the
    // activity object that was current at registration.
    if (auto logic = Logic(); logic && logic->activity) {
        statusHolder_ = logic->activity.get();
        statusToken_ = statusHolder_->addListener(std::function<void()>([self] {
            if (!self) return;
            if (auto l = self->Logic()) self->OnActivityChangeStatus(l->Status());
        }));
    }
}

// Can be called repeatedly: cleared tokens and pointers turn a second call into a no-op for the
// scroll and status listeners. RemoveAllListeners also drops handlers that other code put on these
// two buttons.
void PKRankUI::UnRegisterEventMessage() {
    if (closeBtn) closeBtn->onClick.RemoveAllListeners();
    if (rewardBtn) rewardBtn->onClick.RemoveAllListeners();
    if (ScrollRect && scrollListener_ != 0) ScrollRect->onValueChanged.RemoveListener(scrollListener_);
    scrollListener_ = 0;
    // The season's status holder is replaced by each re-initialisation: remove only from the live one.
    if (auto logic = Logic(); logic && statusHolder_ && logic->activity.get() == statusHolder_)
        statusHolder_->delListener(statusToken_);
    statusHolder_ = nullptr;
}

// Coroutines call this after an await. The number comparison catches a screen that was closed and
// opened again in the meantime, which the active check alone would take for the same opening. It
// is a member call, so a destroyed screen has to be ruled out through a Ref before it.
bool PKRankUI::IsCurrent(uint64_t opening) const {
    return opening == opening_ && gameObject()->activeInHierarchy() && !IsClosing();
}

void PKRankUI::OnDisable() {
    if (activityTimer_) activityTimer_->Cancel();
    // The repeating countdown is stopped here and created anew by Init, so it does not tick for a
    // hidden screen.
    activityTimer_.reset();
    UnRegisterEventMessage();
    BaseUI::OnDisable();
}

void PKRankUI::Init(BaseEventParams* params) {
    BaseUI::Init(params);
    // Makes coroutines and timers of an earlier opening stale; it has to come before InitView,
    // whose load remembers the new number.
    ++opening_;
    auto logic = Logic();
    // A copy of the parameters, empty when the event is absent or none were set. CheckAnim changes
    // this copy and writes it back once the streak has been shown.
    data_ = logic ? logic->rankOpenParams : std::nullopt;
    if (activityTimer_) activityTimer_->Cancel();
    Engine::Ref<PKRankUI> self(this);
    activityTimer_ = YarvTimer::RepeaterTime(1.0f, [self] {
        if (self) self->RefreshCountDownText();
    });
    // The panel's bottom offset is taken once per screen object. The result layout raises it by
    // btnHeight, so taking it again on a later opening could add the button's height a second
    // time.
    if (!offsetTaken_ && scrollPanel) {
        oriOffsetMin_ = Rect(scrollPanel.get())->offsetMin();
        offsetTaken_ = true;
    }
    // Both flags are reset before InitView, because the load it starts reads isWaitingOpen_ to
    // decide whether an empty season may be ended yet.
    isWaitingOpen_ = true;
    closeAfterOpen_ = false;
    Show(errorNode, false);
    InitView();
}

void PKRankUI::OnAfterOpen() {
    BaseUI::OnAfterOpen();
    isWaitingOpen_ = false;
    // The load found an empty season while the opening animation was still running and left the
    // closing to this hook.
    if (closeAfterOpen_) {
        closeAfterOpen_ = false;
        EndEmptySeasonSoon();
    }
}

void PKRankUI::EndEmptySeasonSoon() {
    // Never from inside the opening call (an instant open runs its end hook there).
    Engine::Ref<PKRankUI> self(this);
    // The number is captured with the timer, so a callback that arrives after the screen was
    // hidden or reopened does not end the season from the wrong opening.
    const uint64_t opening = opening_;
    endTimer_ = YarvTimer::RegisterOnceTime(0, [self, opening] {
        if (self && self->opening_ == opening && self->gameObject()->activeInHierarchy()) self->EndEmptySeason();
    });
}

void PKRankUI::EndEmptySeason() {
    // The closing is started before the status changes, since moving to Result can lead to other
    // screens being opened. It is not awaited, so the status update does not wait for the closing
    // animation.
    Close().Forget();
    if (auto logic = Logic(); logic && logic->activity) logic->activity->updateStatus(GActivityStatus::Result, 0);
}

void PKRankUI::InitView() {
    // A rebuild now would re-bind the rows under the running flight. OnActivityChangeStatus waits
    // for the flag to clear and then calls this again.
    if (isRankUpAnim_) return;
    // Set before the load, so the loading and the error view show the player's level too.
    if (streakLevBar) {
        int level = 1;
        // With a streak change still to be shown, the bar starts at the old level and CheckAnim
        // moves it to the new one. CheckAnim sets oldStreak equal to newStreak when it plays a
        // rise, so a later InitView takes the saved level instead.
        if (data_ && data_->oldStreak != data_->newStreak) level = data_->oldStreak;
        else if (auto logic = Logic()) level = logic->GetActivityData().WinningStreakLevel;
        streakLevBar->Init(level);
    }
    if (rewardBoxTip) rewardBoxTip->hidePopTip();
    Engine::RunOwned(*this, [this] { return ShowRankView(); }).Forget();
}

void PKRankUI::OpenWaiting() { Show(waitingNode, true); }
void PKRankUI::CloseWaiting() { Show(waitingNode, false); }

void PKRankUI::ShowErrorView() {
    Show(errorNode, true);
    CloseWaiting();
}

// Lays out the loading state, fetches the rows if needed, then shows the error view, an empty
// season's closing, or the list. What follows the await must assume that the screen may have been
// closed or reopened.
Engine::Task<void> PKRankUI::ShowRankView() {
    // Remembered before the await and compared after it, so that a slow answer for an earlier
    // opening neither fills nor fails the present one.
    const uint64_t opening = opening_;
    OpenWaiting();
    if (ScrollRect) ScrollRect->gameObject()->SetActive(false);
    if (MyRankItem) MyRankItem->gameObject()->SetActive(false);
    auto logic = Logic();
    // Decided once, before the load, so the button, the panel offset and CheckAnim agree on one
    // layout. A season that ends during the load reaches the screen through the status listener.
    const bool isReward = logic && logic->isResult();
    Show(btnNode, isReward);
    Show(timeNode, !isReward);
    if (closeBtn) closeBtn->gameObject()->SetActive(!isReward);
    Show(activeNode, true);
    Show(rewardNode, false);
    Show(noRewardNode, false);
    std::string failure;
    try {
        // A missing event takes the same path as a failed request and ends in the error view. Code
        // beyond the failure check can therefore use `logic` without testing it.
        if (!logic) throw std::runtime_error("no versus event");
        // A running season is fetched on each load, as scores still move. A finished one is
        // fetched only if no rows are saved.
        if (!isReward || logic->GetActivityData().RankList.empty()) co_await logic->C2SGetRank(2);
    } catch (const std::exception& e) {
        failure = e.what();
        // The text doubles as the failure flag, so an exception with an empty message still needs
        // some text here.
        if (failure.empty()) failure = "unknown error";
    }
    // Tested before the failure is handled, so an outdated request cannot put its error over a
    // newer opening.
    if (opening != opening_ || !gameObject()->activeInHierarchy()) co_return;
    if (!failure.empty()) {
        if (logic) logic->ErrMsg("the leaderboard could not be loaded: " + failure);
        else Engine::Debug::LogError("PKRankUI: the leaderboard could not be loaded: " + failure);
        ShowErrorView();
        co_return;
    }
    CloseWaiting();
    if (ScrollRect) ScrollRect->gameObject()->SetActive(true);
    RefreshCountDownText();
    PKActivityData& saved = logic->GetActivityData();
    if (saved.RankList.empty()) {
        // Ending the season may open screens itself, and a close during the open animation would be
        // lost: both wait for the animation's end.
        if (isWaitingOpen_)
            closeAfterOpen_ = true;
        else
            EndEmptySeasonSoon();
        co_return;
    }
    if (scrollPanel) {
        RectTransform* r = Rect(scrollPanel.get());
        if (isReward) {
            // The list's bottom edge rises by btnHeight to leave room for the collect button. The
            // sum starts from the stored original offset, so repeated calls give the same result.
            r->setOffsetMin({oriOffsetMin_.x, oriOffsetMin_.y + btnHeight});
            InitBtnText();
            const PKRankItemData* mine = MyRow();
            const bool has = mine && !mine->rewardList.empty();
            Show(rewardNode, has);
            Show(noRewardNode, !has);
            Show(activeNode, false);
        } else {
            // The same screen object may have shown a result before, so the raised edge is put
            // back.
            r->setOffsetMin(oriOffsetMin_);
        }
    }
    // The screen works on its own copy of the rows. Changes to the saved rows do not show up here,
    // which is why ChangeAvatar updates both.
    RankList = saved.RankList;
    Engine::RunOwned(*this, [this, isReward] { return CheckAnim(isReward); }).Forget();
}

void PKRankUI::RefreshListView(bool locateRank) { RefreshListView(RankList, locateRank); }

// Binds `list` to the scroll view and the saved own row to MyRankItem. CheckAnim passes the
// rebuilt old list here first, then has ShowMyRankItemByRank replace the pinned row's new values
// with the old ones.
void PKRankUI::RefreshListView(const std::vector<PKRankItemData>& list, bool locateRank) {
    RefreshCountDownText();
    Engine::Ref<PKRankUI> self(this);
    auto chestTip = [self](Engine::RectTransform* chest, const std::vector<RewardData>& rewards) {
        if (self) self->OnPkRankItemChestClicked(chest, rewards);
    };
    if (ScrollView) {
        Orvane::UI::UIScrollView::DataRows rows;
        // Each row is copied into its own shared object, so what the list view holds stays valid
        // after `list` has gone.
        for (const PKRankItemData& row : list) rows.push_back(std::make_shared<PKRankItemData>(row));
        int start = 0;
        // A rank that is not listed gives -1, which is raised to 0 so that the list starts at its
        // top.
        if (locateRank)
            if (auto logic = Logic()) start = std::max(0, PKRankIndexByRank(list, logic->GetActivityData().Rank));
        ScrollView->InitData(&rows, start);
        // The handlers are set on the pooled views, not on the data, so they stay in place when
        // scrolling binds a view to another row. They have to be independent of the row for that
        // reason.
        for (auto& view : ScrollView->ItemsList) {
            if (!view) continue;
            view->gameObject()->SetActive(true);
            if (auto* row = dynamic_cast<PKRankItem*>(view.get())) {
                row->onChestClicked = chestTip;
                row->itemAction = [self](RankItem* tapped) {
                    if (self) self->ChangeAvatar(tapped);
                };
            }
        }
    }
    if (const PKRankItemData* mine = MyRow(); mine && MyRankItem) {
        MyRankItem->Init(*mine);
        MyRankItem->onChestClicked = chestTip;
    }
}

int PKRankUI::GetRankListIndexByRank(int rank) const { return PKRankIndexByRank(RankList, rank); }

void PKRankUI::LocatePosByRank(int rank) { LocatePosByRank(RankList, rank); }

// Scrolls so that the row of `rank` sits mid-viewport where possible. With a viewport 900 high and
// rows 100 high, the extra offset is -(900 - 100) / 2 = -400, half of the free height. A rank that
// is not listed leaves the position alone but still refreshes the pinned row.
void PKRankUI::LocatePosByRank(const std::vector<PKRankItemData>& rows, int rank) {
    if (!ScrollView || !ScrollRect) return;
    const int index = PKRankIndexByRank(rows, rank);
    RectTransform* view = ScrollRect->viewRect();
    const float viewH = view ? view->rect().height : 0;
    const float rowH = ScrollView->itemSize.y;
    RectTransform* content = ScrollRect->content();
    // Remembered to tell whether the scroll moved the content. If it did not, the pinned row has
    // to be updated by hand below.
    const float before = content ? content->anchoredPosition().y : 0;
    if (index >= 0) ScrollView->SetContentOffsetY(ScrollView->GetIndexOffset(index, -(viewH - rowH) / 2));
    // No scroll event follows when nothing moved.
    if (!content || content->anchoredPosition().y == before) OnScrollValueChanged(ScrollRect->normalizedPosition());
}

void PKRankUI::OnScrollValueChanged(Engine::Vector2 position) {
    // During the rank animation MyRankItem is the flying row, and pinning it here would pull it
    // off its path.
    if (isRankUpAnim_ || !ScrollRect || !MyRankItem) return;
    const PKRankItemData* mine = MyRow();
    if (!mine) return;
    RectTransform* view = ScrollRect->viewRect();
    RectTransform* content = ScrollRect->content();
    const float viewH = view ? view->rect().height : 0;
    const float contentH = content ? content->rect().height : 0;
    const float rowH = Rect(MyRankItem.get())->rect().height;
    // PlayerRank counts from 1 and the row index from 0, so rank 1 is passed as index 0.
    const RankPin pin = RankPinFor(contentH, viewH, rowH, position.y, mine->PlayerRank - 1);
    ApplyRankPin(pin, [this](bool show, bool isTop) { ShowMyRankItem(show, isTop); });
}

// Shows or hides the pinned own row at the top or bottom edge of the viewport and passes the same
// decision to the listed rows. Without an own row it stays hidden even if `show` is true.
void PKRankUI::ShowMyRankItem(bool show, bool isTop) {
    if (!MyRankItem) return;
    const PKRankItemData* mine = MyRow();
    RectTransform* view = ScrollRect ? ScrollRect->viewRect() : nullptr;
    const float viewH = view ? view->rect().height : 0;
    const float rowH = ScrollView ? ScrollView->itemSize.y : RowHeight;
    if (show && mine) {
        // Bound again at each showing, because the animation or a refresh may have left other
        // values in the view.
        MyRankItem->Init(*mine);
        MyRankItem->transform()->setLocalPosition({0, RankPinnedY(isTop, viewH, rowH), 0});
    }
    MyRankItem->gameObject()->SetActive(show && mine);
    if (ScrollView) ShowListedRanks(*ScrollView, mine, show);
}

void PKRankUI::RefreshCountDownText() {
    if (!countDownText) {
        Engine::Debug::LogError("countDownText is null!");
        return;
    }
    auto logic = Logic();
    // Without an event, or in a status that is neither result nor running, the last text stays.
    if (!logic) return;
    if (logic->isResult())
        countDownText->setText("FINISH");
    else if (logic->isGo())
        countDownText->setText(DisplayUtil::GetSecondsToSting(logic->getActivityLeftTime()));
}

void PKRankUI::InitBtnText() {
    if (!rewardBtnText) return;
    const PKRankItemData* mine = MyRow();
    rewardBtnText->setText(mine && !mine->rewardList.empty() ? "Collect" : "Next");
}

// Takes the reward, plays its presentation and leaves through AfterCollect. It acts only in the
// result phase and only while gotReward is unset, so a second tap during the awaits below ends at
// the guard.
Engine::Task<void> PKRankUI::OnCollectBtnClicked() {
    auto logic = Logic();
    if (!logic || !logic->isResult() || logic->GetActivityData().gotReward) co_return;
    // A copy: the collect may change the saved rows.
    std::optional<PKRankItemData> own;
    if (const PKRankItemData* mine = MyRow()) own = *mine;
    // Marks the reward taken before anything is awaited, so further taps find it collected.
    logic->GetRewardAndResetRank();
    logic->updateStatus();
    // Chest types 112 to 115 open the chest screen. Other rewards either fly as cash or go
    // straight to AfterCollect.
    if (own && own->boxIndex >= PKRankItem::FirstChest && own->boxIndex <= PKRankItem::LastChest) {
        // The chest screen shows what was granted; the after-collect action follows its close.
        RewardBoxData chest;
        chest.type = static_cast<ChestType>(own->boxIndex);
        for (const RankRewardEntry& r : own->rewardList) chest.rewardList.push_back({r.type, r.count});
        // Shared between the chest screen's callback and the wait below, so the flag outlives
        // whichever of the two ends first.
        auto closing = std::make_shared<bool>(false);
        PKOpenBoxUIOpenParams params(chest, [closing] { *closing = true; });
        if (Engine::Ref<Orvane::UI::BaseUI> box(UIHelp::Open(params)); box) {
            // Three ways to end the wait: the callback ran, the chest screen was destroyed, or it
            // was hidden. The last two keep this coroutine from waiting forever for a callback
            // that does not come. If no screen opens, the wait is skipped.
            auto closed = [box, closing] { return *closing || !box || !box->gameObject()->activeInHierarchy(); };
            co_await AsyncHelp::WaitUntil(closed);
        }
        co_await AfterCollect();
        co_return;
    }
    // Only the first reward decides, so cash that is listed later does not fly. The flight starts
    // from the pinned row's reward icons if they exist, else from the row, else from the screen.
    if (own && !own->rewardList.empty() && own->rewardList.front().type == RewardType::Cash) {
        Engine::Transform* from = MyRankItem ? MyRankItem->transform() : transform();
        if (MyRankItem && MyRankItem->rewardRoot) from = MyRankItem->rewardRoot->transform();
        co_await UIHelp::FlyCash(own->rewardList.front().count, true, CashBarType::NoPlusButton, from, 8);
    }
    co_await AfterCollect();
}

// Closes the screen, then either starts the next round of the event or lets other popups go on.
// `needShow` is worked out after the status update, since collecting may have moved the event on
// to a running season.
Engine::Task<void> PKRankUI::AfterCollect() {
    auto logic = Logic();
    if (logic) logic->updateStatus();
    startAutoClose_ = false;
    const bool needShow = logic && Util::IsInternetReachable() && logic->isGo() && logic->IsUnlockEntry(-1) &&
                          !logic->PopStart;
    auto popups = LogicMng::Live(&LogicMng::CheckPopupLogic);
    // Announced before the close is awaited, so the popup logic knows about the coming screen
    // while this one is still going away.
    if (needShow && popups) popups->WillPopUI(std::string(UIName::PKActivityUI));
    co_await Close();
    if (needShow) {
        // PopStart is part of the `needShow` test, so setting it keeps a later collect from
        // opening the event screen this way again.
        logic->PopStart = true;
        logic->ShowActivityUI();
    } else if (popups) {
        popups->IsCanPop = true;
    }
}

Engine::Task<void> PKRankUI::OnCloseBtnClicked() {
    if (!canClick) co_return;
    // Tells the delayed jumps that the player is leaving by hand, so they do not close the screen
    // or open another one as well.
    startAutoClose_ = false;
    co_await Close();
    if (auto logic = Logic()) logic->ShowActivityUI();
}

void PKRankUI::OnActivityChangeStatus(GActivityStatus status) {
    if (status != GActivityStatus::Result) return;
    if (!isRankUpAnim_) {
        InitView();
        return;
    }
    // The result layout waits for the running animation.
    Engine::Ref<PKRankUI> self(this);
    // The screen comes in as a parameter because a coroutine keeps its parameters in its own
    // frame. Captures would live in the lambda object, which is gone once this function returns,
    // while the wait may go on much longer.
    auto later = [](Engine::Ref<PKRankUI> ui) -> Engine::Task<void> {
        // A destroyed screen ends the wait as well; it is tested again before InitView.
        auto done = [ui] { return !ui || !ui->isRankUpAnim_; };
        co_await AsyncHelp::WaitUntil(done);
        if (ui && ui->gameObject()->activeInHierarchy()) ui->InitView();
    };
    Engine::RunOwned(*this, [&] { return later(self); }).Forget();
}

// ---- the after-duel animation and the hand-overs ----

float PKRankUI::RowH() const { return ScrollView ? ScrollView->itemSize.y : RowHeight; }

// Finds the bound view by server rank. The rows keep the new server order even in the old list, so
// the view of rank 5 marks the fifth slot whatever rank it shows at the moment. Null if that row
// has no active view, for example when it is scrolled out of reach.
PKRankItem* PKRankUI::FirstViewOfRank(int rank) const {
    if (!ScrollView) return nullptr;
    for (auto& v : ScrollView->ItemsList) {
        auto* row = dynamic_cast<PKRankItem*>(v.get());
        if (row && row->gameObject()->activeSelf() && HasServerRow(row->Data) && row->Data.RankInfo.rank == rank)
            return row;
    }
    return nullptr;
}

PKRankItem* PKRankUI::SelfView() const {
    if (!ScrollView) return nullptr;
    for (auto& v : ScrollView->ItemsList) {
        auto* row = dynamic_cast<PKRankItem*>(v.get());
        if (row && row->gameObject()->activeSelf() && HasServerRow(row->Data) && row->Data.isSelf) return row;
    }
    return nullptr;
}

namespace {

// Returns a pointer into `rows`, valid only as long as that vector is neither changed nor
// destroyed.
const PKRankItemData* OwnRowOf(const std::vector<PKRankItemData>& rows) {
    for (const PKRankItemData& row : rows)
        if (row.isSelf) return &row;
    return nullptr;
}

const PKRankItemData* RowOfRank(const std::vector<PKRankItemData>& rows, int rank) {
    const int i = PKRankIndexByRank(rows, rank);
    return i < 0 ? nullptr : &rows[static_cast<size_t>(i)];
}

} // namespace

// Turns MyRankItem into the flying row: old score and rank, laid exactly over the slot of `rank`.
// LocatePosByRank has to run first, because without a bound view for that slot nothing is placed.
void PKRankUI::ShowMyRankItemByRank(const std::vector<PKRankItemData>& old, int rank) {
    const PKRankItemData* own = OwnRowOf(old);
    PKRankItem* view = FirstViewOfRank(rank);
    if (!MyRankItem || !own || !view) return;
    MyRankItem->Init(*own);
    Engine::Ref<PKRankUI> self(this);
    MyRankItem->onChestClicked = [self](Engine::RectTransform* chest, const std::vector<RewardData>& rewards) {
        if (self) self->OnPkRankItemChestClicked(chest, rewards);
    };
    MyRankItem->gameObject()->SetActive(true);
    // World positions are used since the pinned row and the listed rows have different parents, so
    // their local positions are not comparable.
    MyRankItem->transform()->setPosition(view->transform()->position());
    MyRankItem->InitRankImg(rank);
}

// Moves the rows between the two ranks back to their old slots. Each call also makes the contents
// visible again, the own row's included, so callers follow it with HideSelfItem(false).
void PKRankUI::SetOtherItemAnimStartPos(const std::vector<PKRankItemData>&, int lastRank, int newRank) {
    if (!ScrollView) return;
    const float rowH = RowH();
    // Every pooled view, so that a view the list re-bound while scrolling loses an earlier offset.
    for (auto& v : ScrollView->ItemsList) {
        auto* row = dynamic_cast<PKRankItem*>(v.get());
        if (!row || !row->childRoot || !HasServerRow(row->Data)) continue;
        const float y = PKRankSlideStartY(row->Data.RankInfo.rank, lastRank, newRank, rowH);
        // Only the content is moved. The row object itself is placed by the list, and an offset on
        // it would be mixed up with the list's own layout.
        row->childRoot->transform()->setLocalPosition({0, y, 0});
        row->childRoot->SetActive(true);
    }
}

// `active` is the visibility to set: false hides the listed own row while its double flies, true
// shows it again. It is also bound to the new data, so it is correct when it reappears.
void PKRankUI::HideSelfItem(bool active) {
    PKRankItem* view = SelfView();
    const PKRankItemData* own = OwnRowOf(RankList);
    if (!view) return;
    if (own) view->Init(*own);
    if (view->childRoot) view->childRoot->SetActive(active);
}

Engine::Task<void> PKRankUI::PlayLightAnim(const std::vector<PKRankItemData>&, int streakLevel) {
    auto logic = Logic();
    if (!logic) co_return;
    const PKActivityData& saved = logic->GetActivityData();
    // With an unchanged score there are no lights to gain or lose.
    if (saved.LastScore == saved.Score) co_return;
    // Copied out before the first await, so the animation keeps its numbers even if the saved
    // scores change while it runs.
    const int oldScore = saved.LastScore, newScore = saved.Score;
    Engine::Ref<PKRankUI> self(this);
    co_await AsyncHelp::Delay(0.1f);
    if (!self || !MyRankItem) co_return;
    Engine::Ref<PKRankItem> row = MyRankItem;
    if (oldScore < newScore) {
        // The lights start at the streak bar's item for the level. The clamp keeps the level
        // inside the bar, so a streak of 0 uses level 1.
        Engine::Transform* from =
            streakLevBar ? streakLevBar->GetLightItem(std::clamp(streakLevel, 1, PKStreakLevBar::MaxLevel)) : nullptr;
        // One light per point gained, at most 20: a gain of 3 sends 3 lights, a gain of 35 sends
        // 20.
        co_await row->CollectLights(from, std::clamp(newScore - oldScore, 1, 20), oldScore);
    } else {
        // The difference is negative here, as LoseLights expects: a fall from 30 to 25 passes -5
        // and 30.
        co_await row->LoseLights(newScore - oldScore, oldScore);
    }
    if (!self) co_return;
    co_await AsyncHelp::Delay(0.1f);
}

// Enlarges the flying row before it moves. DoMyRankFloatDown returns it to scale 1, and
// AbandonAnim does so when the run is broken off in between.
Engine::Task<void> PKRankUI::DoMyRankFloatUp() {
    if (!MyRankItem) co_return;
    auto lift = Tweening::DOScale(MyRankItem->transform(), itemFloatUpScale, itemFloatUpDuration)->SetEase(itemFloatUpEase);
    co_await lift->AsyncWaitForCompletion();
}

Engine::Task<void> PKRankUI::DoMyRankFloatDown() {
    if (!MyRankItem) co_return;
    auto settle = Tweening::DOScale(MyRankItem->transform(), Engine::Vector3{1, 1, 1}, itemFloatDownDuration)
                      ->SetEase(itemFloatDownEase);
    co_await settle->AsyncWaitForCompletion();
}

// Scrolls the list until the new rank's slot is in view, while the flying row stays where it is
// because it is not part of the content. It must finish before the flight, which needs a bound
// view at the target slot.
Engine::Task<void> PKRankUI::DoContentMoveTween(const std::vector<PKRankItemData>& old, int lastRank, int newRank) {
    if (!ScrollView || !ScrollRect || !ScrollRect->content()) co_return;
    const int index = PKRankIndexByRank(RankList, newRank);
    RectTransform* view = ScrollRect->viewRect();
    const float viewH = view ? view->rect().height : 0;
    const float rowH = RowH();
    const float offset = ScrollView->checkOffsetY(ScrollView->GetIndexOffset(std::max(0, index), -(viewH - rowH) / 2));
    Engine::Ref<PKRankUI> self(this);
    Engine::Ref<RectTransform> content(ScrollRect->content());
    auto getter = [content] { return content ? content->anchoredPosition().y : 0.0f; };
    // Goes through the list view instead of moving the content directly, so that the views are
    // re-bound as rows come into sight.
    auto setter = [self](float y) {
        if (self && self->ScrollView) self->ScrollView->SetContentOffsetY(y);
    };
    // The recycling list re-binds its views while it scrolls: the start places are laid again.
    auto scroll = Tweening::Tweens::To(getter, setter, offset, 0.3f)->SetTarget(content.get())->OnUpdate(
        [self, old, lastRank, newRank] {
            if (!self) return;
            self->SetOtherItemAnimStartPos(old, lastRank, newRank);
            self->HideSelfItem(false);
        });
    co_await scroll->AsyncWaitForCompletion();
}

// Plays the change itself. The own row flies to its new slot, the displaced rows slide from their
// offsets to 0, and the rank numbers roll, all inserted at time 0 so that they start together.
Engine::Task<void> PKRankUI::DoMyRankMoveToTargetRankAndOtherMoveAway(const std::vector<PKRankItemData>&, int lastRank,
                                                                     int newRank) {
    if (!MyRankItem || !ScrollView) co_return;
    PKRankItem* target = FirstViewOfRank(newRank);
    auto seq = Tweening::Tweens::Sequence();
    // The view's world position is read once, so the list must already have stopped scrolling.
    // Without a bound target view the row stays put and only its number rolls.
    if (target) seq->Insert(0, Tweening::DOMove(MyRankItem->transform(), target->transform()->position(), 0.5f));
    Engine::Ref<PKRankItem> mine = MyRankItem;
    auto roll = [](Engine::Ref<PKRankItem> row) {
        return [row](float v) {
            if (!row) return;
            // The fraction is cut off, so a roll from 5 to 3 shows 4 as soon as the value falls
            // below 5, while a roll from 3 to 4 shows 3 until the end. The medal follows the same
            // whole number.
            const int rank = static_cast<int>(v);
            if (row->rankText) row->rankText->setText(std::to_string(rank));
            row->InitRankImg(rank);
        };
    };
    const float from = static_cast<float>(lastRank);
    seq->Insert(0, Tweening::Tweens::To([from] { return from; }, roll(mine), static_cast<float>(newRank),
                                        itemFloatingDuration)
                       ->SetEase(Tweening::Ease::InOutCubic));
    Engine::Ref<PKRankUI> self(this);
    for (auto& v : ScrollView->ItemsList) {
        Engine::Ref<PKRankItem> row(dynamic_cast<PKRankItem*>(v.get()));
        if (!row || !HasServerRow(row->Data)) continue;
        if (row->childRoot) seq->Insert(0, Tweening::DOLocalMove(row->childRoot->transform(), {0, 0, 0}, 0.5f));
        // The roll starts at the old rank put in by MakeOldRankList and ends at the server's rank.
        // For rows that did not move both are equal.
        const float shown = static_cast<float>(row->Data.PlayerRank);
        const int server = row->Data.RankInfo.rank;
        // The roll changes only the number and the medal. Binding the new row at the end also
        // brings in its new rewards and chest. The row is looked up by rank at that moment, so no
        // pointer into RankList is held during the animation.
        auto rolled = [self, row, server] {
            if (!self || !row) return;
            if (const PKRankItemData* now = RowOfRank(self->RankList, server)) row->Init(*now);
        };
        seq->Insert(0, Tweening::Tweens::To([shown] { return shown; }, roll(row), static_cast<float>(server),
                                            itemFloatingDuration)
                           ->SetEase(Tweening::Ease::InOutCubic)
                           ->OnComplete(rolled));
    }
    co_await seq->AsyncWaitForCompletion();
}

// Puts the shared state back when the screen is closed or reopened in mid-animation. A flag left
// set would make InitView return early on the next opening, and the cover would go on lying over
// the list.
void PKRankUI::AbandonAnim() {
    isRankUpAnim_ = false;
    if (mask) mask->Show(false);
    if (MyRankItem) {
        MyRankItem->transform()->setLocalScale({1, 1, 1});
        MyRankItem->gameObject()->SetActive(false);
    }
    // Shown in part: not shown again.
    if (auto logic = Logic()) logic->UpdateLastRank();
}

// Decides what follows a load: only the final rows, the streak animation, or the full replay, and
// then which screen comes next. After an await it first tests `self`, as the screen may be
// destroyed, and then IsCurrent, as it may be closed or reopened.
Engine::Task<void> PKRankUI::CheckAnim(bool isReward) {
    const uint64_t opening = opening_;
    auto logic = Logic();
    if (!logic) co_return;
    Engine::Ref<PKRankUI> self(this);
    PKActivityData& saved = logic->GetActivityData();
    if (isReward || saved.LastScore == saved.Score) {
        RefreshListView(true);
        LocatePosByRank(saved.Rank);
        if (mask) mask->Show(false);
        // Called once the final rows are bound, because MakeOldRankList reads the saved last
        // values.
        logic->UpdateLastRank();
        // Without opening parameters, or in the result phase, the screen stays until the player
        // leaves it.
        if (!data_ || isReward) co_return;
        startAutoClose_ = true;
        // A lost streak leads to the retry box. A higher or equal one leads back to the event
        // screen.
        if (data_->newStreak < data_->oldStreak) {
            Engine::RunOwned(*this, [this] { return WaitJumpToRetry(); }).Forget();
            co_return;
        }
        if (data_->oldStreak < data_->newStreak && streakLevBar) {
            const int from = data_->oldStreak;
            // Marked as shown before the animation runs and stored back in the event, so a
            // reopening during it does not play the same rise again. `from` keeps the old level
            // for the bar.
            data_->oldStreak = data_->newStreak;
            logic->rankOpenParams = data_;
            Engine::Ref<PKStreakLevBar> bar = streakLevBar;
            co_await bar->DoAnim(from, data_->newStreak);
            if (!self || !IsCurrent(opening)) co_return;
        }
        Engine::RunOwned(*this, [this] { return AutoJumpToActivity(); }).Forget();
        co_return;
    }

    int lastRank = 0, newRank = 0;
    auto rankReward = [logic](int rank) { return logic->GetRankReward(rank); };
    const std::vector<PKRankItemData> old = MakeOldRankList(RankList, saved, rankReward, lastRank, newRank);
    // Without the own row or the rows of both ranks there is nothing to fly: the new rows are bound.
    const bool animate = MyRankItem && ScrollView && PKRankCanAnimate(RankList, lastRank, newRank);
    if (animate) {
        // The order matters: bind the old rows, scroll to the old slot, lay the double over it,
        // shift the neighbours, then hide the listed own row. Scroll events may still pin
        // MyRankItem up to that point, so it is placed after the scrolling.
        RefreshListView(old, false);
        LocatePosByRank(old, lastRank);
        ShowMyRankItemByRank(old, lastRank);
        if (newRank != lastRank) SetOtherItemAnimStartPos(old, lastRank, newRank);
        HideSelfItem(false);
        // From here on the scroll handler leaves MyRankItem alone, which the scrolling and the
        // flight below rely on.
        isRankUpAnim_ = true;
        if (mask) mask->Show(true);
        // The lights wait for the screen's opening animation. A screen that is destroyed or no
        // longer current ends the wait too, so the checks below can clean up.
        auto opened = [self, opening] { return !self || !self->IsCurrent(opening) || !self->isWaitingOpen_; };
        co_await AsyncHelp::WaitUntil(opened);
        if (!self) co_return;
        if (!IsCurrent(opening)) co_return AbandonAnim();
        co_await PlayLightAnim(old, data_ ? data_->oldStreak : saved.WinningStreakLevel);
        if (!self) co_return;
        if (!IsCurrent(opening)) co_return AbandonAnim();
        if (lastRank != newRank) {
            // Laid once more, since the list may have re-bound its views during the lights.
            SetOtherItemAnimStartPos(old, lastRank, newRank);
            HideSelfItem(false);
            co_await DoMyRankFloatUp();
            if (!self) co_return;
            if (!IsCurrent(opening)) co_return AbandonAnim();
            co_await DoContentMoveTween(old, lastRank, newRank);
            if (!self) co_return;
            if (!IsCurrent(opening)) co_return AbandonAnim();
            co_await DoMyRankMoveToTargetRankAndOtherMoveAway(old, lastRank, newRank);
            if (!self) co_return;
            if (!IsCurrent(opening)) co_return AbandonAnim();
            co_await DoMyRankFloatDown();
            if (!self) co_return;
            if (!IsCurrent(opening)) co_return AbandonAnim();
        }
        // The listed row reappears with its new data before the double is hidden, so the own row
        // does not vanish for a moment.
        HideSelfItem(true);
        MyRankItem->gameObject()->SetActive(false);
    } else {
        // Only the flight is skipped. The streak animation, the final rows and the next screen
        // follow as usual.
        Engine::Debug::LogWarning("PKRankUI: the rows lack the own row or a rank of the change; no rank animation");
    }
    // Fetched anew, because the live event may have been replaced or removed during the
    // animations.
    logic = Logic();
    if (!logic) co_return;
    logic->UpdateLastRank();
    if (data_ && data_->oldStreak < data_->newStreak) {
        const int from = data_->oldStreak;
        data_->oldStreak = data_->newStreak;
        logic->rankOpenParams = data_;
        if (Engine::Ref<PKStreakLevBar> bar = streakLevBar; bar) {
            co_await bar->DoAnim(from, data_->newStreak);
            if (!self) co_return;
            if (!IsCurrent(opening)) co_return AbandonAnim();
        }
    }
    // Cleared first, so that locating the new rank pins the own row again.
    isRankUpAnim_ = false;
    // Replaces the old list with the final one, which also removes the shifted ranks and old
    // rewards still bound to views.
    RefreshListView(true);
    LocatePosByRank(RankList, newRank);
    if (mask) mask->Show(false);
    startAutoClose_ = true;
    // Missing parameters lead to the automatic jump here, unlike the path without a score change,
    // where the screen stays open.
    if (data_ && data_->newStreak < data_->oldStreak)
        Engine::RunOwned(*this, [this] { return WaitJumpToRetry(); }).Forget();
    else
        Engine::RunOwned(*this, [this] { return AutoJumpToActivity(); }).Forget();
}

// Waits, shows an interstitial, waits again and then goes to the event screen. The screen is
// tested after each of these waits, since the player can close it at any of them.
Engine::Task<void> PKRankUI::AutoJumpToActivity() {
    const uint64_t opening = opening_;
    Engine::Ref<PKRankUI> self(this);
    co_await AsyncHelp::Delay(0.5f);
    if (!self || !IsCurrent(opening)) co_return;
    if (auto logic = Logic()) {
        std::string failure;
        try {
            co_await logic->ShowInterstitial();
        } catch (const Engine::TaskCanceled&) {
            // Cancellation has to end this coroutine. The handler below would otherwise log it as
            // a failed interstitial and go on.
            throw;
        } catch (const std::exception& e) {
            failure = e.what();
        }
        // A failed interstitial is only logged; the player is still taken on.
        if (!failure.empty()) Engine::Debug::LogError("PKRankUI: the interstitial failed: " + failure);
    }
    if (!self || !IsCurrent(opening)) co_return;
    co_await AsyncHelp::Delay(1.0f);
    if (!self || !IsCurrent(opening)) co_return;
    auto logic = Logic();
    // Tested last, just before the close: a season that ended meanwhile needs this screen for its
    // reward, and a cleared startAutoClose_ means that the player has already chosen a way out.
    if (!logic || logic->isResult() || !startAutoClose_) co_return;
    co_await Close();
    logic->ShowActivityUI();
}

// Leaves a short pause to see the lost streak, then swaps this screen for the retry box. The box
// is opened after the close has finished, so the two do not overlap.
Engine::Task<void> PKRankUI::WaitJumpToRetry() {
    const uint64_t opening = opening_;
    Engine::Ref<PKRankUI> self(this);
    co_await AsyncHelp::Delay(0.5f);
    if (!self || !IsCurrent(opening) || !startAutoClose_) co_return;
    // The box reopens this screen with these parameters.
    if (auto logic = Logic()) logic->rankOpenParams = data_;
    co_await Close();
    PKTryAgainMsgBoxUIOpenEventParams params(data_);
    UIHelp::Open(params);
}

// Lets the player edit the avatar from the own row; taps on other rows do nothing. The change is
// applied from a callback, by which time the screen or the row may be gone, so each is tested
// separately.
void PKRankUI::ChangeAvatar(RankItem* row) {
    if (!row || !row->Data.isSelf) return;
    Engine::Ref<RankItem> view(row);
    Engine::Ref<PKRankUI> self(this);
    OpenAvatarUI([self, view] {
        const AvatarData& profile = *DataMng::Instance().AvatarData;
        // An empty profile name is shown as "YOU".
        const std::string name = profile.getName().empty() ? "YOU" : profile.getName();
        auto apply = [&](RankItemData& data) {
            data.AvatarImageIndex = profile.getAvatarIndex();
            data.PlayerName = name;
        };
        // The saved row and the screen's copy, so that a later refresh keeps the change.
        if (self) {
            if (auto logic = self->Logic())
                if (PKRankItemData* saved = logic->GetMyRankItemData()) apply(*saved);
            for (PKRankItemData& r : self->RankList)
                if (r.isSelf) apply(r);
        }
        if (!view) return;
        // The tapped view holds its own copy of the row, so it is updated as well and redrawn
        // without binding the whole list again.
        apply(view->Data);
        view->RefreshName(name);
        if (auto* pk = dynamic_cast<PKRankItem*>(view.get())) pk->InitAvatar(view->Data);
    });
}

// Without the avatar logic no editor opens and `action` runs at once, so the caller's update still
// takes place with the current profile.
void PKRankUI::OpenAvatarUI(std::function<void()> action) {
    if (LogicMng::HasInstance() && LogicMng::Instance().AvatarLogic)
        LogicMng::Instance().AvatarLogic->openAvatarUI(std::move(action), false);
    else if (action)
        action();
}

void PKRankUI::OnPkRankItemChestClicked(Engine::RectTransform* chest, const std::vector<RewardData>& rewards) {
    if (!rewardBoxTip || !chest) return;
    const Engine::Vector3 at = chest->position();
    // The chest's world position is used for both position arguments, and the empty text leaves
    // the tip to its reward icons.
    rewardBoxTip->showPopTipAtPos(at, at, "", &rewards);
}

// Registers a builder that creates the screen's whole object tree and fills in the references used
// above. Nodes that depend on the state start hidden where a first frame would show them wrongly;
// ShowRankView sets the rest.
void PKRankUI::RegisterTemplate() {
    Engine::Templates::Register("UI/" + std::string(UIName::PKRankUI), [] {
        ScreenTemplate t(UIName::PKRankUI);
        auto* ui = t.root->AddComponent<PKRankUI>();
        ui->hasBlock = true;
        ui->isDarkBlock = true;
        GameObject* panel = t.Panel("Panel", 1080, 1920);
        ScreenTemplate::SetSprite(panel->GetComponent<Engine::Image>(), "ui/panel_dark");
        ScreenTemplate::AddText(panel, "Title", "Versus Leaderboard", {0, 830}, {900, 100});
        ui->activeNode = ScreenTemplate::AddObject(panel, "ActiveNode", {0, 720}, {900, 80});
        ui->timeNode = ScreenTemplate::AddObject(panel, "TimeNode", {0, 720}, {520, 100});
        ScreenTemplate::SetSprite(ScreenTemplate::AddImage(ui->timeNode.get(), "Clock", {-200, 0}, {90, 90}),
                                  "ui/rank_clock");
        ui->countDownText = ScreenTemplate::AddText(panel, "CountDownText", "", {0, 720}, {420, 100});
        ui->rewardNode = ScreenTemplate::AddText(panel, "RewardNode", "Your reward", {0, 600}, {900, 100})->gameObject();
        ui->noRewardNode = ScreenTemplate::AddText(panel, "NoRewardNode", "No reward", {0, 600}, {900, 100})->gameObject();

        GameObject* list = ScreenTemplate::AddObject(panel, "ScrollPanel", {0, 0}, {0, 0});
        // Stretched between the panel's bottom and top and centred sideways. The offsets below
        // make it 1040 wide, from 120 above the bottom to 420 below the top: 1380 high in a panel
        // of 1920. The lower offset is the one that the result layout raises.
        Rect(list)->SetLayout({0.5f, 0}, {0.5f, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        Rect(list)->setOffsetMin({-520, 120});
        Rect(list)->setOffsetMax({520, -420});
        list->AddComponent<Engine::CanvasRenderer>();
        list->AddComponent<Engine::Image>()->setColor({0, 0, 0, 0.15f});
        auto* scroll = ScreenTemplate::AddVerticalScroll(list);
        Engine::GameObject* content = scroll->content()->gameObject();
        PKRankItem* row = PKRankItem::Build(content, "PKRankItem", RowWidth, RowHeight);
        Rect(row)->SetLayout({0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {RowWidth, RowHeight}, {0, 0});
        auto* view = list->AddComponent<Orvane::UI::UIScrollView>();
        view->ScrollRect = scroll;
        // The row built inside the content serves as the list's pattern, so its size and anchors
        // apply to the listed rows.
        view->Item = row;
        view->ExtraItemCount = 2;
        ui->scrollPanel = list;
        ui->ScrollRect = scroll;
        ui->ScrollView = view;
        // The pinned row's parent is centred on the viewport.
        ui->MyRankItem = PKRankItem::Build(list, "MyRankItem", RowWidth, RowHeight);
        ui->MyRankItem->gameObject()->SetActive(false);
        // The cover keeps taps off the list while the rank animation plays.
        GameObject* cover = ScreenTemplate::AddObject(list, "Mask", {0, 0}, {0, 0});
        Rect(cover)->Stretch();
        cover->AddComponent<Engine::CanvasRenderer>();
        // Alpha 0 makes the cover invisible, so the list remains visible through it.
        cover->AddComponent<Engine::Image>()->setColor({0, 0, 0, 0});
        ui->mask = cover->AddComponent<PKRankScrollMask>();
        ui->mask->viewPort = scroll->viewport();
        ui->mask->selfRect = Rect(cover);
        // Hidden only after its references are set. Show(true) later enables it, and its OnEnable
        // then finds both rectangles and copies the viewport's anchors.
        cover->SetActive(false);
        ui->streakLevBar = PKStreakLevBar::Build(panel, "StreakLevBar", 700, 90);
        ui->streakLevBar->transform()->setLocalPosition({0, 600, 0});
        GameObject* tip = ScreenTemplate::AddObject(panel, "RewardBoxTip", {0, 0}, {520, 200});
        auto* popTip = tip->AddComponent<PopTip>();
        GameObject* tipContent = ScreenTemplate::AddImage(tip, "Content", {0, 0}, {520, 200})->gameObject();
        ScreenTemplate::SetSprite(tipContent->GetComponent<Engine::Image>(), "ui/panel_dark");
        popTip->content = Rect(tipContent);
        popTip->text = ScreenTemplate::AddText(tipContent, "Text", "", {0, 0}, {480, 60});
        // The chest's contents, one row of icons (a second row for long lists).
        popTip->columnLimit = 4;
        // Builds the two icon rows in one loop by writing through pointers to the tip's root
        // fields. Their centres, 45 and -50, are 95 apart, exactly one row height, so the rows
        // touch without overlapping.
        for (auto [root, y] : {std::pair{&popTip->rewardRoot, 45.0f}, std::pair{&popTip->rewardRoot2, -50.0f}}) {
            GameObject* row = ScreenTemplate::AddObject(tipContent, "Row", {0, y}, {500, 95});
            auto* layout = row->AddComponent<Engine::HorizontalLayoutGroup>();
            layout->setChildAlignment(Engine::TextAnchor::MiddleCenter);
            *root = row->transform();
        }
        RewardTypeNodeItem* tipIcon = RewardTypeNodeItem::BuildTipCell(tip);
        // The cell is only a pattern for the reward icons, so it is hidden itself.
        tipIcon->gameObject()->SetActive(false);
        popTip->rewardItem = tipIcon->transform();
        ui->rewardBoxTip = popTip;

        ui->btnNode = ScreenTemplate::AddObject(panel, "BtnNode", {0, -800}, {480, 150});
        ui->rewardBtn = ScreenTemplate::AddButton(ui->btnNode.get(), "RewardBtn", {0, 0}, {480, 150});
        ScreenTemplate::SetSprite(ui->rewardBtn->gameObject()->GetComponent<Engine::Image>(), "ui/button_green");
        ui->rewardBtnText = ScreenTemplate::AddText(ui->rewardBtn->gameObject(), "Label", "Next", {0, 0}, {480, 150});
        ui->btnNode->SetActive(false);

        ui->closeBtn = ScreenTemplate::AddButton(panel, "CloseBtn", {450, 830}, {100, 100}, "ui/button_close");
        ui->errorNode =
            ScreenTemplate::AddText(panel, "ErrorNode", "The leaderboard could not be loaded", {0, 0}, {900, 200})
                ->gameObject();
        ui->errorNode->SetActive(false);
        // Stretched over the whole panel and added after the other nodes, with a half-clear dark
        // picture that dims them while the rows load.
        GameObject* waiting = ScreenTemplate::AddObject(panel, "WaitingNode", {0, 0}, {0, 0});
        Rect(waiting)->Stretch();
        waiting->AddComponent<Engine::CanvasRenderer>();
        waiting->AddComponent<Engine::Image>()->setColor({0, 0, 0, 0.4f});
        ScreenTemplate::AddText(waiting, "Text", "Loading...", {0, 0}, {600, 120});
        ui->waitingNode = waiting;
        waiting->SetActive(false);
        return t.root;
    });
}
