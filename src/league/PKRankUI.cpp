// PKRankUI: loading, the rows, the pinned own row, the countdown and the screen's template.
#include "league/PKRankUI.h"

#include <cmath>
#include <exception>
#include <stdexcept>

#include "core/flow/YarvTimer.h"
#include "core/util/DisplayUtil.h"
#include "core/util/Util.h"
#include "data/records/DataMng.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Prefab.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "home/CheckPopupLogic.h"
#include "league/PKActivityLogic.h"
#include "league/RankItem.h"
#include "shell/LogicMng.h"
#include "ui/FlyCashOpenEventParams.h"
#include "ui/ScreenTemplate.h"
#include "ui/UIHelp.h"
#include "ui/UIName.h"
#include "ui/UIScrollView.h"

using Engine::GameObject;
using Engine::RectTransform;

namespace {

RectTransform* Rect(GameObject* go) { return static_cast<RectTransform*>(go->transform()); }
RectTransform* Rect(const Engine::Component* c) { return static_cast<RectTransform*>(c->transform()); }

void Show(const Engine::Ref<GameObject>& node, bool on) {
    if (node) node->SetActive(on);
}

} // namespace

PKRankPin PKRankPinFor(float contentH, float viewH, float rowH, float scrolledY, int ownIndex) {
    if (contentH - viewH < 0 || rowH <= 0 || ownIndex < 0) return PKRankPin::Unchanged;
    const float top = (1 - scrolledY) * (contentH - viewH);
    const int first = static_cast<int>(std::floor(top / rowH));
    const int last = static_cast<int>(std::floor((viewH + top) / rowH));
    if (first < ownIndex && last > ownIndex) return PKRankPin::Hidden;
    if (first >= ownIndex) return PKRankPin::Top;
    return PKRankPin::Bottom;
}

float PKRankPinnedY(bool isTop, float viewH, float rowH) { return isTop ? viewH / 2 - 90 : (rowH - viewH) / 2; }

std::shared_ptr<PKActivityLogic> PKRankUI::Logic() const { return LogicMng::Live(&LogicMng::PKActivityLogic); }

const PKRankItemData* PKRankUI::MyRow() const {
    auto logic = Logic();
    return logic ? logic->GetMyRankItemData() : nullptr;
}

void PKRankUI::RegisterEventMessage() {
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
    if (auto logic = Logic(); logic && logic->activity) {
        statusHolder_ = logic->activity.get();
        statusToken_ = statusHolder_->addListener(std::function<void()>([self] {
            if (!self) return;
            if (auto l = self->Logic()) self->OnActivityChangeStatus(l->Status());
        }));
    }
}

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

void PKRankUI::OnDisable() {
    if (activityTimer_) activityTimer_->Cancel();
    activityTimer_.reset();
    UnRegisterEventMessage();
    BaseUI::OnDisable();
}

void PKRankUI::Init(BaseEventParams* params) {
    BaseUI::Init(params);
    ++opening_;
    auto logic = Logic();
    data_ = logic ? logic->rankOpenParams : std::nullopt;
    if (activityTimer_) activityTimer_->Cancel();
    Engine::Ref<PKRankUI> self(this);
    activityTimer_ = YarvTimer::RepeaterTime(1.0f, [self] {
        if (self) self->RefreshCountDownText();
    });
    if (!offsetTaken_ && scrollPanel) {
        oriOffsetMin_ = Rect(scrollPanel.get())->offsetMin();
        offsetTaken_ = true;
    }
    isWaitingOpen_ = true;
    closeAfterOpen_ = false;
    Show(errorNode, false);
    InitView();
}

void PKRankUI::OnAfterOpen() {
    BaseUI::OnAfterOpen();
    isWaitingOpen_ = false;
    if (closeAfterOpen_) {
        closeAfterOpen_ = false;
        EndEmptySeasonSoon();
    }
}

void PKRankUI::EndEmptySeasonSoon() {
    // Never from inside the opening call (an instant open runs its end hook there).
    Engine::Ref<PKRankUI> self(this);
    const uint64_t opening = opening_;
    endTimer_ = YarvTimer::RegisterOnceTime(0, [self, opening] {
        if (self && self->opening_ == opening && self->gameObject()->activeInHierarchy()) self->EndEmptySeason();
    });
}

void PKRankUI::EndEmptySeason() {
    Close().Forget();
    if (auto logic = Logic(); logic && logic->activity) logic->activity->updateStatus(GActivityStatus::Result, 0);
}

void PKRankUI::InitView() {
    if (isRankUpAnim_) return;
    Engine::RunOwned(*this, [this] { return ShowRankView(); }).Forget();
}

void PKRankUI::OpenWaiting() { Show(waitingNode, true); }
void PKRankUI::CloseWaiting() { Show(waitingNode, false); }

void PKRankUI::ShowErrorView() {
    Show(errorNode, true);
    CloseWaiting();
}

