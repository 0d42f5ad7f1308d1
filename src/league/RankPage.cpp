// RankPage: the league page's views, loading, header, pinned own row and climb animation.
#include "league/RankPage.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <stdexcept>

#include "core/event/YarvEventManager.h"
#include "core/net/GameNetwork.h"
#include "core/tween/Tweens.h"
#include "core/util/DisplayUtil.h"
#include "core/util/Util.h"
#include "data/records/DataMng.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "home/RewardBoxLogic.h"
#include "league/RankItem.h"
#include "league/RankLogic.h"
#include "league/RankPin.h"
#include "shell/LogicMng.h"
#include "shell/YarvEventName.h"
#include "ui/FlyCashOpenEventParams.h"
#include "ui/ScreenTemplate.h"
#include "ui/UIHelp.h"
#include "ui/UIScrollView.h"

using Engine::GameObject;
using Engine::RectTransform;
using Orvane::EventManager::YarvEventHandle;
using Orvane::EventManager::YarvEventManager;

namespace {

// The cast is unchecked, so callers must pass objects whose transform is a RectTransform, as the
// UI nodes made in Build are.
RectTransform* Rect(GameObject* go) { return static_cast<RectTransform*>(go->transform()); }
RectTransform* Rect(const Engine::Component* c) { return static_cast<RectTransform*>(c->transform()); }

// A null node is skipped, so callers can switch nodes without testing whether the page has them.
void Show(const Engine::Ref<GameObject>& node, bool on) {
    if (node) node->SetActive(on);
}

// Rounds to the nearest whole second instead of cutting off: 59.6 is shown as 60 seconds, 59.4 as
// 59.
std::string CountdownOf(float seconds) { return DisplayUtil::GetSecondsToSting(static_cast<int>(std::lrint(seconds))); }

void SetLocalY(const Engine::Component* c, float y) {
    Engine::Vector3 p = c->transform()->localPosition();
    p.y = y;
    c->transform()->setLocalPosition(p);
}

} // namespace

// Callers keep the returned pointer for the length of their work, which holds the logic alive
// meanwhile. It can be null, so each caller tests it or maps it to a default.
std::shared_ptr<RankLogic> RankPage::Logic() const { return LogicMng::Live(&LogicMng::RankLogic); }

// Written to be repeatable: the scroll listener and the three event handlers are removed before
// they are added, so a second enable without a disable between does not make them run twice.
void RankPage::OnEnable() {
    if (ScrollRect) {
        if (scrollListener_ != 0) ScrollRect->onValueChanged.RemoveListener(scrollListener_);
        Engine::Ref<RankPage> self(this);
        // The returned id is what OnDisable and the next OnEnable need to remove this listener; 0
        // means none is registered. The callback tests `self` because it may be called once the
        // page is gone.
        scrollListener_ = ScrollRect->onValueChanged.AddListener(
            [self](Engine::Vector2 v) {
                if (self) self->OnScroll(v);
            },
            this);
    }
    Engine::Ref<RankPage> self(this);
    UIHelp::SetOnClick(RewardBtn.get(), [self] {
        if (self) self->onRewardBtnClick();
    });
    auto& bus = YarvEventManager::Instance();
    // A registration is identified by the page and the method together, so a handle built anew
    // here matches the one registered earlier.
    bus.UnRegisterEventMessage(YarvEventName::StatusTimerUpdate, YarvEventHandle(this, &RankPage::OnTimerUpdate));
    bus.UnRegisterEventMessage(YarvEventName::StatusTimerFinished, YarvEventHandle(this, &RankPage::OnTimerFinished));
    bus.UnRegisterEventMessage(YarvEventName::StatusChange, YarvEventHandle(this, &RankPage::OnStatusChange));
    bus.RegisterEventMessage(YarvEventName::StatusTimerUpdate, YarvEventHandle(this, &RankPage::OnTimerUpdate));
    bus.RegisterEventMessage(YarvEventName::StatusTimerFinished, YarvEventHandle(this, &RankPage::OnTimerFinished));
    bus.RegisterEventMessage(YarvEventName::StatusChange, YarvEventHandle(this, &RankPage::OnStatusChange));
}

void RankPage::OnDisable() {
    if (ScrollRect && scrollListener_ != 0) ScrollRect->onValueChanged.RemoveListener(scrollListener_);
    scrollListener_ = 0;
    auto& bus = YarvEventManager::Instance();
    bus.UnRegisterEventMessage(YarvEventName::StatusTimerUpdate, YarvEventHandle(this, &RankPage::OnTimerUpdate));
    bus.UnRegisterEventMessage(YarvEventName::StatusTimerFinished, YarvEventHandle(this, &RankPage::OnTimerFinished));
    bus.UnRegisterEventMessage(YarvEventName::StatusChange, YarvEventHandle(this, &RankPage::OnStatusChange));
}

