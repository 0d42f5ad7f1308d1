// Recorded opponents (least form: what start-up needs of it).
#pragma once

class OfflinePKLogic {
public:
    /// Nothing to prepare yet.
    void Init();
};
