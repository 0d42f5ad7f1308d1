// Cloud save (least form: what start-up needs of it).
#pragma once

class CloudSaveLogic {
public:
    /// Nothing to prepare yet.
    void Init();
};