// Chooses between the locked, loading and offline views. The lock is tested first, so a player
// below the opening level sees the level message even when offline. A missing logic counts as
// locked.
void RankPage::initView() {
    auto logic = Logic();
    if (!logic || !logic->CheckUnlockRank()) {
        Show(lockNode, true);
        if (lockText) lockText->setText("Unlock at level " + std::to_string(RankLogic::OpenLevel));
        Show(noneNode, false);
        Show(rankNode, false);
        Show(errorNode, false);
        return;
    }
    if (Util::IsInternetReachable()) {
        Show(lockNode, false);
        Show(noneNode, false);
        // A load during a climb would replace the rows the tweens are moving, and an unfocused
        // page has nobody to show the climb to; in both cases the page keeps its present content.
        // The load is not awaited, so showRankView handles its own failures.
        if (!isRankUpAnim && isFocus) Engine::RunOwned(*this, [&] { return showRankView(); }).Forget();
        return;
    }
    showNoneView();
}

void RankPage::showNoneView() {
    Show(noneNode, true);
    Show(lockNode, false);
    Show(rankNode, false);
    Show(errorNode, false);
    // The callback runs at most once. It is taken out of the field before the call, so an action
    // that sets a new showNoneAction does not have it erased afterwards. The explicit null is
    // needed because a moved-from std::function has an unspecified state.
    std::function<void()> action = std::move(showNoneAction);
    showNoneAction = nullptr;
    if (action) action();
}

// Shares the one-shot callback with showNoneView: whichever of the two views appears first uses it
// up.
void RankPage::showErrorView() {
    Show(errorNode, true);
    Show(lockNode, false);
    Show(rankNode, false);
    Show(noneNode, false);
    std::function<void()> action = std::move(showNoneAction);
    showNoneAction = nullptr;
    if (action) action();
}

void RankPage::openWaiting() { Show(waitingNode, true); }
void RankPage::closeWaiting() { Show(waitingNode, false); }

// One full load. With status None it just fetches the season windows. Otherwise it joins the group
// if needed, uploads the score, fetches the rows, lays out the list, copies the rows and places or
// animates the own row. A std::exception from any of these steps ends in the error view.
Engine::Task<void> RankPage::showRankView() {
    openWaiting();
    Show(rankNode, false);
    if (MyRankItem) MyRankItem->gameObject()->SetActive(false);
    if (RewardBtn) RewardBtn->gameObject()->SetActive(false);
    Show(errorNode, false);
    // The failure is noted and handled after the try block, so the callback run by showErrorView
    // executes outside the exception handler and after the local logic pointer is released.
    bool failed = false;
    try {
        auto logic = Logic();
        // Thrown so that a missing logic takes the same path as a failed request.
        if (!logic) throw std::runtime_error("no league");
        RankData& data = logic->GetCurrentRankData();
        if (logic->CurrentStatus == RankActivityStatus::None) {
            // A status change during the fetch reloads the page through "StatusChange".
            co_await logic->C2SGetRankInfo();
            closeWaiting();
            co_return;
        }
        // The header needs no server reply, so it is filled before the requests; the list stays
        // hidden until RefreshListView turns it on.
        refreshtCountdownText();
        Show(rankNode, true);
        if (ScrollRect) ScrollRect->gameObject()->SetActive(false);
        // Joins the season's group; the reply is not used.
        if (data.Rank == 0)
            co_await GameNetwork::Instance().UpdateScore(DataMng::Instance().PlayerData->Id(), data.GroupType,
                                                         data.Times, 0);
        // Read once, after the join was awaited, so that the requests and the layout below follow
        // one mode even if the season ends during a later await.
        const bool resultMode = logic->CurrentStatus == RankActivityStatus::Result;
        if (clockAnim) clockAnim->setEnabled(!resultMode);
        // After the first fetch of a run, a finished season whose rows are already held (IsResult)
        // needs no request and is shown from the record. The first load of a run goes to the else
        // branch and fetches in either mode.
        if (logic->isRankInited) {
            if (resultMode) {
                if (!data.IsResult) co_await logic->C2SGetRank();
            } else {
                // The score goes up before the rows are fetched, so the reply can already rank the
                // player by it. notUpdateScore skips the upload but not the fetch.
                if (!notUpdateScore) co_await logic->C2SActivityUpdateScore();
                co_await logic->C2SGetRank();
            }
        } else {
            try {
                if (!notUpdateScore) co_await logic->C2SActivityUpdateScore();
                co_await logic->C2SGetRank();
            } catch (...) {
                // The next load uploads and fetches again.
                logic->isRankInited = false;
                // The reset matters most in Result: with the flag still set and IsResult true, the
                // next load would skip the fetch. The rethrow hands the failure to the outer
                // handler, which shows the error view.
                throw;
            }
        }
        closeWaiting();
        // The edges are set before RefreshListView and CheckRankUpAnim, because the latter
        // computes scroll offsets from the viewport height that results from them.
        if (ScrollRect) {
            RectTransform* r = Rect(ScrollRect.get());
            if (resultMode) {
                const float button = RewardBtn ? Rect(RewardBtn.get())->rect().height : 0;
                // Keeps the list 10 above the reward button. With the 150 high button from Build
                // the lower edge is 150 + 185 + 10 = 345, while the button reaches from 185 to
                // 335.
                r->setOffsetMin({-520, button + 185 + 10});
                r->setOffsetMax({520, -640});
                const RankItemData* mine = logic->GetMyRankItemData();
                if (RewardBtn) RewardBtn->gameObject()->SetActive(true);
                // The button stays usable without a reward, since the same click also moves the
                // league on to the next season. A missing own row and an empty reward list both
                // read "Next".
                if (RewardText) RewardText->setText(mine && !mine->rewardList.empty() ? "Claim" : "Next");
            } else {
                r->setOffsetMin({-520, offsetY + 185});
                r->setOffsetMax({520, -640});
            }
        }
        // A copy, so pointers returned by MyRow stay valid until the next load assigns the list
        // again, whatever happens to the record's rows.
        RankList = data.RankList;
        RefreshListView();
        // Must come last: it needs the new rows for the index of the own rank and the refilled
        // list for the content height.
        CheckRankUpAnim();
    } catch (const std::exception& e) {
        Engine::Debug::LogWarning(std::string("League page: the load failed: ") + e.what());
        failed = true;
    }
    if (failed) {
        showErrorView();
        closeWaiting();
    }
}

