// The versus event (least form: what start-up needs of it).
#pragma once

class PKActivityLogic {
public:
    /// Nothing to prepare yet.
    void Init();
};
