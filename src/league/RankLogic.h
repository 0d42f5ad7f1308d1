// The star league (least form: what start-up needs of it).
#pragma once

class RankLogic {
public:
    /// Nothing to prepare yet.
    void Init();
};
