// UpdateAppLogic and UpdateAppRewardLogic: the update rule, the store call and the update reward.
#include "home/UpdateAppLogic.h"

#include "core/time/DateTimeUtil.h"
#include "core/track/RewardTrackEvents.h"
#include "core/util/NativeUtil.h"
#include "core/util/Util.h"
#include "data/records/DataMng.h"
#include "engine/Debug.h"
#include "home/UpdateAppRewardLogic.h"
#include "shell/AppConfig.h"
#include "shell/LogicMng.h"
#include "shell/VersionConfig.h"
#include "ui/UIHelp.h"

namespace {
// The highest version number a remote record may carry. The bound is inclusive: 1,000,000 passes
// and 1,000,001 makes StoreVersions drop the record.
constexpr int MaxVersion = 1'000'000;
} // namespace

std::string_view ToString(AppUpdateType type) {
    switch (type) {
    case AppUpdateType::ForceUpdate: return "ForceUpdate";
    case AppUpdateType::Update: return "Update";
    case AppUpdateType::None: break;
    }
    return "None";
}

// The six numbers are checked together before the store is looked at, so one bad Amazon value also
// silences the prompt of an Apple build. The {0, 0} that results is below AppVersion, and both
// GetUpdateType and IsNeedUpdate take it as nothing to update to.
std::pair<int, int> UpdateAppLogic::StoreVersions() {
    const VersionConfig v = AppConfig::VersionConfig();
    for (int value : {v.AppleSuggestVersion, v.AppleForceVersion, v.GPSuggestVersion, v.GPForceVersion,
                      v.AmazonSuggestVersion, v.AmazonForceVersion}) {
        if (value < 0 || value > MaxVersion) {
            Engine::Debug::LogError("VersionConfig out of range: no update prompt");
            return {0, 0};
        }
    }
    switch (Util::GetIapProvider()) {
    case IapProvider::Apple: return {v.AppleSuggestVersion, v.AppleForceVersion};
    case IapProvider::GP: return {v.GPSuggestVersion, v.GPForceVersion};
    case IapProvider::Amazon: return {v.AmazonSuggestVersion, v.AmazonForceVersion};
    }
    return {0, 0};
}

// Force is tested first, so neither the suggestion nor the day of the last prompt can hold it
// back. With AppVersion 5, a force of 6 gives ForceUpdate; a suggestion of 5 gives None, and one
// of 6 gives Update unless the prompt was already shown today.
AppUpdateType UpdateAppLogic::GetUpdateType() const {
    const auto [suggest, force] = StoreVersions();
    if (force > AppVersion) return AppUpdateType::ForceUpdate;
    if (suggest < AppVersion + 1) return AppUpdateType::None;
    const auto shown = DataMng::Instance().OtherData->UpdateShowTime;
    if (DateTimeUtil::CalcDiffDay(shown, DateTimeUtil::Now()) < 1) return AppUpdateType::None;
    return AppUpdateType::Update;
}

void UpdateAppLogic::Show() {
    // Recorded before the opening: the dialog's own look-up then reads a suggestion as shown today.
    auto other = DataMng::Instance().OtherData;
    other->UpdateShowTime = DateTimeUtil::Now();
    other->Save();
    UIHelp::Open("UpdateAppUI");
}

bool UpdateAppLogic::ShowIfNeeded() {
    if (!IsNeedToShow()) return false;
    Show();
    return true;
}

// Leaves UpdateShowTime out on purpose: a suggestion already shown today still counts as pending
// here, which keeps the update reward back until the newer build is installed.
bool UpdateAppLogic::IsNeedUpdate() const {
    const auto [suggest, force] = StoreVersions();
    return suggest >= AppVersion + 1 || force >= AppVersion + 1;
}

void UpdateAppLogic::UpdateApp() {
    Engine::Debug::Log("UpdateAppLogic UpdateApp");
    NativeUtil::GoToStore(AppConfig::PackageName::AppleAppId());
}

// Without a live UpdateAppLogic the pending check is skipped and the stored version alone decides.
// With AppVersion 5, a stored 4 is due and a stored 5 is not.
bool UpdateAppRewardLogic::IsNeedToShow() const {
    auto update = LogicMng::Live(&LogicMng::UpdateAppLogic);
    if (update && update->IsNeedUpdate()) return false;
    return DataMng::Instance().OtherData->UpdateRewardAppVersion < UpdateAppLogic::AppVersion;
}

void UpdateAppRewardLogic::Show() {
    // The version is stored with the coins at Collect: a kill before then brings the dialog back.
    UIHelp::Open("UpdateAppRewardUI");
}

bool UpdateAppRewardLogic::ShowIfNeeded() {
    if (!IsNeedToShow()) return false;
    Show();
    return true;
}

int UpdateAppRewardLogic::Collect() {
    auto& data = DataMng::Instance();
    const int coins = data.PlayerData->GetMulitplierCoinsByTimeoutFirstCash(UpdateAppRewardLogic::RewardRate);
    {
        // The block bounds the batch: the version mark and the coins belong to one save, since
        // coins saved without the mark could be collected again. The track event is raised after
        // the batch has ended.
        Orvane::Data::StorageHelp::SaveBatch batch;
        data.OtherData->UpdateRewardAppVersion = UpdateAppLogic::AppVersion;
        data.OtherData->Save();
        data.PlayerData->addCash(coins);
    }
    UpdateVersionRewardTrackEvent record;
    record.RewardCash = coins;
    record.Trigger();
    return coins;
}
