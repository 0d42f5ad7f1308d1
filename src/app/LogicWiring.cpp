// LogicWiring: the members of the logic owner in their construction order and Init order, and what
// each subsystem links up as they are built.
#include "app/LogicWiring.h"

#include "ads/AdLogic.h"
#include "ads/AllowTrackingLogic.h"
#include "ads/ISImpressionLevelRevenueLogic.h"
#include "app/HomeWiring.h"
#include "app/LevelFlowWiring.h"
#include "app/PlayWiring.h"
#include "app/PopupsWiring.h"
#include "app/RewardsWiring.h"
#include "app/ShopWiring.h"
#include "board/HintLogic.h"
#include "data/cloud/AccountLogic.h"
#include "data/records/AvatarLogic.h"
#include "data/cloud/CloudSaveLogic.h"
#include "data/records/DataMng.h"
#include "data/records/LevelStatLogic.h"
#include "data/records/PlayerStatLogic.h"
#include "data/records/SettingLogic.h"
#include "home/CheckPopupLogic.h"
#include "home/ChestLogic.h"
#include "home/DailyRewardLogic.h"
#include "home/MainUILogic.h"
#include "home/RateLogic.h"
#include "home/RewardBoxLogic.h"
#include "home/TurnOnNotificationLogic.h"
#include "home/UpdateAppLogic.h"
#include "home/UpdateAppRewardLogic.h"
#include "league/PKActivityLogic.h"
#include "league/RankLogic.h"
#include "levels/LevelAdjustmentLogic.h"
#include "levels/LoopLevelLogic.h"
#include "levels/UserTypeLogic.h"
#include "levels/WinContinuityLogic.h"
#include "pass/GActivityManagerLogic.h"
#include "pass/GoldenPassLogic.h"
#include "play/ctrl/GameCtrl.h"
#include "play/guide/GuideLogic.h"
#include "play/ctrl/TimerLogic.h"
#include "app/DuelWiring.h"
#include "shell/ILogicBuilder.h"
#include "shell/LogicMng.h"
#include "shell/RemoteConfigLogic.h"
#include "shop/IAPLogic.h"
#include "shop/OfferLogic.h"
#include "shop/RemoveAdLogic.h"
#include "shop/ShopLogic.h"
#include "versus/OfflinePKLogic.h"

