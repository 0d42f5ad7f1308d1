// The tracking consent (least form: what start-up needs of it).
#pragma once

class AllowTrackingLogic {
public:
    /// Nothing to prepare.
    void Init();
};
