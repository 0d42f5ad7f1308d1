// DataWiring: the cloud save's update prompt, the settings' restore and the restore flow's ad check.
#include "app/DataWiring.h"

#include "data/cloud/CloudSaveLogic.h"
#include "data/records/DataMng.h"
#include "data/screens/SettingUI.h"
#include "home/UpdateAppLogic.h"
#include "shell/LogicMng.h"
#include "ui/UIUtil2.h"

namespace App {

void DataWiring::Install() {
    // The cloud save's update prompt opens the store page through the update logic.
    CloudSaveLogic::UpdateAppHook = [] {
        if (auto& update = LogicMng::Instance().UpdateAppLogic) update->UpdateApp();
    };
    // The restore flow asks the player record whether the ad removal is owned now.
    UIUtil2::IsRemoveAdHook = [] { return DataMng::Instance().PlayerData->IsRemoveAd(); };
    SettingUI::RestoreHook = [] { UIUtil2::OnRestore(); };
}

} // namespace App
