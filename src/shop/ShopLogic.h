// The shop lists (least form: what start-up needs of it).
#pragma once

class ShopLogic {
public:
    /// 0: the simple list; other values: the full list.
    int NowShowListType = 0;
};
