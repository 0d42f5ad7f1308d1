// The rating prompt (least form: what start-up needs of it).
#pragma once

class RateLogic {
public:
    /// Nothing to prepare.
    void Init();
};
