// DataWiring: the cloud save's update prompt and restart.
#include "app/DataWiring.h"

#include "data/cloud/ICloudSaveHost.h"
#include "data/records/DataMng.h"
#include "home/UpdateAppLogic.h"
#include "shell/GameStart.h"
#include "shell/LogicMng.h"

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
}

} // namespace App
