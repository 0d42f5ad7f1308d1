// The shop rows: texts, badge, price, contents, layouts, the offer countdown and the buttons.
#include "shop/ShopItems.h"

#include <exception>
#include <string>

#include "board/HintLogic.h"
#include "core/event/BaseEventParams.h"
#include "core/event/YarvEventManager.h"
#include "core/flow/YarvTimer.h"
#include "core/track/PassTrackEvents.h"
#include "core/track/ShopTrackEvents.h"
#include "core/util/DisplayUtil.h"
#include "data/records/IShopCatalogue.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "shell/GameConfig.h"
#include "shell/LogicMng.h"
#include "shell/YarvEventName.h"
#include "shop/GameLogic.h"
#include "shop/IAPLogic.h"
#include "shop/OfferLogic.h"
#include "ui/ScreenTemplate.h"
#include "ui/UIHelp.h"
#include "ui/UIName.h"
#include "ui/UIUtil2.h"

namespace {

// Fills recycled shop rows from list entries and handles their buttons. UpdateData unpacks an
// entry and calls the virtual Init; the base version stores Data and derives tag, price and
// datalist from it, and the versions that add counts or layouts call it first and then build on
// datalist. A tap goes to OnBuyClick, which records it and starts OnBuyProduct, unless the row
// overrides it to open a dialog, switch the list or restore. The limited-sale row adds a
// one-second timer that runs between OnEnable and OnDisable.
void SetText(const Engine::Ref<Engine::Text>& text, const std::string& value) {
    if (text) text->setText(value);
}

// Without a live shop logic this is 0, which the click handlers treat as the simple shop.
int ListType() {
    auto shop = LogicMng::Live(&LogicMng::ShopLogic);
    return shop ? shop->NowShowListType : 0;
}

// An index past the end switches all nodes off; empty references are skipped but keep their
// position.
void ActivateOnly(const std::vector<Engine::Ref<Engine::GameObject>>& nodes, size_t index) {
    for (size_t i = 0; i < nodes.size(); ++i)
        if (nodes[i]) nodes[i]->SetActive(i == index);
}

template <class T>
void RemapAll(std::vector<Engine::Ref<T>>& refs, const Engine::CloneMap& map) {
    // Replaced in place, so the order holds; ActivateOnly picks a layout by position.
    for (auto& r : refs) r = map.Map(r.get());
}

} // namespace

// ShopItemBase

void ShopItemBase::UpdateData(Orvane::UI::SVData* data) {
    // Data of another type is ignored and the row keeps what it showed.
    if (auto* row = dynamic_cast<ShopRowData*>(data)) Init(row->entry, row->index);
}

void ShopItemBase::RemapReferences(const Engine::CloneMap& map) {
    productNameText = map.Map(productNameText.get());
    priceText = map.Map(priceText.get());
    cashText = map.Map(cashText.get());
    buyBtn = map.Map(buyBtn.get());
    tagImg = map.Map(tagImg.get());
    cashImg = map.Map(cashImg.get());
    effectNode = map.Map(effectNode.get());
}

// Asks the catalogue afresh, because Data still holds its row after the product has left. No
// catalogue counts as not buyable.
bool ShopItemBase::Buyable() const {
    if (!Data.Data || Data.Data->Name.empty()) return false;
    IShopCatalogue* catalogue = ShopCatalogue::Get();
    return catalogue && catalogue->ShopElementByProductId(Data.Data->Name) != nullptr;
}

void ShopItemBase::SetBuyInteractable(bool on) {
    if (buyBtn) buyBtn->setInteractable(on);
}

void ShopItemBase::Init(const ShowShopList& data, int index) {
    // Stored first, since the tag, price and contents steps below read Data and not the parameter.
    Data = data;
    NowIndex = index;
    if (effectNode) effectNode->SetActive(true);
    Engine::Ref<ShopItemBase> self(this);
    UIHelp::SetOnClick(buyBtn.get(), [self] {
        if (self) self->OnBuyClick();
    });
    const IapShopElement* row = Data.Data.get();
    SetText(productNameText, row ? row->Title : "");
    SetText(cashText, row ? std::to_string(row->CashNum) : "");
    SetTag();
    SetPrice();
    SetItemData();
    // An entry whose product left the catalogue cannot be bought; the buttons buy nothing.
    SetBuyInteractable(Data.Type < 0 || Buyable());
}

void ShopItemBase::SetTag() {
    if (!tagImg) return;
    const IapShopElement* row = Data.Data.get();
    std::shared_ptr<Engine::Sprite> sprite;
    if (row && GameConfig::IsTagInShop() && !row->Tag.empty()) {
        if (row->Tag == "HOT")
            sprite = ScreenTemplate::FindSprite("shopui/hot");
        else if (row->Tag == "BEST")
            sprite = ScreenTemplate::FindSprite("shopui/best");
    }
    // With no sprite the image keeps its old one but is hidden, so a reused row does not show the
    // previous entry's badge.
    if (sprite) tagImg->setSprite(sprite);
    tagImg->gameObject()->SetActive(sprite != nullptr);
}

