// What the screen facade asks of the shop lists, which live in a later folder.
#pragma once

class IShopListChoice {
public:
    virtual ~IShopListChoice() = default;
    /// Which shop list the shop screen shows: 0 the simple list, other values the full list.
    virtual int GetShopListType() = 0;
    virtual void SetShopListType(int type) = 0;
};

/// The facade's link to the shop lists: non-owning, cleared by the provider as it goes.
class ShopListChoice {
public:
    static void Attach(IShopListChoice* provider);
    /// Clears the link when it is `provider` (any provider when null).
    static void Detach(const IShopListChoice* provider = nullptr);
    static IShopListChoice* Get();
};
