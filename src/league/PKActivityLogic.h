// The versus event (least form: what start-up and the activity scheduler need of it).
#pragma once
#include "pass/IVersusActivityInfo.h"

class PKActivityLogic : public IVersusActivityInfo {
public:
    /// Nothing to prepare yet.
    void Init();
    /// No versus windows yet: always false.
    Engine::Task<bool> GetActivityInfo() override;
};
