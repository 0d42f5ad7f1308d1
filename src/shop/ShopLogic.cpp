// ShopLogic: list composition from the active catalogue rows, and the buy entry points.
#include "shop/ShopLogic.h"

#include <algorithm>
#include <exception>

#include "core/event/BaseEventParams.h"
#include "core/event/YarvEventManager.h"
#include "core/track/PassTrackEvents.h"
#include "data/records/DataMng.h"
#include "data/records/IShopCatalogue.h"
#include "data/records/OtherData.h"
#include "data/records/PlayerData.h"
#include "data/records/StatData.h"
#include "engine/Debug.h"
#include "shell/GameConfig.h"
#include "shell/LogicMng.h"
#include "shell/YarvEventName.h"
#include "shop/PiggyBankUI.h"
#include "shop/IAPLogic.h"
#include "shop/OfferLogic.h"
#include "ui/UIHelp.h"

namespace {

using Row = std::shared_ptr<const IapShopElement>;

// The static empty vector gives the returned reference something lasting to point at when there is
// no catalogue, so callers loop over nothing instead of testing for null.
const std::vector<Row>& ActiveRows() {
    static const std::vector<Row> none;
    IShopCatalogue* catalogue = ShopCatalogue::Get();
    return catalogue ? catalogue->ShopElementsOfGroup() : none;
}

Row RowNamed(const std::string& productId) {
    IShopCatalogue* catalogue = ShopCatalogue::Get();
    return catalogue ? catalogue->ShopElementByProductId(productId) : nullptr;
}

// Appends in catalogue order behind whatever the list already holds; GetShopByType builds its
// window on that order.
void AddRowsOfType(std::vector<ShowShopList>& list, int type) {
    for (const Row& row : ActiveRows())
        if (row && row->Type == type) list.push_back({row->Type, row});
}

/// Opens the waiting overlay for its life.
class WaitingOverlay {
public:
    WaitingOverlay() { UIHelp::OpenWaiting(); }
    // The catch keeps a failure in here: destructors are noexcept by default, so an exception
    // leaving this one would end the program.
    ~WaitingOverlay() {
        try {
            UIHelp::CloseWaiting();
        } catch (const std::exception& e) {
            Engine::Debug::LogError(std::string("ShopLogic: the waiting overlay did not close: ") + e.what());
        }
    }
    WaitingOverlay(const WaitingOverlay&) = delete;
    WaitingOverlay& operator=(const WaitingOverlay&) = delete;
};

} // namespace

ShopLogic::ShopLogic() { ShopListChoice::Attach(this); }

ShopLogic::~ShopLogic() { ShopListChoice::Detach(this); }

// The pass comes before the offer, and each is skipped when the catalogue has no row for its
// product. The result has zero to two entries, a number GetShopList reckons with.
std::vector<ShowShopList> ShopLogic::HeadRows() {
    std::vector<ShowShopList> list;
    if (pass && !pass->hasPass() && pass->isGoResult())
        if (Row row = RowNamed(pass->getGroupIAPName())) list.push_back({row->Type, row});
    auto offers = offer.lock();
    if (offers && offers->isInOffer())
        if (Row row = RowNamed(offers->getOfferIAPName())) list.push_back({row->Type, row});
    return list;
}

void ShopLogic::AddNoAd(std::vector<ShowShopList>& list) {
    if (Row row = RowNamed(std::string(GameConfig::NoAdName))) {
        list.push_back({row->Type, row});
        return;
    }
    // The list is rebuilt on each page refresh, so the flag keeps one missing row from filling the
    // log.
    if (!noAdMissingLogged) Engine::Debug::LogError("ShopLogic: no shop row \"noAd\"; the list goes without it");
    noAdMissingLogged = true;
}

void ShopLogic::AddRestore(std::vector<ShowShopList>& list) {
    for (const Row& row : ActiveRows())
        if (row && row->Type == -2) {
            list.push_back({-2, row});
            return;
        }
    if (!restoreMissingLogged) Engine::Debug::LogError("ShopLogic: no restore row; the list goes without it");
    restoreMissingLogged = true;
}