void RankPage::RefreshListView() {
    Show(lockNode, false);
    Show(noneNode, false);
    Show(errorNode, false);
    Show(rankNode, true);
    if (ScrollRect) ScrollRect->gameObject()->SetActive(true);
    refreshtCountdownText();
    if (ScrollView) {
        Orvane::UI::UIScrollView::DataRows rows;
        // Each row is copied once more into its own shared object, so the list view shares no
        // storage with RankList.
        for (const RankItemData& row : RankList) rows.push_back(std::make_shared<RankItemData>(row));
        ScrollView->InitData(&rows, 0);
        for (auto& view : ScrollView->ItemsList)
            if (view) view->gameObject()->SetActive(true);
    }
    // Just fills the pinned row; whether it is visible is settled by OnScroll or by the climb.
    if (const RankItemData* mine = MyRow(); mine && MyRankItem) MyRankItem->Init(*mine);
}

void RankPage::refreshtCountdownText() {
    auto logic = Logic();
    // A missing logic reads as None, so in the Result and Go branches below the pointer is known
    // to be set and is used unchecked. With None both header parts are hidden.
    const RankActivityStatus status = logic ? logic->CurrentStatus : RankActivityStatus::None;
    Show(timeBgNode, status == RankActivityStatus::Go);
    Show(rankBgNode, status == RankActivityStatus::Result);
    if (status == RankActivityStatus::Result) {
        GameObject* group = rewardIcon ? rewardIcon->transform()->parent()->gameObject() : nullptr;
        // The reward group and the "No reward" text occupy the same place, so they are switched as
        // opposites.
        auto showReward = [&](bool on) {
            if (group) group->SetActive(on);
            if (rewardIcon) rewardIcon->gameObject()->SetActive(on);
            if (rewardText) rewardText->gameObject()->SetActive(on);
            Show(noRewardNode, !on);
        };
        const RankItemData* mine = logic->GetMyRankItemData();
        if (mine) {
            if (rankText) {
                rankText->setText(std::to_string(mine->PlayerRank));
                rankText->gameObject()->SetActive(true);
            }
            // The header has room for one reward and shows the first entry; further entries are
            // not displayed here.
            if (!mine->rewardList.empty()) {
                if (rewardIcon) rewardIcon->setSprite(RewardBoxLogic::getIconSprite(mine->rewardList.front().type));
                if (rewardText) rewardText->setText(std::to_string(mine->rewardList.front().count));
                showReward(true);
                // The icon and the count are placed by a layout group, so their positions are
                // recomputed as soon as the new content is set and visible.
                if (group) Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(Rect(group));
            } else {
                showReward(false);
            }
        } else {
            if (rankText) rankText->gameObject()->SetActive(false);
            showReward(false);
        }
        // countdownText is a sibling of the clock's node, not its child, so it remains visible in
        // Result after timeBgNode is hidden.
        if (countdownText) countdownText->setText("FINISHED");
    } else if (status == RankActivityStatus::Go && countdownText) {
        countdownText->setText(CountdownOf(logic->CurrentStatusLeftTime));
    }
}

