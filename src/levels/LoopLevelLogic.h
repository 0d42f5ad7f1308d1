// The loop levels' logic: which pass over the loop pools comes next.
#pragma once

class LoopLevelLogic {
public:
    LoopLevelLogic() = default;

    /// Prepares the logic's state from its record.
    void Init();
    /// One more pass past the last designed level (the record's loop index, saved).
    void addLoopIndex();
};
