// The player profile (least form: what start-up needs of it).
#pragma once

class AvatarLogic {
public:
    /// Nothing to prepare yet.
    void Init();
};