// Takes the time from the logic, not from the event. The test for Go keeps a late tick from
// overwriting "FINISHED".
void RankPage::OnTimerUpdate(BaseEventParams*) {
    auto logic = Logic();
    if (logic && logic->CurrentStatus == RankActivityStatus::Go && countdownText)
        countdownText->setText(CountdownOf(logic->CurrentStatusLeftTime));
}

// Shows zero while the status still reads Go; switching to the result header is left to the status
// event.
void RankPage::OnTimerFinished(BaseEventParams*) {
    auto logic = Logic();
    if (logic && logic->CurrentStatus == RankActivityStatus::Go && countdownText)
        countdownText->setText(DisplayUtil::GetSecondsToSting(0));
}

void RankPage::OnStatusChange(BaseEventParams*) { refreshView(); }

// Returns a pointer into RankList, or null when the player has no row there. It is invalid once
// the list is assigned again, so it is looked up anew on each use, also inside tween callbacks.
const RankItemData* RankPage::MyRow() const {
    const std::string self = DataMng::Instance().PlayerData->Id();
    for (const RankItemData& row : RankList)
        if (HasServerRow(row) && row.RankInfo.playerId == self) return &row;
    return nullptr;
}

// Searches by the rank stored in the row and gives the first match, or -1 when no server row has
// that rank.
int RankPage::GetRankListIndexByRank(int rank) const {
    for (size_t i = 0; i < RankList.size(); ++i)
        if (HasServerRow(RankList[i]) && RankList[i].PlayerRank == rank) return static_cast<int>(i);
    return -1;
}

float RankPage::ViewportHeight() const {
    RectTransform* view = ScrollRect ? ScrollRect->viewRect() : nullptr;
    return view ? view->rect().height : 0;
}

float RankPage::ContentHeight() const {
    RectTransform* content = ScrollRect ? ScrollRect->content() : nullptr;
    return content ? content->rect().height : 0;
}

// Turns a distance from the top into the scroll's normalized position, 1 at the top and 0 at the
// bottom. With content 2000, viewport 800 and offset 300, the room is 1200 and y is 1 - 300 / 1200
// = 0.75. Content that fits gives 1, which also avoids dividing by zero.
Engine::Vector2 RankPage::PositionAt(float offset) const {
    const float room = ContentHeight() - ViewportHeight();
    return {0, room > 0 ? 1 - offset / room : 1};
}

// A smaller rank is a better one: LastRank 12 and Rank 7 start a climb, while an equal or worse
// rank, or LastRank 0, jumps straight to the row. Without focus, or when the rank is not in the
// list, it returns before LastRank changes, so a climb still due can play at a later load.
void RankPage::CheckRankUpAnim() {
    if (!isFocus || !ScrollView) return;
    auto logic = Logic();
    if (!logic) return;
    RankData& data = logic->GetCurrentRankData();
    const int t = GetRankListIndexByRank(data.Rank);
    if (t == -1) return;
    if (data.LastRank != 0 && data.Rank < data.LastRank) {
        DoRankUpAnim(data.LastRank, data.Rank);
        // Stored when the climb starts and not when it ends, so an interrupted climb is not played
        // again.
        data.LastRank = data.Rank;
    } else {
        data.LastRank = data.Rank;
        const float H = ScrollView->itemSize.y;
        const float offset = ScrollView->GetIndexOffset(t, H - ViewportHeight() / 2);
        ScrollView->SetContentOffsetY(offset);
        // Cleared before the call below, because OnScroll returns at once while the flag is set.
        // That call sets the pinned row for the new offset without relying on the scroll's own
        // callback.
        isRankUpAnim = false;
        OnScroll(PositionAt(offset));
    }
    data.Save();
}

void RankPage::OnScroll(Engine::Vector2 position) {
    // During a climb the tweens own the pinned row's place and visibility, so scroll events must
    // not touch it.
    if (isRankUpAnim || !isFocus || !MyRankItem) return;
    const float C = ContentHeight();
    const float V = ViewportHeight();
    const RankItemData* mine = MyRow();
    if (!mine) return;
    const float rowH = Rect(MyRankItem.get())->rect().height;
    // Converts the rank, which counts from 1, into a row index: rank 1 is row 0.
    const RankPin pin = RankPinFor(C, V, rowH, position.y, mine->PlayerRank - 1);
    ApplyRankPin(pin, [this](bool show, bool isTop) { ShowMyRankItem(show, isTop); });
}

