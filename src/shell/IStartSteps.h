// The steps of the start sequence that belong to later subsystems; the executable provides them
// (app/StartWiring).
#pragma once
#include "core/util/SeamLink.h"
#include "engine/Task.h"

class IStartSteps {
public:
    virtual ~IStartSteps() = default;
    virtual void InitDebugPanel() = 0;
    virtual void OpenLoadingScreen() = 0;
    virtual Engine::Task<bool> InitAnalytics() = 0;
    /// Builds the logic owner and subscribes the impression-revenue logic.
    virtual void CreateLogic() = 0;
    virtual void InitAds() = 0;
    virtual void InitCrossPromotion() = 0;
    virtual void InitTrackers() = 0;
    /// Loads every design table; throws when one cannot be loaded.
    virtual Engine::Task<void> LoadTables() = 0;
    virtual Engine::Task<void> LoadToyCatalogue() = 0;
    virtual void InitLevelData() = 0;
    /// Writes the first-open defaults; true on the first start of an install.
    virtual bool SetFirstOpenDefaults() = 0;
    virtual void InitLogic() = 0;
    virtual void StartAudioBySetting() = 0;
    virtual void UpdateCashToDisplay() = 0;
    virtual void UnregisterNotifications() = 0;
    virtual void RegisterNotifications() = 0;
    virtual Engine::Task<void> PreloadToyAssets() = 0;
    /// The answer to a low-memory notice.
    virtual void UnloadLastLevelAssets() = 0;
    /// The frame of the started game.
    virtual void UpdateLogic() = 0;
};

/// Without a provider GameStart skips every one of these steps (not a first start).
using StartSteps = SeamLink<IStartSteps>;
