// What the shop lists and the pass purchase ask of the battle pass, which lives in a later folder.
#pragma once
#include <string>

class IShopPass {
public:
    virtual ~IShopPass() = default;
    /// The player owns the pass ticket.
    virtual bool hasPass() = 0;
    /// The pass is unlocked for the player's level and its season runs or shows its result.
    virtual bool isGoResult() = 0;
    /// The product id of the season's pass group.
    virtual std::string getGroupIAPName() = 0;
};
