// The activity scheduler (least form: what start-up needs of it).
#pragma once

class GActivityManagerLogic {
public:
    /// Nothing to prepare yet.
    void Init();
};