Engine::Task<void> PKRankUI::ShowRankView() {
    const uint64_t opening = opening_;
    OpenWaiting();
    if (ScrollRect) ScrollRect->gameObject()->SetActive(false);
    if (MyRankItem) MyRankItem->gameObject()->SetActive(false);
    auto logic = Logic();
    const bool isReward = logic && logic->isResult();
    Show(btnNode, isReward);
    Show(timeNode, !isReward);
    if (closeBtn) closeBtn->gameObject()->SetActive(!isReward);
    Show(activeNode, true);
    Show(rewardNode, false);
    Show(noRewardNode, false);
    std::string failure;
    try {
        if (!logic) throw std::runtime_error("no versus event");
        if (!isReward || logic->GetActivityData().RankList.empty()) co_await logic->C2SGetRank(2);
    } catch (const std::exception& e) {
        failure = e.what();
        if (failure.empty()) failure = "unknown error";
    }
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
            r->setOffsetMin({oriOffsetMin_.x, oriOffsetMin_.y + btnHeight});
            InitBtnText();
            const PKRankItemData* mine = MyRow();
            const bool has = mine && !mine->rewardList.empty();
            Show(rewardNode, has);
            Show(noRewardNode, !has);
            Show(activeNode, false);
        } else {
            r->setOffsetMin(oriOffsetMin_);
        }
    }
    RankList = saved.RankList;
    RefreshListView(true);
    LocatePosByRank(saved.Rank);
}

void PKRankUI::RefreshListView(bool locateRank) {
    RefreshCountDownText();
    if (ScrollView) {
        Orvane::UI::UIScrollView::DataRows rows;
        for (const PKRankItemData& row : RankList) rows.push_back(std::make_shared<PKRankItemData>(row));
        int start = 0;
        if (locateRank)
            if (auto logic = Logic()) start = std::max(0, GetRankListIndexByRank(logic->GetActivityData().Rank));
        ScrollView->InitData(&rows, start);
        for (auto& view : ScrollView->ItemsList)
            if (view) view->gameObject()->SetActive(true);
    }
    if (const PKRankItemData* mine = MyRow(); mine && MyRankItem) MyRankItem->Init(*mine);
}

int PKRankUI::GetRankListIndexByRank(int rank) const {
    for (size_t i = 0; i < RankList.size(); ++i)
        if (HasServerRow(RankList[i]) && RankList[i].RankInfo.rank == rank) return static_cast<int>(i);
    return -1;
}

void PKRankUI::LocatePosByRank(int rank) {
    if (!ScrollView || !ScrollRect) return;
    const int index = GetRankListIndexByRank(rank);
    RectTransform* view = ScrollRect->viewRect();
    const float viewH = view ? view->rect().height : 0;
    const float rowH = ScrollView->itemSize.y;
    RectTransform* content = ScrollRect->content();
    const float before = content ? content->anchoredPosition().y : 0;
    if (index >= 0) ScrollView->SetContentOffsetY(ScrollView->GetIndexOffset(index, -(viewH - rowH) / 2));
    // No scroll event follows when nothing moved.
    if (!content || content->anchoredPosition().y == before) OnScrollValueChanged(ScrollRect->normalizedPosition());
}

void PKRankUI::OnScrollValueChanged(Engine::Vector2 position) {
    if (isRankUpAnim_ || !ScrollRect || !MyRankItem) return;
    const PKRankItemData* mine = MyRow();
    if (!mine) return;
    RectTransform* view = ScrollRect->viewRect();
    RectTransform* content = ScrollRect->content();
    const float viewH = view ? view->rect().height : 0;
    const float contentH = content ? content->rect().height : 0;
    switch (PKRankPinFor(contentH, viewH, Rect(MyRankItem.get())->rect().height, position.y, mine->PlayerRank - 1)) {
    case PKRankPin::Unchanged: break;
    case PKRankPin::Hidden: ShowMyRankItem(false, true); break;
    case PKRankPin::Top: ShowMyRankItem(true, true); break;
    case PKRankPin::Bottom: ShowMyRankItem(true, false); break;
    }
}

void PKRankUI::ShowMyRankItem(bool show, bool isTop) {
    if (!MyRankItem) return;
    const PKRankItemData* mine = MyRow();
    RectTransform* view = ScrollRect ? ScrollRect->viewRect() : nullptr;
    const float viewH = view ? view->rect().height : 0;
    const float rowH = ScrollView ? ScrollView->itemSize.y : RowHeight;
    if (show && mine) {
        MyRankItem->Init(*mine);
        MyRankItem->transform()->setLocalPosition({0, PKRankPinnedY(isTop, viewH, rowH), 0});
    }
    MyRankItem->gameObject()->SetActive(show && mine);
    if (!ScrollView) return;
    for (auto& v : ScrollView->ItemsList) {
        auto* row = dynamic_cast<RankItem*>(v.get());
        if (!row || !row->rankNode) continue;
        const bool mineHere = mine && row->Data.RankInfo.playerId == mine->RankInfo.playerId;
        row->rankNode->SetActive(HasServerRow(row->Data) && !(mineHere && show));
    }
}

