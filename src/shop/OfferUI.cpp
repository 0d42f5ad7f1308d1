// OfferUI: filling the view from the offer row, the countdown, buying and closing.
#include "shop/OfferUI.h"

#include <exception>
#include <string>

#include "board/HintLogic.h"
#include "core/flow/YarvTimer.h"
#include "core/track/ShopTrackEvents.h"
#include "core/util/DisplayUtil.h"
#include "core/util/Util.h"
#include "data/records/DataMng.h"
#include "data/records/IShopCatalogue.h"
#include "data/records/OtherData.h"
#include "data/records/PlayerData.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Prefab.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "home/MainPage.h"
#include "home/MainUI.h"
#include "shell/GameConfig.h"
#include "shell/LogicMng.h"
#include "shop/ClickGuard.h"
#include "shop/GameLogic.h"
#include "shop/IAPLogic.h"
#include "shop/OfferLogic.h"
#include "shop/ShopLogic.h"
#include "ui/ScreenTemplate.h"
#include "ui/UIHelp.h"
#include "ui/UIManager.h"
#include "ui/UIName.h"

namespace {

// Shows the pack named in OtherData and sells it. Init looks up the catalogue row, keeps it in
// Data, and SetData fills the texts, picks an item layout and binds the buttons. While the dialog
// is enabled, a one-second timer calls UpdateInfo, which refreshes the countdown and blocks buying
// once time is up. A successful purchase queues the items for display, flies the coins and ends in
// closeUI, which also brings the home page's badge up to date. Coroutines and callbacks hold a Ref
// to the dialog and test it, since it may be gone when they resume.
void SetText(const Engine::Ref<Engine::Text>& text, const std::string& value) {
    if (text) text->setText(value);
}

void SetActive(const Engine::Ref<Engine::GameObject>& node, bool on) {
    if (node) node->SetActive(on);
}

} // namespace

// Amounts and unlimited durations share one list, and coins are left out because RewardNum shows
// them. A row with HintNum 2, StormNum 1 and UnlimitedLife 30 gives Hint 2, Storm 1, UnlimitedLife
// 30; zero fields drop out.
std::vector<std::pair<ItemType, int>> OfferUI::Contents(const IapShopElement& row) {
    const std::pair<ItemType, int> all[] = {
        {ItemType::Shuffle, row.ShuffleNum},        {ItemType::Hint, row.HintNum},
        {ItemType::Freeze, row.FreezeNum},          {ItemType::AddTime, row.AddtimeNum},
        {ItemType::Storm, row.StormNum},            {ItemType::Undo, row.UndoNum},
        {ItemType::UnlimitedAddtime, row.AddtimeTime}, {ItemType::UnlimitedStorm, row.StormTime},
        {ItemType::UnlimitedLife, row.UnlimitedLife},
    };
    std::vector<std::pair<ItemType, int>> list;
    for (const auto& pair : all)
        if (pair.second > 0) list.push_back(pair);
    return list;
}

void OfferUI::Init(BaseEventParams* data) {
    BaseUI::Init(data);
    InitLimitedSale();
}

void OfferUI::InitLimitedSale() {
    if (!Util::IsInternetReachable()) {
        UIHelp::Prompt("Please connect to the internet and try again.", "NETWORK UNAVAILABLE", nullptr, "OK");
        // Init cannot await, so the close runs as a detached task. Returning right after it leaves
        // Data and the buttons as they were.
        Engine::RunOwned(*this, [&] { return closeUI(); }).Forget();
        return;
    }
    IShopCatalogue* catalogue = ShopCatalogue::Get();
    // Without a catalogue or a matching row Data is null; SetData then shows an empty pack and the
    // buy handler does nothing.
    Data = catalogue ? catalogue->ShopElementByProductId(DataMng::Instance().OtherData->OfferIAPName) : nullptr;
    SetData();
}

