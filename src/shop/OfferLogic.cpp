// OfferLogic: the offer state in OtherData, which offer may start, the sale pick, and the reactions
// to the popup queue, the shop and purchases.
#include "shop/OfferLogic.h"

#include <vector>

#include "core/time/DateTimeUtil.h"
#include "core/track/ShopTrackEvents.h"
#include "core/track/TrackEventMng.h"
#include "core/track/TrackEventType.h"
#include "data/records/DataMng.h"
#include "data/records/IShopCatalogue.h"
#include "data/records/OtherData.h"
#include "data/records/PlayerData.h"
#include "data/records/StatData.h"
#include "engine/Debug.h"
#include "levels/UserTypeLogic.h"
#include "shell/GameConfig.h"
#include "ui/UIHelp.h"
#include "ui/UIName.h"

namespace {

using Orvane::Track::TrackEventListener;
using Orvane::Track::TrackEventMng;

// Turns the saved offer name, end time and unbought counter into answers on whether an offer runs
// and which one may start. CalcOfferIapName picks a pack from the user type, the level and the
// time since the last end. Show calculates again and hands the name to OpenOffer, which saves it
// before the dialog opens; OnOpenShop goes to OpenOffer directly with the beginner pack. Purchases
// come back through the listener that Init registers, which closes the offer or resets the
// counter. DataMng's records must exist before these calls.
OfferType OfferTypeOfRow(int type) {
    if (type == 1) return OfferType::Beginner;
    if (type == 2) return OfferType::Sale;
    return OfferType::None;
}

OtherData& Other() { return *DataMng::Instance().OtherData; }

// User types (UserTypeLogic's bits: 2 never bought, 1 coins below the first continue price).
constexpr int HasCashPayUser = 0;
constexpr int NoCashPayUser = 1;
constexpr int HasCashFreeUser = 2;
// 3 is 2 + 1: never bought and also short of coins.
constexpr int NoCashFreeUser = 3;

} // namespace

OfferLogic::OfferLogic() { OfferSale::Attach(this); }

OfferLogic::~OfferLogic() {
    OfferSale::Detach(this);
    // Only Init sets listening, so an object that was never initialised has nothing to remove.
    // HasInstance covers a teardown in which the event manager is already gone.
    if (listening && TrackEventMng::HasInstance())
        TrackEventMng::Instance().RemoveEventListener(::TrackEventType::IAPBuySucc,
                                                      TrackEventListener(this, &OfferLogic::OnIAPBuySucc));
}

void OfferLogic::Init() {
    // The baseline for OnIAPBuySucc: a later payment is a new high only if it exceeds what the
    // statistics held here.
    singleHighestDollar = DataMng::Instance().StatData->SingleHighestDollar;
    // Low: the statistics (High) have counted the purchase when this reads them.
    TrackEventMng::Instance().AddEventListener(::TrackEventType::IAPBuySucc,
                                               TrackEventListener(this, &OfferLogic::OnIAPBuySucc),
                                               TrackEventMng::Priority::Low);
    listening = true;
}

int64_t OfferLogic::Now() { return DateTimeUtil::GetCurrentMillisecondsInUTC(); }

void OfferLogic::SaveOther() { Other().Save(); }

std::string OfferLogic::getOfferIAPName() const { return Other().OfferIAPName; }

// A missing catalogue gives None just like a missing row, so a caller that must tell the two
// apart, as isInOffer does, has to test ShopCatalogue::Get itself.
OfferType OfferLogic::getTypeByName(const std::string& iapName) {
    IShopCatalogue* catalogue = ShopCatalogue::Get();
    auto row = catalogue ? catalogue->ShopElementByProductId(iapName) : nullptr;
    return row ? OfferTypeOfRow(row->Type) : OfferType::None;
}

OfferType OfferLogic::getType() const {
    const std::string& name = Other().OfferIAPName;
    return name.empty() ? OfferType::None : getTypeByName(name);
}

int64_t OfferLogic::getOfferEndTime() {
    OtherData& other = Other();
    // Zero means no end was ever stored. Stamping now lets the first cooldown run from this read;
    // measured from zero it would look decades long and be over at once.
    if (other.OfferEndTimestamp == 0) {
        other.OfferEndTimestamp = Now();
        SaveOther();
    }
    return other.OfferEndTimestamp;
}

// With an end at 10,000 and now at 7,000 this gives 3,000 and getCDTime gives -3,000, so one
// stored time serves both countdown and cooldown.
int64_t OfferLogic::getLeftTime() { return getOfferEndTime() - Now(); }

int64_t OfferLogic::getCDTime() { return Now() - getOfferEndTime(); }

int64_t OfferLogic::getDuration() { return GameConfig::OfferDuration; }

bool OfferLogic::isInOffer() {
    const std::string name = Other().OfferIAPName;
    if (name.empty()) return false;
    if (getTypeByName(name) != OfferType::None) return getLeftTime() > 0;
    // The running offer's row left the catalogue (a table update): end it rather than show a pack
    // nobody can buy. Without a catalogue nothing is known yet and nothing changes.
    if (ShopCatalogue::Get() && getLeftTime() > 0) {
        Engine::Debug::LogWarning("OfferLogic: the offer " + name + " has no offer row any more; it ends now");
        // Only an offer with time left gets here: closing an ended one would stamp a new end and
        // restart its cooldown.
        closeOffer();
    }
    return false;
}

std::string OfferLogic::GetOfferIapNameByOfferType(OfferType type) {
    switch (type) {
    case OfferType::Sale: return GetSaleIapName();
    case OfferType::Beginner: return BeginnerName;
    case OfferType::None: break;
    }
    return "";
}

