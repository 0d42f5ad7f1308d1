// The analytics bootstrap: holds the wrapper's local record, which the cloud document carries.
#pragma once
#include <memory>

#include "analytics/FirebaseLocalData.h"
#include "engine/Singleton.h"

class FirebaseSDK : public Engine::Singleton<FirebaseSDK> {
public:
    /// The wrapper's local record, loaded from its file when the wrapper is created.
    std::shared_ptr<FirebaseLocalData> LocalData = std::make_shared<FirebaseLocalData>();

private:
    friend class Engine::Singleton<FirebaseSDK>;
    FirebaseSDK();
};