void ShopItemBase::SetPrice() {
    const IapShopElement* row = Data.Data.get();
    // A negative Type skips the catalogue check: such an entry with a row still gets its price.
    if (!row || (Data.Type >= 0 && !Buyable())) {
        SetText(priceText, "");
        return;
    }
    std::string local = IAPLogic::GetLocalPrice(row->Name);
    SetText(priceText, local.empty() ? row->ShowPrice : local);
}

// Keeps the positive amounts in the fixed order below. A row with HintNum 3, FreezeNum 2 and the
// rest 0 gives {Hint, 3}, {Freeze, 2}, so the size counts kinds of content, not pieces; the
// layouts are chosen by that size.
void ShopItemBase::SetItemData() {
    datalist.clear();
    const IapShopElement* row = Data.Data.get();
    if (!row) return;
    const std::pair<ItemType, int> all[] = {
        {ItemType::Hint, row->HintNum},
        {ItemType::Undo, row->UndoNum},
        {ItemType::Shuffle, row->ShuffleNum},
        {ItemType::Freeze, row->FreezeNum},
        {ItemType::Storm, row->StormNum},
        {ItemType::AddTime, row->AddtimeNum},
        {ItemType::UnlimitedLife, row->UnlimitedLife},
        {ItemType::UnlimitedAddtime, row->AddtimeTime},
        {ItemType::UnlimitedStorm, row->StormTime},
    };
    for (const auto& pair : all)
        if (pair.second > 0) datalist.push_back(pair);
}

void ShopItemBase::OnBuyClick() {
    const std::string name = Data.Data ? Data.Data->Name : "";
    if (ListType() == 1) {
        ClickShopItemTrackEvent record;
        record.Name = name;
        record.Trigger();
    } else {
        ClickSimpleShopItemTrackEvent record;
        record.Name = name;
        record.Trigger();
    }
    Engine::RunOwned(*this, [&] { return OnBuyProduct(); }).Forget();
}

Engine::Task<void> ShopItemBase::OnBuyProduct() {
    // Checked again because the catalogue may have changed since Init; it also ensures that
    // Data.Data is set for the call to Buy.
    if (!Buyable()) co_return;
    auto shop = LogicMng::Live(&LogicMng::ShopLogic);
    if (!shop) co_return;
    Engine::Ref<ShopItemBase> self(this);
    SetBuyInteractable(false);
    // Whatever ends the purchase (a fault included), the row takes taps again.
    struct ReEnable {
        Engine::Ref<ShopItemBase> row;
        ~ReEnable() {
            if (row) row->SetBuyInteractable(true);
        }
    } guard{self};
    bool bought = false;
    try {
        bought = co_await shop->Buy(Data.Data->Name);
    } catch (const std::exception& e) {
        Engine::Debug::LogError(std::string("shop row: the purchase failed: ") + e.what());
        bought = false;
    }
    // The row may have been destroyed during the wait, and the handlers below use its members.
    if (!self) co_return;
    if (bought)
        co_await OnBuySuccessAsync();
    else
        OnBuyFailed();
}

void ShopItemBase::OnBuyFailed() { SetBuyInteractable(true); }

// The button comes back before the coins fly, so the next purchase need not wait for the
// animation; the guard in OnBuyProduct acts after it. A pack without cash, or a row without
// cashImg, skips the flight.
Engine::Task<void> ShopItemBase::OnBuySuccessAsync() {
    SetBuyInteractable(true);
    const int cash = Data.Data ? Data.Data->CashNum : 0;
    if (cash > 0 && cashImg)
        co_await UIHelp::FlyCash(cash, true, CashBarType::NoPlusButton, cashImg->transform(), 8);
}

// ShopItemWithItems

void ShopItemWithItems::RemapReferences(const Engine::CloneMap& map) {
    ShopItemBase::RemapReferences(map);
    RemapCountTexts(map);
}

void ShopItemWithItems::Init(const ShowShopList& data, int index) {
    // The base call must come first: it fills the datalist shown below.
    ShopItemBase::Init(data, index);
    // A recycled row shows only this entry's contents.
    ClearCounts();
    ShowCounts(datalist);
}

// ShopItemPackBase

void ShopItemPackBase::RemapReferences(const Engine::CloneMap& map) {
    ShopItemWithItems::RemapReferences(map);
    RemapAll(layouts, map);
}

