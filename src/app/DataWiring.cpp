// DataWiring: the cloud save's update prompt, the settings' restore and the restore flow's ad check.
#include "app/DataWiring.h"

#include "data/cloud/ICloudSaveHost.h"
#include "data/records/DataMng.h"
#include "data/screens/SettingUI.h"
#include "home/UpdateAppLogic.h"
#include "shell/GameStart.h"
#include "shell/LogicMng.h"
#include "ui/UIUtil2.h"

namespace App {
namespace {

/// The cloud save's update prompt opens the store page through the update logic; its restart is
/// the running start-up's.
class CloudSaveOnApp final : public ICloudSaveHost {
public:
    void UpdateApp() override {
        if (auto& update = LogicMng::Instance().UpdateAppLogic) update->UpdateApp();
    }
    void Restart() override {
        if (GameStart::instance) GameStart::instance->restartApp();
    }
};

} // namespace

void DataWiring::Install() {
    static CloudSaveOnApp cloudSave;
    CloudSaveHost::Attach(&cloudSave);
    // The restore flow asks the player record whether the ad removal is owned now.
    UIUtil2::IsRemoveAdHook = [] { return DataMng::Instance().PlayerData->IsRemoveAd(); };
    SettingUI::RestoreHook = [] { UIUtil2::OnRestore(); };
}

} // namespace App
