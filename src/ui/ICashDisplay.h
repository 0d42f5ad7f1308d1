// What the screen facade's coin refresh asks of the coin display, which lives in a later folder.
#pragma once
#include "core/util/SeamLink.h"

class ICashDisplay {
public:
    virtual ~ICashDisplay() = default;
    /// The displayed coin count becomes the player's coins.
    virtual void ShowPlayerCash() = 0;
};

/// The facade's link to the coin display, attached with the logic owner's members. With none, a
/// refresh only tells the coin bars to redraw.
using CashDisplay = SeamLink<ICashDisplay>;