void OfferUI::SetData() {
    const std::vector<std::pair<ItemType, int>> list = Data ? Contents(*Data) : std::vector<std::pair<ItemType, int>>{};
    // Up to four kinds use the small layout; from five on, the time item plan chooses between 7A
    // and 7B. Exactly one of the three parents ends up active.
    const bool four = list.size() < 5;
    const bool planA = GameConfig::TimeItemPlan() == 0;
    SetActive(ItemParent4, four);
    SetActive(ItemParent7A, !four && planA);
    SetActive(ItemParent7B, !four && !planA);
    ShowCounts(list);
    // The no-ads mark is shown only if the pack includes it and the player does not have it yet.
    if (Ads) Ads->gameObject()->SetActive(Data && !DataMng::Instance().PlayerData->IsRemoveAd() && Data->NoAd == 1);
    const bool more = Data && Data->More != 0;
    SetActive(MorePanel, more);
    if (more) SetText(MoreText, std::to_string(Data->More) + "% More");
    if (Data) {
        const std::string local = IAPLogic::GetLocalPrice(Data->Name);
        // The store's localised price wins; the table's ShowPrice stands in while none is known.
        SetText(Price, local.empty() ? Data->ShowPrice : local);
        SetText(OldPrice, GameLogic::GetOldPrice(*Data));
        SetText(RewardNum, std::to_string(Data->CashNum));
    }
    // Undoes the disabling that an expired countdown or a finished purchase leaves on the button.
    if (BuyThisBtn) BuyThisBtn->setInteractable(true);
    Engine::Ref<OfferUI> self(this);
    UIHelp::SetOnClick(BuyThisBtn.get(), [self] {
        // CanClick stops a second tap while a purchase or the closing is under way, since both
        // clear canClick.
        if (!self || !self->Data || !self->CanClick()) return;
        ClickLimitedSaleItemTrackEvent record;
        record.Name = self->Data->Name;
        record.Trigger();
        Engine::RunOwned(*self, [&] { return self->OnBuyProduct(); }).Forget();
    });
    UIHelp::SetOnClick(CloseBtn.get(), [self] {
        if (!self) return;
        CloseLimitedSaleUITrackEvent record;
        record.Trigger();
        Engine::RunOwned(*self, [&] { return self->closeUI(); }).Forget();
    });
}

void OfferUI::UpdateInfo() {
    auto offer = LogicMng::Live(&LogicMng::OfferLogic);
    // A missing offer logic counts as expired, so -1 takes the same path as an ended offer.
    const int64_t left = offer ? offer->getLeftTime() : -1;
    if (left < 0) {
        if (BuyThisBtn) BuyThisBtn->setInteractable(false);
        return;
    }
    // Division cuts to whole seconds: 61,500 ms shows as 61. Below 1,000 ms the countdown reads 0,
    // yet buying stays possible until the time left turns negative.
    SetText(ShowTime, DisplayUtil::GetSecondsToSting(static_cast<int>(left / 1000)));
}

Engine::Task<void> OfferUI::OnBuyProduct() {
    auto shop = LogicMng::Live(&LogicMng::ShopLogic);
    if (!shop || !Data) co_return;
    // A copy of the shared pointer keeps this row alive across the awaits, so the rewards shown
    // belong to the pack that was bought even if Data changes meanwhile.
    const std::shared_ptr<const IapShopElement> row = Data;
    Engine::Ref<OfferUI> self(this);
    // No second purchase while one runs; the clicks come back however it ends short of closing.
    canClick = false;
    ClickGuard clicks(*this);
    bool bought = false;
    try {
        bought = co_await shop->Buy(row->Name);
    } catch (const Engine::TaskCanceled&) {
        // Cancellation must pass through so that the task ends as cancelled; other failures are
        // logged and leave bought false.
        throw;
    } catch (const std::exception& e) {
        Engine::Debug::LogError(std::string("offer: the purchase failed: ") + e.what());
    }
    // Tests self before touching members again, because the dialog may have been destroyed during
    // the purchase. A purchase that did not succeed leaves here with the guard still armed, which
    // gives the clicks back.
    if (!self || !bought) co_return;
    // From here on the dialog is going to close, so the guard lets go and clicks stay off during
    // the coin flight.
    clicks.Release();
    if (BuyThisBtn) BuyThisBtn->setInteractable(false);
    const std::pair<RewardType, int> queued[] = {
        {RewardType::Shuffle, row->ShuffleNum}, {RewardType::Hint, row->HintNum},
        {RewardType::Freeze, row->FreezeNum},   {RewardType::AddTime, row->AddtimeNum},
        {RewardType::Storm, row->StormNum},     {RewardType::Undo, row->UndoNum},
        {RewardType::UnlimitedLife, row->UnlimitedLife},
    };
    for (const auto& [type, count] : queued)
        if (count > 0) HintLogic::Instance().addToGetItemList(type, count);
    // The flight is awaited so that the dialog closes after the coins have landed; without a
    // StartPoint it gets a null origin.
    co_await UIHelp::FlyCash(row->CashNum, true, CashBarType::NoPlusButton,
                             StartPoint ? StartPoint->transform() : nullptr, 8);
    if (!self) co_return;
    co_await closeUI();
}

Engine::Task<void> OfferUI::closeUI() {
    canClick = false;
    Engine::Ref<OfferUI> self(this);
    co_await Close();
    if (!self) co_return;
    // Moved out and cleared before the call, so the action runs once and may itself set a new one.
    std::function<void()> action = std::move(closeAction);
    closeAction = nullptr;
    if (action) action();
    Orvane::UI::UIManager* manager = Orvane::UI::UIManager::Instance.get();
    auto* home = manager ? dynamic_cast<MainUI*>(manager->GetUIByName(UIName::MainUI)) : nullptr;
    auto offer = LogicMng::Live(&LogicMng::OfferLogic);
    // After a purchase the offer has ended and the badge is switched off; after a plain close with
    // time left it stays on.
    if (home && home->mainPage && home->mainPage->offerWidget)
        home->mainPage->offerWidget->SetActive(offer && offer->isInOffer());
}