void RankPage::ShowMyRankItem(bool show, bool isTop) {
    if (!MyRankItem) return;
    const RankItemData* mine = MyRow();
    const float V = ViewportHeight();
    const float H = ScrollView ? ScrollView->itemSize.y : RowHeight;
    if (show && mine) {
        MyRankItem->Init(*mine);
        SetLocalY(MyRankItem.get(), RankPinnedY(isTop, V, H));
    }
    // A request to show without an own row ends up hiding the item, so old content does not stay
    // on screen.
    MyRankItem->gameObject()->SetActive(show && mine);
    if (ScrollView) ShowListedRanks(*ScrollView, mine, show);
}

// Hides the own row's content and raises the rows from index t on by `lift` row heights. With t =
// 6, row 7 is drawn in slot 6 at lift 1, half a row higher than its place at 0.5, and in its place
// at 0. Lowering the lift thus opens the gap where the climbing row lands. The caller must have
// checked ScrollView.
void RankPage::PlaceRowsForClimb(int t, float lift, bool refresh) {
    const RankItemData* mine = MyRow();
    const float H = ScrollView->itemSize.y;
    for (int k = 0; k < ScrollView->ItemCount(); ++k) {
        auto* row = static_cast<RankItem*>(ScrollView->ItemsList[static_cast<size_t>(k)].get());
        if (!row) continue;
        // k counts the views and d the data rows: with currentIndex 3, view 2 shows row 5. The
        // range test is needed because a view may stand past the last row.
        const int d = k + ScrollView->currentIndex;
        const bool mineHere = mine && d >= 0 && d < static_cast<int>(RankList.size()) &&
                              RankList[static_cast<size_t>(d)].RankInfo.playerId == mine->RankInfo.playerId;
        if (GameObject* content = row->Content()) {
            // Set on each call in both directions, since scrolling gives a view another row and
            // its content may still be hidden from the previous one.
            content->SetActive(!mineHere);
            Engine::Vector3 p = content->transform()->localPosition();
            p.y = d < t ? 0 : lift * H;
            content->transform()->setLocalPosition(p);
        }
        if (refresh) ScrollView->RefreshItemByIndex(k);
    }
}

