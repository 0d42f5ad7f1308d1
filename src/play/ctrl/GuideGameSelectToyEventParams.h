// Payload of "GuideGameSelectToy": the toy just picked into the slot row.
#pragma once
#include "board/ToyData.h"
#include "core/event/BaseEventParams.h"

class GuideGameSelectToyEventParams : public BaseEventParams {
public:
    ToyDataPtr toyData;
};
