// The battle pass (least form: what start-up needs of it).
#pragma once

class GoldenPassLogic {
public:
    /// Nothing to prepare yet.
    void Init();
};
