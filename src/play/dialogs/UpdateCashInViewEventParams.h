// Payload of "UpdateCashInView": the coin bars count the displayed coins from one value to another.
#pragma once
#include "core/event/BaseEventParams.h"

class UpdateCashInViewEventParams : public BaseEventParams {
public:
    int from = 0;
    int to = 0;
    UpdateCashInViewEventParams(int f, int t) : from(f), to(t) {}
};