void PKRankUI::RefreshCountDownText() {
    if (!countDownText) {
        Engine::Debug::LogError("countDownText is null!");
        return;
    }
    auto logic = Logic();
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

Engine::Task<void> PKRankUI::OnCollectBtnClicked() {
    auto logic = Logic();
    if (!logic || !logic->isResult() || logic->GetActivityData().gotReward) co_return;
    // A copy: the collect may change the saved rows.
    std::optional<PKRankItemData> own;
    if (const PKRankItemData* mine = MyRow()) own = *mine;
    // Marks the reward taken before anything is awaited, so further taps find it collected.
    logic->GetRewardAndResetRank();
    logic->updateStatus();
    if (own && !own->rewardList.empty() && own->rewardList.front().type == RewardType::Cash) {
        Engine::Transform* from = MyRankItem ? MyRankItem->transform() : transform();
        if (MyRankItem && MyRankItem->rewardRoot) from = MyRankItem->rewardRoot->transform();
        co_await UIHelp::FlyCash(own->rewardList.front().count, true, CashBarType::NoPlusButton, from, 8);
    }
    co_await AfterCollect();
}

Engine::Task<void> PKRankUI::AfterCollect() {
    auto logic = Logic();
    if (logic) logic->updateStatus();
    startAutoClose_ = false;
    const bool needShow = logic && Util::IsInternetReachable() && logic->isGo() && logic->IsUnlockEntry(-1) &&
                          !logic->PopStart;
    auto popups = LogicMng::Live(&LogicMng::CheckPopupLogic);
    if (needShow && popups) popups->WillPopUI(std::string(UIName::PKActivityUI));
    co_await Close();
    if (needShow) {
        logic->PopStart = true;
        logic->ShowActivityUI();
    } else if (popups) {
        popups->IsCanPop = true;
    }
}

Engine::Task<void> PKRankUI::OnCloseBtnClicked() {
    if (!canClick) co_return;
    startAutoClose_ = false;
    co_await Close();
    if (auto logic = Logic()) logic->ShowActivityUI();
}

void PKRankUI::OnActivityChangeStatus(GActivityStatus status) {
    if (status != GActivityStatus::Result) return;
    InitView();
}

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
        Rect(list)->SetLayout({0.5f, 0}, {0.5f, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        Rect(list)->setOffsetMin({-520, 120});
        Rect(list)->setOffsetMax({520, -420});
        list->AddComponent<Engine::CanvasRenderer>();
        list->AddComponent<Engine::Image>()->setColor({0, 0, 0, 0.15f});
        auto* scroll = list->AddComponent<Engine::ScrollRect>();
        scroll->horizontal = false;
        scroll->vertical = true;
        GameObject* viewport = ScreenTemplate::AddObject(list, "Viewport", {0, 0}, {0, 0});
        Rect(viewport)->Stretch();
        viewport->AddComponent<Engine::RectMask2D>();
        viewport->AddComponent<Engine::CanvasRenderer>();
        viewport->AddComponent<Engine::Image>()->setColor({0, 0, 0, 0});
        GameObject* content = ScreenTemplate::AddObject(viewport, "Content", {0, 0}, {0, 0});
        Rect(content)->SetLayout({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0});
        scroll->setViewport(Rect(viewport));
        scroll->setContent(Rect(content));
        RankItem* row = RankItem::Build(content, "PKRankItem", RowWidth, RowHeight);
        Rect(row)->SetLayout({0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {RowWidth, RowHeight}, {0, 0});
        auto* view = list->AddComponent<Orvane::UI::UIScrollView>();
        view->ScrollRect = scroll;
        view->Item = row;
        view->ExtraItemCount = 2;
        ui->scrollPanel = list;
        ui->ScrollRect = scroll;
        ui->ScrollView = view;
        // The pinned row's parent is centred on the viewport.
        ui->MyRankItem = RankItem::Build(list, "MyRankItem", RowWidth, RowHeight);
        ui->MyRankItem->gameObject()->SetActive(false);

        ui->btnNode = ScreenTemplate::AddObject(panel, "BtnNode", {0, -800}, {480, 150});
        ui->rewardBtn = ScreenTemplate::AddButton(ui->btnNode.get(), "RewardBtn", {0, 0}, {480, 150});
        ScreenTemplate::SetSprite(ui->rewardBtn->gameObject()->GetComponent<Engine::Image>(), "ui/button_green");
        ui->rewardBtnText = ScreenTemplate::AddText(ui->rewardBtn->gameObject(), "Label", "Next", {0, 0}, {480, 150});
        ui->btnNode->SetActive(false);

        ui->closeBtn = ScreenTemplate::AddButton(panel, "CloseBtn", {450, 830}, {100, 100});
        ScreenTemplate::SetSprite(ui->closeBtn->gameObject()->GetComponent<Engine::Image>(), "ui/button_close");
        ui->errorNode =
            ScreenTemplate::AddText(panel, "ErrorNode", "The leaderboard could not be loaded", {0, 0}, {900, 200})
                ->gameObject();
        ui->errorNode->SetActive(false);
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
