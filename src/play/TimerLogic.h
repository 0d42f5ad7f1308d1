// Timer texts (least form: what start-up needs of it).
#pragma once

class TimerLogic {
public:
    /// Nothing to prepare yet.
    void Init();
};