std::vector<ShowShopList> ShopLogic::GetShopList() {
    std::vector<ShowShopList> list = HeadRows();
    const bool removeAd = DataMng::Instance().PlayerData->IsRemoveAd();
    if (NowShowListType != 0) {
        AddRowsOfType(list, 5);
        AddRowsOfType(list, 0);
        if (!removeAd) AddNoAd(list);
        AddRestore(list);
        return list;
    }
    const float best = DataMng::Instance().StatData->SingleHighestDollar;
    const int heads = static_cast<int>(list.size());
    // Head rows use up the two places of type 5: with one head row a single row is asked for, with
    // two the count is 0 and nothing is added.
    for (auto& e : GetShopByType(5, 2 - heads, best)) list.push_back(std::move(e));
    // A second row of type 0 stands in for the absent noAd row. Given enough catalogue rows both
    // cases end at five entries: 2 + 1 + noAd + more, or 2 + 2 + more.
    for (auto& e : GetShopByType(0, removeAd ? 2 : 1, best)) list.push_back(std::move(e));
    if (!removeAd) AddNoAd(list);
    list.push_back({-1, nullptr});
    return list;
}

std::vector<ShowShopList> ShopLogic::GetShopByType(int type, int getcount, float hightPrice) {
    std::vector<ShowShopList> rows;
    AddRowsOfType(rows, type);
    const int count = static_cast<int>(rows.size());
    const int n = std::min(getcount, count);
    if (n <= 0) return {};
    // For prices 1, 2, 5, 10, 20 and a hightPrice of 5, anchor is 2: n = 3 starts at 1 and gives
    // 2, 5, 10, while n = 2 starts at 2 and gives 5, 10.
    int anchor = -1;
    for (int i = 0; i < count; ++i)
        if (rows[static_cast<size_t>(i)].Data->Price <= hightPrice) anchor = i;
    int start = anchor - (n - 1) / 2;
    // With those prices, hightPrice 20 and n = 2, start 4 would run past the end and becomes 3.
    // When every row costs more, anchor stays -1 and start is raised to 0.
    if (start + n > count) start = count - n;
    start = std::max(start, 0);
    std::vector<ShowShopList> window(rows.begin() + start, rows.begin() + start + n);
    std::stable_sort(window.begin(), window.end(),
                     [](const ShowShopList& a, const ShowShopList& b) { return a.Data->Price < b.Data->Price; });
    return window;
}

Engine::Task<bool> ShopLogic::BuyBehindWaiting(std::string productId) {
    // A copy in the coroutine frame, so replacing the member during the wait does not destroy the
    // callable in use.
    Purchase buy = purchase;
    if (!buy) {
        auto iap = LogicMng::Live(&LogicMng::IAPLogic);
        if (!iap) {
            Engine::Debug::LogError("ShopLogic: no purchase flow to buy " + productId);
            co_return false;
        }
        buy = [iap](std::string id) { return iap->Buy(std::move(id)); };
    }
    // Lives in the coroutine frame across the await, so it closes on success, failure and
    // cancellation alike. It comes after the lookup above, so a missing purchase flow never opens
    // it.
    WaitingOverlay overlay;
    try {
        // Awaited inside the try: handing the task on unawaited would let its exceptions pass
        // these handlers.
        co_return co_await buy(std::move(productId));
    } catch (const Engine::TaskCanceled&) {
        throw;
    } catch (const std::exception& e) {
        Engine::Debug::LogError(std::string("ShopLogic: the purchase failed: ") + e.what());
    }
    co_return false;
}

Engine::Task<bool> ShopLogic::Buy(std::string productId) {
    Engine::Debug::Log("ShopLogic Buy: " + productId);
    const bool bought = co_await BuyBehindWaiting(productId);
    if (!bought) co_return false;
    // The refresh follows only a completed purchase, and reaches ShopPage::RefreshShopList on
    // enabled pages. Other row kinds leave the list as it is.
    Row row = RowNamed(productId);
    if (row && (row->NoAd == 1 || row->Type == 1 || row->Type == 2 || row->Type == 3)) {
        BaseEventParams refresh;
        Orvane::EventManager::YarvEventManager::Instance().SendEventMessage(YarvEventName::RefreshShopList, &refresh);
    }
    co_return true;
}

Engine::Task<bool> ShopLogic::buyPiggy() { return BuyBehindWaiting(std::string(GameConfig::IAPPiggyBankName)); }

bool ShopLogic::OpenPiggyBank(int piggyCash, std::function<void()> onClose) {
    return PiggyBankUI::OpenWith(piggyCash, std::move(onClose)) != nullptr;
}

Engine::Task<bool> ShopLogic::buyGoldenPass() {
    if (!pass) {
        Engine::Debug::LogError("ShopLogic: no battle pass to buy");
        co_return false;
    }
    // Read once, so the click record and the purchase name the same product. The record goes out
    // before the purchase and so also counts attempts that fail.
    const std::string productId = pass->getGroupIAPName();
    BattlePassClickTrackEvent record;
    record.Name = productId;
    record.Trigger();
    co_return co_await BuyBehindWaiting(productId);
}
