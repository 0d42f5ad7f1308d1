// The update prompts: the store's versions against the build's, once a day for a suggestion, the
// remote record as outside input, and the update reward kept until it is collected.
#include <memory>

#include <gtest/gtest.h>

#include "data/RecordTestSupport.h"
#include "data/records/DataMng.h"
#include "home/UpdateAppLogic.h"
#include "home/UpdateAppRewardLogic.h"
#include "engine/Application.h"
#include "shell/LogicMng.h"

namespace {

using Orvane::DateTime;

// Checks when the update prompt and the update reward are offered, from a remote VersionConfig
// record, a fake local time and the player's saved records. A test announces versions through
// Versions and then asks `update` or `reward`. The expected results place the running build at
// version 5. SetUp also installs a separate UpdateAppLogic in LogicMng, which TearDown takes out
// again.
class UpdatePromptTest : public RecordTest::RecordFixture {
protected:
    void SetUp() override {
        RecordFixture::SetUp();
        LogicMng::Instance().UpdateAppLogic = std::make_shared<UpdateAppLogic>();
        // The desktop build counts as the Apple store: its pair is the one that counts.
    }
    void TearDown() override {
        LogicMng::Instance().UpdateAppLogic.reset();
        Engine::SystemInfo::Reset();
        RecordFixture::TearDown();
    }
    static OtherData& Other() { return *DataMng::Instance().OtherData; }
    // The record travels as JSON text inside a configuration value, hence the dump. The test for
    // malformed text calls SetRemote itself.
    void Versions(nlohmann::json record) { SetRemote({{"VersionConfig", record.dump()}}); }
    UpdateAppLogic update;
    UpdateAppRewardLogic reward;
};

TEST_F(UpdatePromptTest, TheStoresPairDecidesTheUpdateType) {
    struct Case {
        const char* name;
        nlohmann::json record;
        AppUpdateType type;
        bool pending;
    };
    // A version has to be above the build's 5 to count, so forcing or suggesting 5 announces
    // nothing. In the last row the -1 belongs to another store, yet the whole record is dropped
    // and the forced 6 with it.
    const Case cases[] = {
        {"nothing announced", nlohmann::json::object(), AppUpdateType::None, false},
        {"force 5, suggest 6", {{"AppleForceVersion", 5}, {"AppleSuggestVersion", 6}}, AppUpdateType::Update, true},
        {"force 6", {{"AppleForceVersion", 6}}, AppUpdateType::ForceUpdate, true},
        {"suggest 5", {{"AppleSuggestVersion", 5}}, AppUpdateType::None, false},
        {"another store's pair", {{"GPForceVersion", 9}, {"AmazonSuggestVersion", 9}}, AppUpdateType::None, false},
        {"out of range", {{"AppleForceVersion", 6}, {"GPSuggestVersion", -1}}, AppUpdateType::None, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Versions(c.record);
        EXPECT_EQ(update.GetUpdateType(), c.type);
        EXPECT_EQ(update.IsNeedUpdate(), c.pending);
    }
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "VersionConfig out of range"));
}

TEST_F(UpdatePromptTest, AMalformedRecordReadsAsNoUpdate) {
    // Two kinds of damage: text that is not JSON, then valid JSON with a word where a number
    // belongs.
    SetRemote({{"VersionConfig", "{not json"}});
    EXPECT_EQ(update.GetUpdateType(), AppUpdateType::None);
    SetRemote({{"VersionConfig", R"({"AppleForceVersion":"six"})"}});
    EXPECT_EQ(update.GetUpdateType(), AppUpdateType::None);
}

TEST_F(UpdatePromptTest, ASuggestedUpdateShowsOncePerCalendarDayAForcedOneAlways) {
    Versions({{"AppleSuggestVersion", 6}});
    SetLocalNow(DateTime(2026, 3, 2, 23, 0, 0));
    EXPECT_TRUE(update.ShowIfNeeded());
    EXPECT_FALSE(update.ShowIfNeeded()) << "the same day";
    // Only 61 minutes after the first showing, but past midnight: the date decides, not 24 hours.
    SetLocalNow(DateTime(2026, 3, 3, 0, 1, 0));
    EXPECT_TRUE(update.ShowIfNeeded()) << "the next calendar day";

    Versions({{"AppleForceVersion", 6}});
    EXPECT_TRUE(update.ShowIfNeeded());
    EXPECT_TRUE(update.ShowIfNeeded());
}

TEST_F(UpdatePromptTest, TheRewardComesBackUntilItIsCollected) {
    LoadTables();
    // 4 is below the build's 5, which makes the reward due.
    Other().UpdateRewardAppVersion = 4;
    Other().Save();
    EXPECT_TRUE(reward.IsNeedToShow());
    reward.Show();
    // Killed on the dialog: the next start offers it again.
    DataMng::ResetInstance();
    // The reset dropped the records in memory, so this reads what was saved: showing the dialog
    // must not mark the reward as taken.
    EXPECT_TRUE(reward.IsNeedToShow());
    const int cash = DataMng::Instance().PlayerData->Cash;
    EXPECT_EQ(reward.Collect(), 125);
    // The test saves nothing itself here, so the cash and the version found after the reset were
    // stored by Collect.
    DataMng::ResetInstance();
    EXPECT_EQ(DataMng::Instance().PlayerData->Cash, cash + 125);
    EXPECT_EQ(Other().UpdateRewardAppVersion, 5);
    EXPECT_FALSE(reward.IsNeedToShow());

    // A pending update holds the reward back.
    Other().UpdateRewardAppVersion = 4;
    // The reward is due again at 4, so only the suggested version 6 can explain the refusal.
    Versions({{"AppleSuggestVersion", 6}});
    EXPECT_FALSE(reward.IsNeedToShow());
}

} // namespace
