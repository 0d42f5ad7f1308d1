// The battle-pass record: its stored form, season moves, the pass grant, and damaged records
// from a file or the cloud.
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "core/storage/SecurityUtil.h"
#include "core/storage/StorageHelp.h"
#include "engine/Files.h"
#include "PassTestSupport.h"

namespace PassTest {
namespace {

/// Step tables that note the record's calls.
struct Tables : IPassStepTables {
    // Counts the rebuilds of the step groups, so a test can tell one season move from a repeated
    // call that changes nothing.
    int rebuilt = 0;
    void initPassGroupData() override { ++rebuilt; }
    // A fixed answer that none of the record's defaults share; the season-move test looks for this
    // 40 in LevelGroup.
    int chooseLevelGroup() override { return 40; }
};

class PassDataTest : public PassFixture {
protected:
    std::filesystem::path File() const { return dataDir / "PassData.dat"; }
    // Encrypts with the storage key, so the text takes the same way in as a record the game saved.
    // The stream is a temporary: it is flushed and closed at the end of the statement, so the file
    // is complete before the caller reloads.
    void WriteRecordFile(const std::string& json) const {
        std::ofstream(File(), std::ios::binary) << SecurityUtil::Encrypt(json, Orvane::Data::StorageHelp::StorageKey());
    }
    // A missing file gives a null JSON value. Indexing that yields null again, so a test that
    // expects a saved field fails on its comparison.
    nlohmann::ordered_json ReadRecordFile() const {
        auto text = Engine::Files::ReadText(File().string());
        if (!text) return {};
        return nlohmann::ordered_json::parse(SecurityUtil::Decrypt(*text, Orvane::Data::StorageHelp::StorageKey()));
    }
};

TEST_F(PassDataTest, ANewRecordsStoredForm) {
    PassData record;
    // Comparing the dumped text pins the key names, their order and every default at once: a
    // renamed, moved or added key fails here.
    EXPECT_EQ(record.GetJObject().dump(),
              R"({"Version":1,"passTicket":false,"inPass":false,"Times":-1,"StartTime":"0001-01-01T00:00:00",)"
              R"("EndTime":"0001-01-01T00:00:00","LevelGroup":0,"CPassGroup":-1,"CDayOfWeek":-1,"NextTimes":-1,)"
              R"("Score":0,"Step":0,"BonusCash":0,"TimeStartTime":0,"RewardsClaimStatus":0,)"
              R"("PassRewardsClaimStatus":0,"gotReward":true,"PopStart":false,"ActivityNumber":0})");
    // Millisecond window times read back as the same UTC instants.
    record.StartTime = DateTime(2023, 5, 19, 4, 0, 0, 250, DateTimeKind::Utc);
    // Reading into a second record proves that the 250 milliseconds come from the JSON and not
    // from state left in the first one.
    PassData back;
    back.ReadMembers(record.GetJObject());
    EXPECT_EQ(back.StartTime, record.StartTime);
    // The kind is checked apart from the value, so an instant that comes back with the right
    // digits but not marked as UTC still fails.
    EXPECT_EQ(back.StartTime.Kind(), DateTimeKind::Utc);
}

TEST_F(PassDataTest, ANewSeasonClearsTheProgressOnceAndSaves) {
    SetRemote({{"GoldenPassPassGroup", 2}});
    PassData& d = Record();
    // NextTimes ahead of Times is what makes the call below a season move: 3 is taken over into
    // Times. The progress fields then get values other than their cleared ones, so each reset can
    // be seen.
    d.NextTimes = 3;
    d.Times = 2;
    d.passTicket = true;
    d.Score = 9;
    d.Step = 4;
    d.BonusCash = 30;
    d.RewardsClaimStatus = 7;
    d.PassRewardsClaimStatus = 3;
    d.gotReward = true;
    d.PopStart = true;
    Tables tables;
    d.initSetActivityTimes(tables);
    EXPECT_EQ(d.Times, 3);
    EXPECT_TRUE(d.inPass);
    EXPECT_EQ(d.CPassGroup, 2);
    EXPECT_EQ(d.LevelGroup, 40);
    EXPECT_EQ(tables.rebuilt, 1);
    for (int v : {d.Score, d.Step, d.BonusCash, d.RewardsClaimStatus, d.PassRewardsClaimStatus}) EXPECT_EQ(v, 0);
    EXPECT_FALSE(d.passTicket || d.gotReward || d.PopStart);
    // Read from the file, not from memory, because the move has to save the record itself.
    EXPECT_EQ(ReadRecordFile()["Times"], 3);

    // With the file gone, a second save would create it again. Times already equals NextTimes at
    // 3, so the second call must neither save nor rebuild, and the count stays at 1.
    std::filesystem::remove(File());
    d.initSetActivityTimes(tables);
    EXPECT_FALSE(std::filesystem::exists(File())) << "nothing new: not saved";
    EXPECT_EQ(tables.rebuilt, 1);
}

TEST_F(PassDataTest, ARecordWithoutGroupOnlyGetsItsGroup) {
    // Neither 0 nor -1 starts a season: Times stays at -1 and the score of 5 survives. Both rounds
    // work on the same record, so the group is put back to -1 each time.
    for (int next : {0, -1}) {
        PassData& d = Record();
        d.CPassGroup = -1;
        d.NextTimes = next;
        d.Score = 5;
        // Removing a file that does not exist is no error, so this works in either round. It makes
        // the file read below proof of a save made in this round.
        std::filesystem::remove(File());
        Tables tables;
        d.initSetActivityTimes(tables);
        EXPECT_EQ(d.CPassGroup, 1);
        EXPECT_EQ(d.Times, -1);
        EXPECT_EQ(d.Score, 5);
        EXPECT_EQ(tables.rebuilt, 1);
        EXPECT_EQ(ReadRecordFile()["CPassGroup"], 1);
    }
}

TEST_F(PassDataTest, ThePassFillsLivesToTheRaisedMaximumAndASecondDeliveryKeepsClaims) {
    auto& player = *DataMng::Instance().PlayerData;
    player.Life = 2;
    Record().setGoldenPass();
    EXPECT_TRUE(Record().passTicket);
    // The grant sets bit 0 of the claim mask, which was 0 in a new record.
    EXPECT_EQ(Record().PassRewardsClaimStatus, 1);
    EXPECT_EQ(player.Life, 10);
    EXPECT_EQ(ReadRecordFile()["passTicket"], true);

    // The second delivery must add bit 0 and leave the others: 0b1010 becomes 0b1011. Assigning 1
    // would wipe the two claims, and the player could collect them again.
    Record().PassRewardsClaimStatus = 0b1010;  // claimed pass cells of steps 1 and 3
    Record().setGoldenPass();
    EXPECT_EQ(Record().PassRewardsClaimStatus, 0b1011);
    EXPECT_EQ(player.Life, 10);
}

// One damaged record and what must hold once it is loaded. The label becomes part of the test's
// name, so it has to be unique and made of letters and digits.
struct DamagedCase {
    const char* label;
    const char* json;
    std::function<void(const PassData&)> check;
};

class DamagedRecords : public PassDataTest, public ::testing::WithParamInterface<DamagedCase> {};

TEST_P(DamagedRecords, AreBoundedOnLoadAndStartNoSeasonOfTheirOwn) {
    WriteRecordFile(GetParam().json);
    // The file has to be written before this reset: the reset drops the record held in memory, and
    // the next one is read from disk.
    DataMng::ResetInstance();
    MakeLogic();
    // Checked before the season is computed, since that computation writes season fields of its
    // own and could hide a value that was not bounded on load.
    GetParam().check(Record());
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "PassData:"));
    // The season that follows is the grid's current one.
    ASSERT_TRUE(Compute());
    EXPECT_EQ(Record().StartTime, Utc(2023, 5, 19, 4, 0, 0));
}