namespace App {
namespace {

// What each subsystem links up once the members stand (constructors set only their own fields).

/// The pass: its scheduler asks the versus event for its windows through its seam.
/// The tutorial asks the pass whether it runs and for this week's toy.
void LinkPass(LogicMng& m) {
    // Copies pointers that must already be set, so Build calls this after its last member is made.
    // Here the scheduler is constructed well before PKActivityLogic, which is why it cannot
    // receive the link any earlier.
    m.GActivityManagerLogic->versusActivityInfo = m.PKActivityLogic;
    // Passes a bare address: the owner keeps the ownership.
    GuidePass::Attach(m.GoldenPassLogic.get());
}

/// The level: the controller's league, pass, ad policy and home page (held weakly, so they go with this
/// owner); the level dialogs' provider and the board host go with the world before and come with
/// this one.
void LinkPlay(LogicMng& m) {
    // GameCtrl is a singleton that outlasts any one owner, so each build must overwrite these
    // links or the controller would still point at the members of the previous build.
    GameCtrl::Instance().league = m.RankLogic;
    GameCtrl::Instance().pass = m.GoldenPassLogic;
    GameCtrl::Instance().home = m.MainUILogic;
    GameCtrl::Instance().ads = m.AdLogic;
    LevelFlowWiring::Install();
    PlayWiring::Install();
}

// Keeps no state of its own: everything it makes or records goes into the LogicMng it is given, so
// one instance can serve build after build. Init uses the members without null checks and
// therefore needs a completed Build on the same owner.
class MemberBuilder final : public ILogicBuilder {
public:
    void Build(LogicMng& m) override;
    void Init(LogicMng& m) override;
    // The account logic is the one member driven from here each frame. The check makes a call
    // before Build harmless.
    void Update(LogicMng& m) override {
        if (m.AccountLogic) m.AccountLogic->Update();
    }
};

// Makes the members first and connects them afterwards, because the wiring copies their pointers.
// No member's Init is called from this method, so the wiring must not count on initialised state.
void MemberBuilder::Build(LogicMng& m) {
    // Constructors set only their own fields, so this order (which the start relies on) is the only
    // dependency between the subsystems' members.
    m.RemoteConfigLogic = std::make_shared<::RemoteConfigLogic>();
    // A name is added only after its member stands, so if a constructor throws, the last entry is
    // the last member that was made. The list is only appended to here, never cleared.
    m.constructed.push_back("RemoteConfigLogic");
    m.CheckPopupLogic = std::make_shared<::CheckPopupLogic>();
    m.constructed.push_back("CheckPopupLogic");
    m.ShopLogic = std::make_shared<::ShopLogic>();
    m.constructed.push_back("ShopLogic");
    m.IAPLogic = std::make_shared<::IAPLogic>();
    m.constructed.push_back("IAPLogic");
    m.LevelStatLogic = std::make_shared<::LevelStatLogic>();
    m.constructed.push_back("LevelStatLogic");
    m.PlayerStatLogic = std::make_shared<::PlayerStatLogic>();
    m.constructed.push_back("PlayerStatLogic");
    m.AdLogic = std::make_shared<::AdLogic>();
    m.constructed.push_back("AdLogic");
    m.RateLogic = std::make_shared<::RateLogic>();
    m.constructed.push_back("RateLogic");
    m.RemoveAdLogic = std::make_shared<::RemoveAdLogic>();
    m.constructed.push_back("RemoveAdLogic");
    m.OfferLogic = std::make_shared<::OfferLogic>();
    m.constructed.push_back("OfferLogic");
    m.UpdateAppLogic = std::make_shared<::UpdateAppLogic>();
    m.constructed.push_back("UpdateAppLogic");
    m.UpdateAppRewardLogic = std::make_shared<::UpdateAppRewardLogic>();
    m.constructed.push_back("UpdateAppRewardLogic");
    m.DailyRewardLogic = std::make_shared<::DailyRewardLogic>();
    m.constructed.push_back("DailyRewardLogic");
    m.GuideLogic = std::make_shared<::GuideLogic>();
    m.constructed.push_back("GuideLogic");
    m.TurnOnNotificationLogic = std::make_shared<::TurnOnNotificationLogic>();
    m.constructed.push_back("TurnOnNotificationLogic");
    // A singleton of its own (as the boosters below): made here, in its place in the order, and lent.
    m.UserTypeLogic =
        std::shared_ptr<::UserTypeLogic>(std::shared_ptr<::UserTypeLogic>(), &::UserTypeLogic::Instance());
    m.constructed.push_back("UserTypeLogic");
    m.SettingLogic = std::make_shared<::SettingLogic>();
    m.constructed.push_back("SettingLogic");
    m.GActivityManagerLogic = std::make_shared<::GActivityManagerLogic>();
    m.constructed.push_back("GActivityManagerLogic");
    // The aliasing constructor with an empty owner gives a pointer that counts no references:
    // dropping the member never deletes the singleton. A weak_ptr taken from it would be empty and
    // lock() would give null, so this member and UserTypeLogic must not be lent weakly as the
    // others are.
    m.HintLogic = std::shared_ptr<::HintLogic>(std::shared_ptr<::HintLogic>(), &::HintLogic::Instance());
    m.constructed.push_back("HintLogic");
    m.TimerLogic = std::make_shared<::TimerLogic>();
    m.constructed.push_back("TimerLogic");
    m.RewardBoxLogic = std::make_shared<::RewardBoxLogic>();
    m.constructed.push_back("RewardBoxLogic");
    m.RankLogic = std::make_shared<::RankLogic>();
    m.constructed.push_back("RankLogic");
    m.AllowTrackingLogic = std::make_shared<::AllowTrackingLogic>();
    m.constructed.push_back("AllowTrackingLogic");
    m.CloudSaveLogic = std::make_shared<::CloudSaveLogic>();
    m.constructed.push_back("CloudSaveLogic");
    m.AccountLogic = std::make_shared<::AccountLogic>();
    m.constructed.push_back("AccountLogic");
    m.LevelAdjustmentLogic = std::make_shared<::LevelAdjustmentLogic>();
    m.constructed.push_back("LevelAdjustmentLogic");
    m.WinContinuityLogic = std::make_shared<::WinContinuityLogic>();
    m.constructed.push_back("WinContinuityLogic");
    m.LoopLevelLogic = std::make_shared<::LoopLevelLogic>();
    m.constructed.push_back("LoopLevelLogic");
    m.GoldenPassLogic = std::make_shared<::GoldenPassLogic>();
    m.constructed.push_back("GoldenPassLogic");
    m.ChestLogic = std::make_shared<::ChestLogic>();
    m.constructed.push_back("ChestLogic");
    m.MainUILogic = std::make_shared<::MainUILogic>();
    m.constructed.push_back("MainUILogic");
    // The member's name is shorter than its class's name; the list records the member's.
    m.ISImpressionRevenueLogic = std::make_shared<::ISImpressionLevelRevenueLogic>();
    m.constructed.push_back("ISImpressionRevenueLogic");
    m.AvatarLogic = std::make_shared<::AvatarLogic>();
    m.constructed.push_back("AvatarLogic");
    m.PKActivityLogic = std::make_shared<::PKActivityLogic>();
    m.constructed.push_back("PKActivityLogic");
    m.OfflinePKLogic = std::make_shared<::OfflinePKLogic>();
    m.constructed.push_back("OfflinePKLogic");
    // All 35 members stand from here on, and the links below may read any of them.
    LinkPass(m);
    LinkPlay(m);
    // Attaches MainUILogic as the coin display, so it has to follow that member's construction.
    RewardsWiring::Install(m);
    HomeWiring::Install(m);
    // Registers the dialog makers on CheckPopupLogic, which it uses without a null check. They are
    // in place before that queue's Init runs.
    PopupsWiring::Install(m);
    // Hands ShopLogic the pass and the offers, and the level controller its piggy bank; ShopLogic
    // has no step in Init, so this is its whole setup here.
    ShopWiring::Install(m);
}

// Runs the steps strictly in the order written, which is not Build's: AdLogic is made after
// PlayerStatLogic but initialised before it. Of the 35 members 27 have a step; the other eight,
// such as ShopLogic and SettingLogic, are ready once built and linked. GameCtrl is the 28th step.
void MemberBuilder::Init(LogicMng& m) {
    // Records the name before the call, the reverse of Build: if an Init throws, the last entry
    // names the step that failed. The lambda is called at once, so capturing by reference is fine.
    auto step = [&m](const char* name, auto&& init) {
        m.initialised.push_back(name);
        init();
    };
    step("RemoteConfigLogic", [&] { m.RemoteConfigLogic->Init(); });
    step("CheckPopupLogic", [&] { m.CheckPopupLogic->Init(); });
    step("IAPLogic", [&] { m.IAPLogic->Init(false); });
    step("AdLogic", [&] { m.AdLogic->Init(); });
    step("LevelStatLogic", [&] { m.LevelStatLogic->Init(); });
    step("PlayerStatLogic", [&] { m.PlayerStatLogic->Init(); });
    step("RateLogic", [&] { m.RateLogic->Init(); });
    step("GoldenPassLogic", [&] { m.GoldenPassLogic->Init(); });
    step("PKActivityLogic", [&] { m.PKActivityLogic->Init(); });
    step("OfflinePKLogic", [&] { m.OfflinePKLogic->Init(); });
    // Comes after the pass and both versus steps although it is constructed before them: it asks
    // PKActivityLogic for its windows, so that logic's Init has to be called first.
    step("GActivityManagerLogic", [&] { m.GActivityManagerLogic->Init(); });
    step("GuideLogic", [&] { m.GuideLogic->Init(); });
    step("TurnOnNotificationLogic", [&] { m.TurnOnNotificationLogic->Init(); });
    step("OfferLogic", [&] { m.OfferLogic->Init(); });
    step("TimerLogic", [&] { m.TimerLogic->Init(); });
    step("RewardBoxLogic", [&] { m.RewardBoxLogic->Init(); });
    step("RankLogic", [&] { m.RankLogic->Init(); });
    step("DailyRewardLogic", [&] { m.DailyRewardLogic->Init(); });
    step("AllowTrackingLogic", [&] { m.AllowTrackingLogic->Init(); });
    step("CloudSaveLogic", [&] { m.CloudSaveLogic->Init(); });
    step("AccountLogic", [&] { m.AccountLogic->Init(); });
    step("LevelAdjustmentLogic", [&] { m.LevelAdjustmentLogic->Init(); });
    step("WinContinuityLogic", [&] { m.WinContinuityLogic->Init(); });
    step("LoopLevelLogic", [&] { m.LoopLevelLogic->Init(); });
    step("ChestLogic", [&] { m.ChestLogic->Init(); });
    step("MainUILogic", [&] { m.MainUILogic->Init(); });
    // Not a member of the owner, so this name appears in initialised but not in constructed. Its
    // links to the league, pass, ads, home page, popups and piggy bank were all set during Build.
    step("GameCtrl", [&] { GameCtrl::Instance().Init(); });
    step("AvatarLogic", [&] { m.AvatarLogic->Init(); });
    // The buses were cleared when the start sequence reruns after a restore.
    DuelWiring::Install(m);
}

} // namespace

// Only attaches; nothing is built yet. The builder is static because Attach receives its bare
// address, which has to stay valid for every later build and frame.
void LogicWiring::Install() {
    static MemberBuilder builder;
    LogicBuilder::Attach(&builder);
}

} // namespace App
