// The limited-time offers: one discounted pack at a time for 24 hours, chosen by user type, with a
// cooldown from the end of the previous one. The state lives in OtherData.
#pragma once
#include <cstdint>
#include <string>

#include "core/track/TrackEvent.h"
#include "home/IOfferSale.h"

/// The offer kind of a catalogue row: its `Type` 1 is Beginner, 2 is Sale, anything else None.
enum class OfferType { None = 0, Beginner = 1, Sale = 2 };

/// Lends the coin bar its sale badge while it lives.
class OfferLogic : public IOfferSale {
public:
    static constexpr const char* BeginnerName = "beginner1";

    OfferLogic();
    ~OfferLogic() override;
    OfferLogic(const OfferLogic&) = delete;
    OfferLogic& operator=(const OfferLogic&) = delete;

    /// The highest single payment at the last comparison.
    float singleHighestDollar = 0;

    /// Caches the highest single payment; listens for purchases after the player statistics.
    void Init();

    std::string getOfferIAPName() const;
    /// None when the catalogue has no active row of that name.
    static OfferType getTypeByName(const std::string& iapName);
    OfferType getType() const;
    /// The end of the running or last offer, Unix ms; the first read ever stamps now (and saves).
    int64_t getOfferEndTime();
    /// Until the end (negative once ended).
    int64_t getLeftTime();
    /// Since the end (negative while an offer runs).
    int64_t getCDTime();
    static int64_t getDuration();
    /// An offer is set and has time left. A running offer whose row left the catalogue is closed.
    bool isInOffer() override;

    std::string GetOfferIapNameByOfferType(OfferType type);
    /// The sale pack just above the best payment (one cheaper after two unbought offers); "" when
    /// the catalogue has no sale pack.
    std::string GetSaleIapName();
    /// The offer that may start now by user type and cooldown; "" when none.
    std::string CalcOfferIapName();
    bool IsNeedToShow();
    /// Starts `iapName` for the offer duration (replacing a running one) and counts it.
    void OpenOffer(const std::string& iapName);
    /// Starts the due offer and opens its dialog; false (nothing opened, nothing saved) when no
    /// offer is due any more.
    bool Show();
    /// Ends the offer now.
    void closeOffer();
    /// The shop opened: a low-level player who never paid gets the beginner pack at once.
    void OnOpenShop();
    /// A purchase: an offer pack ends the offer; a pack dearer than ever resets the counter.
    void OnIAPBuySucc(const Orvane::Track::TrackEvent& trackEvent);

private:
    static int64_t Now();
    static void SaveOther();
    bool listening = false;
};
