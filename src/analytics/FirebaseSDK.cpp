// The analytics bootstrap's local record and its place in the cloud document.
#include "analytics/FirebaseSDK.h"

#include "core/storage/StorageHelp.h"
#include "data/records/DataMng.h"

FirebaseSDK::FirebaseSDK() {
    Orvane::Data::StorageHelp::Load(LocalData);
    DataMng::HoldElsewhere<FirebaseLocalData>(
        []() -> std::shared_ptr<FirebaseLocalData>& { return FirebaseSDK::Instance().LocalData; });
}

Engine::Task<bool> FirebaseSDK::Init() { co_return false; }