// An activity number out of range, 99 or -3, falls back to 1, while a step is clamped to the
// nearer end: 50 becomes 31, -2 becomes 0. 31 is the highest bit number of a 32-bit mask.
// 2147483647 is the largest int, so a season counter there has no next value without overflow and
// NextTimes goes back to -1. A window that ends before it starts only has to come out in order.
INSTANTIATE_TEST_SUITE_P(
    PassData, DamagedRecords,
    ::testing::Values(
        DamagedCase{"activityNumberTooLarge", R"({"ActivityNumber":99})",
                    [](const PassData& d) { EXPECT_EQ(d.ActivityNumber, 1); }},
        DamagedCase{"activityNumberNegative", R"({"ActivityNumber":-3})",
                    [](const PassData& d) { EXPECT_EQ(d.ActivityNumber, 1); }},
        DamagedCase{"stepBeyondTheMasks", R"({"Step":50})", [](const PassData& d) { EXPECT_EQ(d.Step, 31); }},
        DamagedCase{"stepNegative", R"({"Step":-2})", [](const PassData& d) { EXPECT_EQ(d.Step, 0); }},
        DamagedCase{"scoreNegative", R"({"Score":-5,"Times":1,"NextTimes":1,"gotReward":false})",
                    [](const PassData& d) { EXPECT_EQ(d.Score, 0); }},
        DamagedCase{"bankNegative", R"({"BonusCash":-40})", [](const PassData& d) { EXPECT_EQ(d.BonusCash, 0); }},
        DamagedCase{"seasonCounterWithoutSuccessor", R"({"Times":2147483647,"NextTimes":2147483647})",
                    [](const PassData& d) { EXPECT_EQ(d.NextTimes, -1); }},
        DamagedCase{"windowEndsBeforeItStarts",
                    R"({"StartTime":"2023-05-20T00:00:00Z","EndTime":"2023-05-01T00:00:00Z","NextTimes":4,"Times":4})",
                    [](const PassData& d) { EXPECT_LE(d.StartTime, d.EndTime); }}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(PassDataTest, WindowTimesWrittenWithAZoneOffsetAreTheSameUtcInstants) {
    // Berlin is two hours ahead of UTC in May, so a time kept as local would show up as 06:00
    // instead of 04:00.
    Engine::DeviceClock::SetFakeTimeZone("Europe/Berlin");
    WriteRecordFile(R"({"Times":1,"NextTimes":1,"gotReward":false,"inPass":true,"CPassGroup":1,)"
                    R"("StartTime":"2023-05-19T06:00:00+02:00","EndTime":"2023-05-26T05:59:59+02:00"})");
    DataMng::ResetInstance();
    MakeLogic();
    EXPECT_EQ(Record().StartTime, Utc(2023, 5, 19, 4, 0, 0));
    EXPECT_EQ(Record().EndTime, Utc(2023, 5, 26, 3, 59, 59));
    ASSERT_TRUE(Compute());
    EXPECT_EQ(Record().NextTimes, 1) << "the stored window is the running one";
    EXPECT_EQ(Status(), GActivityStatus::Go);
    // The fake clock stands still between the two sides. From 2023-05-20 10:00:00 to the window's
    // end is 5 days 17:59:59, or 496799 seconds.
    EXPECT_EQ(Pass().getActivityLeftTime(), static_cast<int>((Utc(2023, 5, 26, 3, 59, 59) - SeasonTime::Now()).TotalSeconds()));
}

TEST_F(PassDataTest, ARestoredCloudRecordIsBoundedWhenThePassStartsAgain) {
    // This way in does not pass through the record file, so the bounds must also be applied when
    // MakeLogic starts the pass; the checks come after that call.
    DataMng::Instance().SetAllData(R"({"PassData":{"Score":-4,"Step":-1,"ActivityNumber":1000}})");
    MakeLogic();
    EXPECT_EQ(Record().Score, 0);
    EXPECT_EQ(Record().Step, 0);
    EXPECT_EQ(Record().ActivityNumber, 1);
}

TEST_F(PassDataTest, WithoutWeeklyToyRowsThereIsNoSeason) {
    // Drops the tables the fixture loaded. The computation must then report false, log the cause
    // once and leave NextTimes at -1, so no season begins.
    GameTable::Reset();
    MakeLogic();
    EXPECT_FALSE(Compute());
    EXPECT_EQ(log.Count("GoldenPassItem table has no rows"), 1u);
    EXPECT_EQ(Status(), GActivityStatus::None);
    EXPECT_EQ(Record().NextTimes, -1);
}

TEST_F(PassDataTest, ANonPositiveSeasonLengthUsesAWeek) {
    // A length of 0 cannot divide time into seasons. The week used instead runs from 05-19
    // 04:00:00 and ends one second before the next one starts, at 05-26 03:59:59.
    SetRemote({{"GoldenPassKeepTime", 0}});
    MakeLogic();
    ASSERT_TRUE(Compute());
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "GoldenPassKeepTime: the remote value 0"));
    EXPECT_EQ(Record().EndTime, Utc(2023, 5, 26, 3, 59, 59));
}

TEST_F(PassDataTest, AnOriginThatDoesNotParseCountsFromTheEarliestDateTime) {
    SetRemote({{"GoldenPassFirstActivityStartTime", "next monday"}});
    MakeLogic();
    ASSERT_TRUE(Compute());
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Golden Pass FirstActivityStartTime parse failed! : next monday"));
    // Weeks from 0001-01-01 04:00 (a Monday): the window starts on a Monday at 04:00.
    EXPECT_EQ(Record().StartTime.DayOfWeek(), Orvane::DayOfWeek::Monday);
    EXPECT_EQ(Record().StartTime.Hour(), 4);
    // With the clock on Saturday 2023-05-20, the week counted from the earliest date starts on
    // Monday 05-15 at 04:00.
    EXPECT_TRUE(SeasonTime::InWindow(SeasonTime::Now(), Record().StartTime, Record().EndTime));
}

} // namespace
} // namespace PassTest
