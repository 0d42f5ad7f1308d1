// Chest contents (least form: what start-up needs of it).
#pragma once

class ChestLogic {
public:
    /// Nothing to prepare.
    void Init();
};