void ShopItemPackBase::Init(const ShowShopList& data, int index) {
    ShopItemWithItems::Init(data, index);
    const size_t n = datalist.size();
    // Five contents use layout 0, six use 1, seven use 2, and eight fall back to 0.
    ActivateOnly(layouts, n == 6 ? 1 : n == 7 ? 2 : 0);
}

// ShopLimitSaleBase

ShopLimitSaleBase::ShopLimitSaleBase(const ShopLimitSaleBase& other)
    : Engine::Cloneable<ShopLimitSaleBase, ShopItemWithItems>(other), layouts(other.layouts),
      lastTimeText(other.lastTimeText), oldPriceText(other.oldPriceText) {}

void ShopLimitSaleBase::RemapReferences(const Engine::CloneMap& map) {
    ShopItemWithItems::RemapReferences(map);
    RemapAll(layouts, map);
    lastTimeText = map.Map(lastTimeText.get());
    oldPriceText = map.Map(oldPriceText.get());
}

void ShopLimitSaleBase::Init(const ShowShopList& data, int index) {
    ShopItemWithItems::Init(data, index);
    ActivateOnly(layouts, datalist.size() < 5 ? 0 : 1);
    SetText(oldPriceText, Data.Data ? GameLogic::GetOldPrice(*Data.Data) : "");
    // A row rebound while shown counts the time of its new entry at once.
    if (timer) UpdateTime();
}

void ShopLimitSaleBase::UpdateTime() {
    if (!lastTimeText) return;
    auto offer = LogicMng::Live(&LogicMng::OfferLogic);
    // A missing offer logic counts as an ended offer. Zero still counts as running, and 65,400 ms
    // left is passed on as 65 seconds.
    const int64_t left = offer ? offer->getLeftTime() : -1;
    if (left < 0) {
        SetBuyInteractable(false);
        return;
    }
    lastTimeText->setText(DisplayUtil::GetSecondsToSting(static_cast<int>(left / 1000)));
}

void ShopLimitSaleBase::StartTimer() {
    // Cancels an earlier timer so that two never tick for one row; the direct update then fills
    // the label at once.
    StopTimer();
    UpdateTime();
    Engine::Ref<ShopLimitSaleBase> self(this);
    timer = YarvTimer::RepeaterTime(1.0f, [self] {
        if (self) self->UpdateTime();
    });
}

void ShopLimitSaleBase::StopTimer() {
    if (timer) timer->Cancel();
    // An empty timer also tells Init that the row is not being shown.
    timer.reset();
}

void ShopLimitSaleBase::OnEnable() {
    ShopItemWithItems::OnEnable();
    StartTimer();
}

void ShopLimitSaleBase::OnDisable() {
    StopTimer();
    ShopItemWithItems::OnDisable();
}

void ShopLimitSaleBase::OnDestroy() {
    StopTimer();
    ShopItemWithItems::OnDestroy();
}

// The buttons that buy nothing themselves

void ShopItem_Pass::OnBuyClick() {
    const auto from = ListType() == 1 ? BattlePassBuyUIFrom::ShopUI : BattlePassBuyUIFrom::SimpleShopUI;
    // Captures nothing from the row, so it can run after the row is gone. The list is told to
    // refresh before the progress dialog opens.
    auto ok = [] {
        BaseEventParams payload;
        Orvane::EventManager::YarvEventManager::Instance().SendEventMessage(YarvEventName::RefreshShopList, &payload);
        UIOpenEventParams open(UIName::GoldenPassProgressUI);
        open.Param = 1;
        UIHelp::Open(open);
    };
    auto shop = LogicMng::Live(&LogicMng::ShopLogic);
    // With a pass object, the dialog and the callback are left to it; otherwise the dialog is
    // opened and recorded here, without the callback.
    if (shop && shop->pass) {
        shop->pass->OpenBuyUI(from, ok);
        return;
    }
    UIHelp::Open(UIName::GoldenPassBuyUI);
    BattlePassOpenTrackEvent record;
    record.From = from;
    record.Trigger();
}

void ShopItem_BtnMore::OnBuyClick() {
    // Set before the message, so a handler that rebuilds the list reads the new type.
    if (auto shop = LogicMng::Live(&LogicMng::ShopLogic)) shop->NowShowListType = 1;
    BaseEventParams payload;
    Orvane::EventManager::YarvEventManager::Instance().SendEventMessage(YarvEventName::RefreshShopList, &payload);
    CloseSimpleShopUITrackEvent close;
    close.Trigger();
    OpenShopUITrackEvent open;
    open.From = OpenShopUIFrom::SimpleShopUI;
    open.Trigger();
}

// Replaces the base click entirely, so no purchase starts and no item click is recorded here.
void ShopItem_BtnRestore::OnBuyClick() { UIUtil2::OnRestore(); }
