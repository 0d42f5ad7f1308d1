// What the coin bar's sale badge asks of the offers, which live in a later folder.
#pragma once
#include "core/util/SeamLink.h"

class IOfferSale {
public:
    virtual ~IOfferSale() = default;
    /// An offer runs now.
    virtual bool isInOffer() = 0;
};

/// The coin bar's link to the offers. With none attached no offer runs and the badge stays hidden.
using OfferSale = SeamLink<IOfferSale>;