// Climbs in two overlapping parts: the list scrolls from the former rank to the new one while the
// number counts, then the pinned copy moves into a gap that opens in the list. First come the
// start and end positions, then the tweens.
void RankPage::DoRankUpAnim(int fRank, int tRank) {
    if (!ScrollView || !MyRankItem) return;
    isRankUpAnim = true;
    const float H = ScrollView->itemSize.y;
    const float V = ViewportHeight();
    const float C = ContentHeight();
    const int n = static_cast<int>(RankList.size());
    int f = GetRankListIndexByRank(fRank);
    // A former rank beyond the list climbs from its last row.
    if (f < 0) f = n - 1;
    const int t = GetRankListIndexByRank(tRank);
    // Lowest resting centre of the pinned row, measured from the viewport's middle with y upwards.
    // For H = 100 and V = 1000 it is 50 - 500 - 10 = -460, or -430 while the reward button is
    // visible.
    const float bottom = H / 2 - V / 2 - 10 + (RewardBtn && RewardBtn->gameObject()->activeSelf() ? 30 : 0);
    const float top = V / 2 - 90;
    float startOffset = 0;
    float startPos = 0;
    // Takes H = 100, V = 1000 and C = 5000 with 50 rows. Row 4 fits the first screen: offset 0,
    // centre 410 - 400 = 10. Row 19 is scrolled to the lower edge: offset 2000 - 1000 = 1000,
    // centre at `bottom`. Row 49 reaches the scroll limit: offset 4000, with the centre raised by
    // one height for each row after it, here none.
    if (V >= H * static_cast<float>(f + 1)) {
        startOffset = 0;
        startPos = top - H * static_cast<float>(f);
    } else if (H * static_cast<float>(f + 1) - V < C - V) {
        startOffset = H * static_cast<float>(f + 1) - V;
        startPos = bottom;
    } else {
        startOffset = C - V;
        startPos = bottom + H * static_cast<float>(n - 1 - f);
    }
    // Puts the target row's lower edge at the viewport's middle, then limits the offset to the
    // scroll range. With the same sizes, row 6 gives 700 - 500 = 200, row 2 gives -200 and becomes
    // 0, and row 48 gives 4400 and becomes 4000.
    float endOffset = H * static_cast<float>(t + 1) - V / 2;
    if (endOffset < 0)
        endOffset = 0;
    else if (endOffset > C - V)
        endOffset = C - V;
    // A climb of five rows still uses the short time; six rows take the long one.
    const float duration = f - t > 5 ? longRankAnimTime : shortRankAnimTime;
    // The on-screen centre of slot t once the list has scrolled to endOffset, so the pinned row
    // ends exactly over its gap: 410 + 200 - 600 = 10 for row 6 above.
    const float endPos = top + endOffset - H * static_cast<float>(t);
    ScrollView->SetContentOffsetY(startOffset);
    if (const RankItemData* mine = MyRow()) MyRankItem->Init(*mine);
    MyRankItem->gameObject()->SetActive(true);
    // Written after Init so that the former rank stands there when the count begins.
    if (MyRankItem->rankText) MyRankItem->rankText->setText(std::to_string(fRank));
    SetLocalY(MyRankItem.get(), startPos);
    PlaceRowsForClimb(t, 1, true);
    // The landing tweens last shortRankAnimTime, so a longer climb starts them later by the
    // difference. They end at delayRankAnimTime + duration in both cases, which is
    // delayRankAnimTime after the scroll ends.
    const float delay = delayRankAnimTime + (duration - shortRankAnimTime);

    using Tweening::Tweens;
    Engine::Ref<RankPage> self(this);
    // The tweens outlive this call and may outlive the page, hence the life check here and the
    // tests of `self` in the callbacks.
    auto alive = [self] { return static_cast<bool>(self); };
    auto seq = Tweens::Sequence();
    seq->target = this;
    // Tweened values live in shared objects because the getter and setter run long after this
    // function's locals are gone.
    auto shown = std::make_shared<float>(static_cast<float>(fRank));
    seq->Insert(0, Tweens::To([shown] { return *shown; },
                              [self, shown](float v) {
                                  *shown = v;
                                  if (self && self->MyRankItem && self->MyRankItem->rankText)
                                      self->MyRankItem->rankText->setText(std::to_string(static_cast<int>(v)));
                              },
                              static_cast<float>(tRank), duration)
                       ->SetEase(Tweening::Ease::InOutCubic)
                       ->SetLifeCheck(alive));
    auto offset = std::make_shared<float>(startOffset);
    // The point on the way where the share delay / duration of the scroll remains. From 1000 to
    // 200 with a share of one half it is 600; below that, each step places the rows again, because
    // scrolling gives the views other rows.
    const float followUntil = endOffset - (endOffset - startOffset) * delay / duration;
    seq->Insert(0, Tweens::To([offset] { return *offset; },
                              [self, offset, followUntil, t](float v) {
                                  *offset = v;
                                  if (!self) return;
                                  self->ScrollView->SetContentOffsetY(v);
                                  if (v < followUntil) self->PlaceRowsForClimb(t, 1, false);
                              },
                              endOffset, duration)
                       ->SetEase(Tweening::Ease::InOutCubic)
                       ->SetLifeCheck(alive));
    auto lift = std::make_shared<float>(1.0f);
    // Has the same start, length and easing as the position tween below, so the gap opens in step
    // with the row moving into it.
    seq->Insert(delay, Tweens::To([lift] { return *lift; },
                                  [self, lift, t](float v) {
                                      *lift = v;
                                      if (self) self->PlaceRowsForClimb(t, v, false);
                                  },
                                  0.0f, shortRankAnimTime)
                           ->SetEase(Tweening::Ease::InOutCubic)
                           ->SetLifeCheck(alive));
    auto pos = std::make_shared<float>(startPos);
    seq->Insert(delay, Tweens::To([pos] { return *pos; },
                                  [self, pos](float v) {
                                      *pos = v;
                                      if (self && self->MyRankItem) SetLocalY(self->MyRankItem.get(), v);
                                  },
                                  endPos, shortRankAnimTime)
                           ->SetEase(Tweening::Ease::InOutCubic)
                           ->SetLifeCheck(alive)
                           ->OnComplete([self] {
                               if (!self) return;
                               // Hands over from the pinned copy to the listed row. The view is
                               // found by player id, not by index, because views change rows while
                               // scrolling. Its content is shown before the copy is hidden, so the
                               // row does not vanish between.
                               const RankItemData* mine = self->MyRow();
                               for (auto& view : self->ScrollView->ItemsList) {
                                   auto* row = static_cast<RankItem*>(view.get());
                                   if (mine && row && row->Data.RankInfo.playerId == mine->RankInfo.playerId) {
                                       if (GameObject* content = row->Content()) content->SetActive(true);
                                       break;
                                   }
                               }
                               if (self->MyRankItem) self->MyRankItem->gameObject()->SetActive(false);
                               // From here on OnScroll and new loads are accepted again.
                               self->isRankUpAnim = false;
                           }));
}

