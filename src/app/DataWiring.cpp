// DataWiring: the cloud save's update prompt.
#include "app/DataWiring.h"

#include "data/cloud/CloudSaveLogic.h"
#include "data/records/DataMng.h"
#include "home/UpdateAppLogic.h"
#include "shell/LogicMng.h"

namespace App {

void DataWiring::Install() {
    // The cloud save's update prompt opens the store page through the update logic.
    CloudSaveLogic::UpdateAppHook = [] {
        if (auto& update = LogicMng::Instance().UpdateAppLogic) update->UpdateApp();
    };
}

} // namespace App
