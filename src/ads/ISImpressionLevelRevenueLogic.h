// Impression revenue of the mediation SDK (least form: what start-up needs of it).
#pragma once

class ISImpressionLevelRevenueLogic {
public:
    bool registered = false;
    /// Subscribes to the mediation SDK's impression notifications.
    void RegisterCB() { registered = true; }
};
