// The logic owner: one object of each feature logic for the life of the process.
//
// The members' classes belong to the later subsystems, so they are only named here; the
// executable provides how they are built and initialised (ILogicBuilder, app/LogicWiring), in the fixed orders
// the rest of the game relies on. A folder reaches a member whose class it may include.
#pragma once
#include <memory>
#include <string>
#include <vector>

class RemoteConfigLogic;
class CheckPopupLogic;
class ShopLogic;
class IAPLogic;
class LevelStatLogic;
class PlayerStatLogic;
class AdLogic;
class RateLogic;
class RemoveAdLogic;
class OfferLogic;
class UpdateAppLogic;
class UpdateAppRewardLogic;
class DailyRewardLogic;
class GuideLogic;
class TurnOnNotificationLogic;
class UserTypeLogic;
class SettingLogic;
class GActivityManagerLogic;
class HintLogic;
class TimerLogic;
class RewardBoxLogic;
class RankLogic;
class AllowTrackingLogic;
class CloudSaveLogic;
class AccountLogic;
class LevelAdjustmentLogic;
class WinContinuityLogic;
class LoopLevelLogic;
class GoldenPassLogic;
class ChestLogic;
class MainUILogic;
class ISImpressionLevelRevenueLogic;
class AvatarLogic;
class PKActivityLogic;
class OfflinePKLogic;

class LogicMng {
public:
    /// The single logic owner, built (with its 35 members) on first use.
    static LogicMng& Instance();
    static bool HasInstance();
    /// One member of the owner, or none when there is no owner; never builds the owner (screens use it).
    template <class T>
    static std::shared_ptr<T> Live(std::shared_ptr<T> LogicMng::*member) {
        return HasInstance() ? Instance().*member : nullptr;
    }
    /// Drops the owner (a fresh process in tests; the in-process restart keeps it).
    static void Reset();

    /// Initialises the members in the fixed order.
    void Init();
    /// The frame: the account logic's pump.
    void Update();

    std::shared_ptr<::RemoteConfigLogic> RemoteConfigLogic;
    std::shared_ptr<::CheckPopupLogic> CheckPopupLogic;
    std::shared_ptr<::ShopLogic> ShopLogic;
    std::shared_ptr<::IAPLogic> IAPLogic;
    std::shared_ptr<::LevelStatLogic> LevelStatLogic;
    std::shared_ptr<::PlayerStatLogic> PlayerStatLogic;
    std::shared_ptr<::AdLogic> AdLogic;
    std::shared_ptr<::RateLogic> RateLogic;
    std::shared_ptr<::RemoveAdLogic> RemoveAdLogic;
    std::shared_ptr<::OfferLogic> OfferLogic;
    std::shared_ptr<::UpdateAppLogic> UpdateAppLogic;
    std::shared_ptr<::UpdateAppRewardLogic> UpdateAppRewardLogic;
    std::shared_ptr<::DailyRewardLogic> DailyRewardLogic;
    std::shared_ptr<::GuideLogic> GuideLogic;
    std::shared_ptr<::TurnOnNotificationLogic> TurnOnNotificationLogic;
    std::shared_ptr<::UserTypeLogic> UserTypeLogic;
    std::shared_ptr<::SettingLogic> SettingLogic;
    std::shared_ptr<::GActivityManagerLogic> GActivityManagerLogic;
    std::shared_ptr<::HintLogic> HintLogic;
    std::shared_ptr<::TimerLogic> TimerLogic;
    std::shared_ptr<::RewardBoxLogic> RewardBoxLogic;
    std::shared_ptr<::RankLogic> RankLogic;
    std::shared_ptr<::AllowTrackingLogic> AllowTrackingLogic;
    std::shared_ptr<::CloudSaveLogic> CloudSaveLogic;
    std::shared_ptr<::AccountLogic> AccountLogic;
    std::shared_ptr<::LevelAdjustmentLogic> LevelAdjustmentLogic;
    std::shared_ptr<::WinContinuityLogic> WinContinuityLogic;
    std::shared_ptr<::LoopLevelLogic> LoopLevelLogic;
    std::shared_ptr<::GoldenPassLogic> GoldenPassLogic;
    std::shared_ptr<::ChestLogic> ChestLogic;
    std::shared_ptr<::MainUILogic> MainUILogic;
    std::shared_ptr<::ISImpressionLevelRevenueLogic> ISImpressionRevenueLogic;
    std::shared_ptr<::AvatarLogic> AvatarLogic;
    std::shared_ptr<::PKActivityLogic> PKActivityLogic;
    std::shared_ptr<::OfflinePKLogic> OfflinePKLogic;

    /// The member names in the order their objects were built, and in the order Init called them
    /// (the level controller, which is no member, as "GameCtrl").
    std::vector<std::string> constructed;
    std::vector<std::string> initialised;

private:
    LogicMng();
};
