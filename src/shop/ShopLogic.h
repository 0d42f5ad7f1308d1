// The shop lists (least form: what start-up needs of it).
#pragma once
#include "ui/IShopListChoice.h"

/// Lends the screen facade its list choice while it lives.
class ShopLogic : public IShopListChoice {
public:
    ShopLogic();
    ~ShopLogic() override;
    ShopLogic(const ShopLogic&) = delete;
    ShopLogic& operator=(const ShopLogic&) = delete;

    /// 0: the simple list; other values: the full list.
    int NowShowListType = 0;

    int GetShopListType() override { return NowShowListType; }
    void SetShopListType(int type) override { NowShowListType = type; }
};
