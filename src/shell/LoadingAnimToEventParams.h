// The payload of "LoadingAnimTo": where the loading bar should move.
#pragma once
#include "core/event/BaseEventParams.h"

class LoadingAnimToEventParams : public BaseEventParams {
public:
    /// The bar's target fill, 0 to 1.
    float progress = 0;
};
