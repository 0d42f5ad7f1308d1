// The analytics bootstrap: holds the wrapper's local record, which the cloud document carries.
#pragma once
#include <memory>

#include "analytics/FirebaseLocalData.h"
#include "engine/Singleton.h"
#include "engine/Task.h"

class FirebaseSDK : public Engine::Singleton<FirebaseSDK> {
public:
    /// The wrapper's local record, loaded from its file when the wrapper is created.
    std::shared_ptr<FirebaseLocalData> LocalData = std::make_shared<FirebaseLocalData>();

    /// Starts analytics; false at once on Amazon builds. No analytics service exists here, so
    /// this build reports the start as not done.
    Engine::Task<bool> Init();

private:
    friend class Engine::Singleton<FirebaseSDK>;
    FirebaseSDK();
};