void RankPage::onRewardBtnClick() {
    if (!isFocus || !canClick) return;
    canClick = false;
    auto logic = Logic();
    if (logic) {
        // The cash flights are started before the collect, since the collect clears the standing
        // these rewards are read from. Other reward types get no flight. Without an icon the cash
        // starts from the page itself.
        if (const RankItemData* mine = logic->GetMyRankItemData())
            for (const RankRewardEntry& reward : mine->rewardList)
                if (reward.type == RewardType::Cash)
                    UIHelp::FlyCash(reward.count, false, CashBarType::NoPlusButton,
                                    rewardIcon ? rewardIcon->transform() : transform(), 8)
                        .Forget();
        // The collect must finish even when the page goes away meanwhile.
        Engine::RunDetached([&] { return logic->getRewardAndResetRank(); }).Forget();
    }
    canClick = true;
}

// A cloned page still refers to the source's nodes, so each reference is exchanged for its
// counterpart in the clone. The fields are those Build assigns; a new one has to be added here
// too, or the clone would drive the original's node.
void RankPage::RemapReferences(const Engine::CloneMap& map) {
    countdownText = map.Map(countdownText.get());
    timeBgNode = map.Map(timeBgNode.get());
    rankText = map.Map(rankText.get());
    rewardIcon = map.Map(rewardIcon.get());
    rewardText = map.Map(rewardText.get());
    noRewardNode = map.Map(noRewardNode.get());
    rankBgNode = map.Map(rankBgNode.get());
    ScrollRect = map.Map(ScrollRect.get());
    ScrollView = map.Map(ScrollView.get());
    MyRankItem = map.Map(MyRankItem.get());
    noneNode = map.Map(noneNode.get());
    rankNode = map.Map(rankNode.get());
    lockNode = map.Map(lockNode.get());
    errorNode = map.Map(errorNode.get());
    lockText = map.Map(lockText.get());
    RewardBtn = map.Map(RewardBtn.get());
    RewardText = map.Map(RewardText.get());
    waitingNode = map.Map(waitingNode.get());
    clockAnim = map.Map(clockAnim.get());
}