// Works with no timer set, which happens because enabling, disabling and destroying all call it.
void OfferUI::StopTimer() {
    if (timer) timer->Cancel();
    timer.reset();
}

void OfferUI::OnEnable() {
    BaseUI::OnEnable();
    // Ends an earlier timer first, so two never tick together; UpdateInfo then fills the countdown
    // without waiting for a tick.
    StopTimer();
    UpdateInfo();
    Engine::Ref<OfferUI> self(this);
    timer = YarvTimer::RepeaterTime(1.0f, [self] {
        if (self) self->UpdateInfo();
    });
}

void OfferUI::OnDisable() {
    StopTimer();
    BaseUI::OnDisable();
}

void OfferUI::OnDestroy() {
    StopTimer();
    BaseUI::OnDestroy();
}

void OfferUI::RegisterTemplate() {
    Engine::Templates::Register("UI/" + std::string(UIName::OfferUI), [] {
        ScreenTemplate t(UIName::OfferUI);
        auto* ui = t.root->AddComponent<OfferUI>();
        ui->hasBlock = true;
        ui->isDarkBlock = true;
        Engine::GameObject* panel = t.Panel("Panel", 900, 1300);
        ScreenTemplate::AddText(panel, "Title", "LIMITED SALE", {0, 560}, {800, 100});
        ui->ShowTime = ScreenTemplate::AddText(panel, "ShowTime", "", {0, 470}, {600, 70});
        ui->RewardNum = ScreenTemplate::AddText(panel, "RewardNum", "", {0, 360}, {600, 90});
        // Coins from a purchase fly from the reward number.
        ui->StartPoint = ui->RewardNum->gameObject();
        Engine::Image* more = ScreenTemplate::AddImage(panel, "MorePanel", {320, 360}, {200, 90});
        ScreenTemplate::SetSprite(more, "ui/ribbon");
        ui->MorePanel = more->gameObject();
        ui->MoreText = ScreenTemplate::AddText(ui->MorePanel.get(), "MoreText", "", {0, 0}, {200, 90});
        ui->Ads = ScreenTemplate::AddImage(panel, "Ads", {-320, 360}, {120, 120});
        ScreenTemplate::AddText(ui->Ads->gameObject(), "Label", "NO ADS", {0, 0}, {120, 120});
        auto addLayout = [&](const char* name, int slots) {
            Engine::GameObject* node = ScreenTemplate::AddObject(panel, name, {0, 0}, {860, 560});
            // The order fixes which kind a cell belongs to. The vectors grow with each layout: the
            // first five kinds get a text from all three layouts, the last three only from the two
            // larger ones.
            std::vector<Engine::Ref<Engine::Text>>* lists[] = {&ui->shuffleNums, &ui->hintNums,   &ui->freezeNums,
                                                               &ui->addTimeNums, &ui->stormNums,  &ui->undoNums,
                                                               &ui->unlimitedTimes, &ui->lifeTimes};
            const int columns = slots == 4 ? 2 : 4;
            // The limit of 8 keeps i inside lists.
            for (int i = 0; i < 8 && i < slots + 1; ++i) {
                const float x = -300.0f + 200.0f * static_cast<float>(i % columns);
                // Integer division gives the row. With four columns, cell 5 is column 1 of row 1,
                // so x is -300 + 200 = -100 and y is 180 - 180 = 0.
                const float y = 180.0f - 180.0f * static_cast<float>(i / columns);
                Engine::Text* count = ScreenTemplate::AddText(node, "Num" + std::to_string(i), "", {x, y}, {180, 80});
                // The kind's picture above its count; filled with the count.
                ItemCountTexts::AddIcon(count, {0, 80}, {90, 90});
                lists[i]->push_back(count);
            }
            return node;
        };
        ui->ItemParent4 = addLayout("ItemParent4", 4);
        ui->ItemParent7A = addLayout("ItemParent7A", 7);
        ui->ItemParent7B = addLayout("ItemParent7B", 7);
        ui->OldPrice = ScreenTemplate::AddStruckText(panel, "OldPrice", {0, -360}, {400, 70});
        ui->BuyThisBtn = ScreenTemplate::AddButton(panel, "BuyThisBtn", {0, -480}, {420, 130});
        ui->Price = ScreenTemplate::AddText(ui->BuyThisBtn->gameObject(), "Price", "", {0, 0}, {420, 130});
        ui->CloseBtn = ScreenTemplate::AddButton(panel, "CloseBtn", {400, 600}, {100, 100});
        ScreenTemplate::AddText(ui->CloseBtn->gameObject(), "Label", "X", {0, 0}, {100, 100});
        return t.root;
    });
}