std::string OfferLogic::GetSaleIapName() {
    const float best = DataMng::Instance().StatData->SingleHighestDollar;
    std::vector<IShopCatalogue::ElementPtr> sales;
    if (IShopCatalogue* catalogue = ShopCatalogue::Get())
        for (const auto& row : catalogue->ShopElementsOfGroup())
            if (row && row->Type == 2) sales.push_back(row);
    if (sales.empty()) return "";
    // The last pack stands when no price exceeds the best payment.
    size_t index = sales.size() - 1;
    // Takes the first match in catalogue order, so it is the nearest pack up only if the rows are
    // listed by rising price. Prices 5, 10 and 20 with a best payment of 7 give index 1, the 10
    // pack.
    for (size_t i = 0; i < sales.size(); ++i)
        if (sales[i]->Price > best) {
            index = i;
            break;
        }
    // OpenOffer counts each start, so 2 means two starts since the last reset, and the 10 pack
    // above becomes the 5 pack. The index test keeps the unsigned value from wrapping below the
    // first pack.
    if (Other().CurSaleDonnotBuyNum > 1 && index > 0) --index;
    return sales[index]->Name;
}

std::string OfferLogic::CalcOfferIapName() {
    const int type = UserTypeLogic::Instance().GetType();
    const int level = DataMng::Instance().PlayerData->Level;
    // Negative while an offer runs, so the cooldown conditions below then fail as long as the
    // configured limits are not negative.
    const int64_t cd = getCDTime();
    std::string name;
    switch (type) {
    case HasCashPayUser:
        if (cd > GameConfig::OfferCdTimeMax) name = GetOfferIapNameByOfferType(OfferType::Sale);
        break;
    case NoCashPayUser:
        if (cd > GameConfig::OfferCdTimeMin) name = GetOfferIapNameByOfferType(OfferType::Sale);
        break;
    case NoCashFreeUser:
        // At exactly the beginner level a running offer is the only obstacle and the cooldown is
        // skipped; at other levels the cooldown decides.
        if ((level == GameConfig::OfferBeginnerLevel && !isInOffer()) || cd > GameConfig::OfferCdTimeMin)
            name = GetOfferIapNameByOfferType(OfferType::Beginner);
        break;
    case HasCashFreeUser:
        // Below the beginner level this user type gets no offer.
        if ((level == GameConfig::OfferBeginnerLevel && !isInOffer()) ||
            (level > GameConfig::OfferBeginnerLevel && cd > GameConfig::OfferCdTimeMax))
            name = GetOfferIapNameByOfferType(OfferType::Beginner);
        break;
    default: break;
    }
    // A pack the catalogue does not hold cannot be offered.
    if (!name.empty() && getTypeByName(name) == OfferType::None) {
        Engine::Debug::LogWarning("OfferLogic: no offer row " + name + "; no offer starts");
        return "";
    }
    return name;
}

// Not a pure query: the calculation can stamp a first end time or close an offer whose row is
// gone, and both are saved.
bool OfferLogic::IsNeedToShow() { return !CalcOfferIapName().empty(); }

void OfferLogic::OpenOffer(const std::string& iapName) {
    OtherData& other = Other();
    other.OfferIAPName = iapName;
    other.OfferEndTimestamp = Now() + getDuration();
    ++other.CurSaleDonnotBuyNum;
    SaveOther();
}

bool OfferLogic::Show() {
    const std::string name = CalcOfferIapName();
    // Earlier popups of the run can change the user type (coins): then nothing opens.
    if (name.empty()) return false;
    // Must come before the dialog opens, because OfferUI finds its row by the saved name.
    OpenOffer(name);
    const bool opened = UIHelp::Open(UIName::OfferUI) != nullptr;
    OpenLimitedSaleUITrackEvent record;
    record.From = OpenLimitedSaleUIFrom::FirstPop;
    record.Trigger();
    return opened;
}

void OfferLogic::closeOffer() {
    OtherData& other = Other();
    other.OfferIAPName.clear();
    // Ending early moves the end to now, so the cooldown counts from here and not from the planned
    // end.
    other.OfferEndTimestamp = Now();
    SaveOther();
}

void OfferLogic::OnOpenShop() {
    const PlayerData& player = *DataMng::Instance().PlayerData;
    if (isInOffer() || player.Level >= GameConfig::OfferBeginnerLevel || player.IsBought()) return;
    // This path bypasses CalcOfferIapName and its cooldown, so the catalogue check is repeated
    // before starting.
    if (getTypeByName(BeginnerName) == OfferType::None) return;
    OpenOffer(BeginnerName);
}

void OfferLogic::OnIAPBuySucc(const Orvane::Track::TrackEvent& trackEvent) {
    const auto* bought = dynamic_cast<const IAPBuySuccTrackEvent*>(&trackEvent);
    if (!bought) {
        Engine::Debug::LogError("onIAPBuySucc Error Type:" + trackEvent.Type());
        return;
    }
    if (getTypeByName(bought->Name) != OfferType::None) {
        // Whichever offer runs; closeOffer saves the reset counter with it.
        Other().CurSaleDonnotBuyNum = 0;
        // With no offer running this still moves the end to now, so the purchase restarts the
        // cooldown.
        closeOffer();
        return;
    }
    const float best = DataMng::Instance().StatData->SingleHighestDollar;
    // Raising the baseline limits the reset to once per new high; an equal or cheaper payment
    // leaves the counter alone.
    if (best > singleHighestDollar) {
        singleHighestDollar = best;
        Other().CurSaleDonnotBuyNum = 0;
        SaveOther();
    }
}