namespace {

GameObject* Stretched(GameObject* parent, std::string_view name) {
    GameObject* go = ScreenTemplate::AddObject(parent, name, {0, 0}, {0, 0});
    Rect(go)->Stretch();
    return go;
}

/// An object anchored at the parent's top centre, its centre `y` below the top edge.
GameObject* FromTop(GameObject* go, float y) {
    RectTransform* r = Rect(go);
    // The size is read first because SetLayout overwrites it. The x position is reset to 0, so
    // this suits centred elements.
    Engine::Vector2 size = r->sizeDelta();
    r->SetLayout({0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, size, {0, -y});
    return go;
}

// Returns the text and not its full-size node; Build reaches the node, which is what gets shown
// and hidden, through the text's parent.
Engine::Text* Message(GameObject* parent, std::string_view name, std::string text) {
    GameObject* node = Stretched(parent, name);
    ScreenTemplate::AddText(node, "Text", std::move(text), {0, 0}, {900, 200});
    return node->transform()->Find("Text")->gameObject()->GetComponent<Engine::Text>();
}

} // namespace

// Creates the tree and fills the references, leaving every view hidden; initView or a load then
// turns on the one that applies.
RankPage* RankPage::Build(GameObject* parent) {
    GameObject* root = Stretched(parent, "RankPageView");
    auto* page = root->AddComponent<RankPage>();

    GameObject* rank = Stretched(root, "RankNode");
    page->rankNode = rank;
    FromTop(ScreenTemplate::AddText(rank, "Title", "Star League", {0, 0}, {900, 100})->gameObject(), 230);
    // The header: the countdown (Go) or the final rank and its first reward (Result).
    GameObject* time = FromTop(ScreenTemplate::AddObject(rank, "TimeBg", {0, 0}, {520, 100}), 340);
    page->timeBgNode = time;
    Engine::Image* clock = ScreenTemplate::AddImage(time, "Clock", {-200, 0}, {90, 90});
    ScreenTemplate::SetSprite(clock, "ui/rank_clock");
    page->clockAnim = clock->gameObject()->AddComponent<Engine::Animator>();
    page->clockAnim->AddState("tick", 1.0f, true);
    page->countdownText = ScreenTemplate::AddText(rank, "CountdownText", "", {0, 0}, {420, 100});
    FromTop(page->countdownText->gameObject(), 340);
    GameObject* result = FromTop(ScreenTemplate::AddObject(rank, "RankBg", {0, 0}, {900, 150}), 480);
    ScreenTemplate::SetSprite(result->AddComponent<Engine::Image>(), "ui/rank_header");
    ScreenTemplate::AddText(result, "Label", "Your rank", {-300, 0}, {260, 100});
    page->rankText = ScreenTemplate::AddText(result, "RankText", "", {-90, 0}, {140, 120});
    GameObject* reward = ScreenTemplate::AddObject(result, "Reward", {230, 0}, {300, 120});
    // With control and expansion off, the children keep their own sizes: icon 100, spacing 12 and
    // count 160 make 272 within the 300 wide group.
    auto* layout = reward->AddComponent<Engine::HorizontalLayoutGroup>();
    layout->setSpacing(12);
    layout->setChildControlWidth(false);
    layout->setChildControlHeight(false);
    layout->setChildForceExpandWidth(false);
    layout->setChildForceExpandHeight(false);
    // Must stay a direct child of the reward group, because the header code finds the group as the
    // icon's parent.
    page->rewardIcon = ScreenTemplate::AddImage(reward, "RewardIcon", {0, 0}, {100, 100});
    page->rewardText = ScreenTemplate::AddText(reward, "RewardText", "", {0, 0}, {160, 100});
    page->noRewardNode = ScreenTemplate::AddText(result, "NoReward", "No reward", {230, 0}, {300, 100})->gameObject();
    page->rankBgNode = result;

    // The list, laid out again by each load (its bottom edge depends on the reward button).
    GameObject* list = ScreenTemplate::AddObject(rank, "ScrollView", {0, 0}, {0, 0});
    // Anchored to the parent's full height but to its centre line horizontally, so the offsets
    // give a fixed width of 1040 and margins at the bottom and top.
    Rect(list)->SetLayout({0.5f, 0}, {0.5f, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    Rect(list)->setOffsetMin({-520, 185});
    Rect(list)->setOffsetMax({520, -640});
    list->AddComponent<Engine::CanvasRenderer>();
    list->AddComponent<Engine::Image>()->setColor({0, 0, 0, 0.15f});
    auto* scroll = ScreenTemplate::AddVerticalScroll(list);
    Engine::GameObject* content = scroll->content()->gameObject();
    RankItem* row = RankItem::Build(content, "RankItem", RowWidth, RowHeight);
    Rect(row)->SetLayout({0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {RowWidth, RowHeight}, {0, 0});
    auto* view = list->AddComponent<Orvane::UI::UIScrollView>();
    view->ScrollRect = scroll;
    view->Item = row;
    view->ExtraItemCount = 2;
    page->ScrollRect = scroll;
    page->ScrollView = view;
    // A child of the list, not of the scrolled content, so it keeps its place while the rows move
    // beneath it.
    page->MyRankItem = RankItem::Build(list, "MyRankItem", RowWidth, RowHeight);
    page->MyRankItem->gameObject()->SetActive(false);

    Engine::Button* button = ScreenTemplate::AddButton(rank, "RewardBtn", {0, 0}, {480, 150});
    Rect(button)->SetLayout({0.5f, 0}, {0.5f, 0}, {0.5f, 0.5f}, {480, 150}, {0, 185 + 75});
    ScreenTemplate::SetSprite(button->gameObject()->GetComponent<Engine::Image>(), "ui/button_green");
    page->RewardBtn = button;
    page->RewardText = ScreenTemplate::AddText(button->gameObject(), "Label", "Claim", {0, 0}, {480, 150});
    button->gameObject()->SetActive(false);

    page->lockText = Message(root, "LockNode", "");
    page->lockNode = page->lockText->transform()->parent()->gameObject();
    page->noneNode = Message(root, "NoneNode", "No internet connection")->transform()->parent()->gameObject();
    page->errorNode = Message(root, "ErrorNode", "The league could not be loaded")->transform()->parent()->gameObject();
    GameObject* waiting = Stretched(root, "WaitingNode");
    waiting->AddComponent<Engine::CanvasRenderer>();
    waiting->AddComponent<Engine::Image>()->setColor({0, 0, 0, 0.4f});
    ScreenTemplate::AddText(waiting, "Text", "Loading...", {0, 0}, {600, 120});
    page->waitingNode = waiting;
    for (auto* node : {rank, page->lockNode.get(), page->noneNode.get(), page->errorNode.get(), waiting})
        node->SetActive(false);
    return page;
}
