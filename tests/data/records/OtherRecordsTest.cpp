// The other records: their files, the statistics restamp, the settings switch and the small rules.
#include <string>

#include <gtest/gtest.h>

#include "data/records/DataMng.h"
#include "data/RecordTestSupport.h"

using RecordTest::Json;

namespace {

class OtherRecordsTest : public RecordTest::RecordFixture {
protected:
    // Asks for the instance on each call, so it stays right after DataMng::ResetInstance().
    // References taken before a reset belong to the old records and must not be used afterwards.
    DataMng& Mng() { return DataMng::Instance(); }
};

TEST_F(OtherRecordsTest, AnOlderStatisticsRecordIsRestampedAndSavedOnLoad) {
    WriteRecordFile("StatData", R"({"Version":2,"Dollar":4.99,"PayNum":1})");
    auto& stat = *Mng().StatData;
    EXPECT_EQ(stat.Version, 3);
    EXPECT_EQ(stat.Dollar, 4.99f);
    // The new version reaches the file during the load itself, without a call to Save() here, and
    // the other values are carried over.
    Json saved = ReadRecordFile("StatData");
    EXPECT_EQ(saved["Version"], 3);
    EXPECT_EQ(saved["PayNum"], 1);
}

TEST_F(OtherRecordsTest, ACurrentStatisticsRecordLoadsWithoutASave) {
    WriteRecordFile("StatData", R"({"Version":3,"Dollar":1.5})");
    // Time and text are both compared: the text alone would miss a rewrite with equal content, and
    // the time alone could miss a write within the clock's resolution.
    auto before = std::filesystem::last_write_time(FilePath("StatData"));
    std::string text = *Engine::Files::ReadText(FilePath("StatData"));
    EXPECT_EQ(Mng().StatData->Dollar, 1.5f);
    EXPECT_EQ(*Engine::Files::ReadText(FilePath("StatData")), text);
    EXPECT_EQ(std::filesystem::last_write_time(FilePath("StatData")), before);
}

TEST_F(OtherRecordsTest, AFreshOtherDataKeepsItsTrueDefaultsAndANullCampaign) {
    Json j = Mng().OtherData->GetJObject();
    EXPECT_EQ(j["IsOrganic"], true);
    EXPECT_EQ(j["IsRVShowMeAgain"], true);
    EXPECT_TRUE(j["Campaign"].is_null());
    EXPECT_EQ(j["socialSignInType"], 0);
    EXPECT_EQ(j["LastDailyBonusTime"], "0001-01-01T00:00:00");

    auto& other = *Mng().OtherData;
    other.Campaign = "summer";
    other.socialSignInType = SocialType::Apple;
    other.RVDateCounts = {{"20260302", 4}};
    other.Save();
    // Drops the records in memory, so the values checked next can only come from the file.
    DataMng::ResetInstance();
    EXPECT_EQ(Mng().OtherData->Campaign, "summer");
    EXPECT_EQ(Mng().OtherData->socialSignInType, SocialType::Apple);
    ASSERT_EQ(Mng().OtherData->RVDateCounts.size(), 1u);
    EXPECT_EQ(Mng().OtherData->RVDateCounts[0].Count, 4);
}

TEST_F(OtherRecordsTest, TheNotificationSwitchReportsRealChangesOnly) {
    RecordTest::TrackRecorder track;
    track.Listen("SetNotification");
    // The file leaves out the notification switch on purpose: an absent member must mean on, not
    // false.
    WriteRecordFile("SettingData", R"({"Sound":false})");
    auto& setting = *Mng().SettingData;
    EXPECT_FALSE(setting.Sound);
    EXPECT_TRUE(setting.Notification()) << "a file without the switch keeps notifications on";
    // Setting the value it already has must send nothing; only the change to false below counts as
    // an event.
    setting.Notification(true);
    EXPECT_TRUE(track.seen.empty());
    setting.Notification(false);
    ASSERT_EQ(track.seen.size(), 1u);
    EXPECT_EQ(track.seen[0].dump(), R"({"IsNotification":false,"Type":"SetNotification"})");

    setting.Save();
    DataMng::ResetInstance();
    EXPECT_FALSE(Mng().SettingData->Notification());
    EXPECT_EQ(track.seen.size(), 1u) << "loading reports nothing";
}

TEST_F(OtherRecordsTest, TheFailureRecordCountsAndClears) {
    auto& record = *Mng().RecordData;
    record.AddFailCount(30);
    record.AddFailCount(30);
    EXPECT_EQ(record.FailCount, 2);
    // The first clear happens with 2 failures counted: it puts 30 into FailSet and resets the
    // counter. The second finds a count of 0 and takes 30 out again.
    record.ClearFailCount(30);
    EXPECT_TRUE(record.FailSet.count(30));
    EXPECT_EQ(record.FailCount, 0);
    record.ClearFailCount(30);
    EXPECT_FALSE(record.FailSet.count(30));
    EXPECT_TRUE(log.Contains("<color=green>RecordData-->ClearFailCount</color> 2 30"));

    // Eleven times go in and ten stay, newest first: 11 leads the list and the oldest entry, 1, is
    // dropped.
    for (int t = 1; t <= 11; ++t) record.AddSuccessTimeRecord(30, t);
    EXPECT_EQ(record.countSuccessTimeDic[30], (std::vector<int>{11, 10, 9, 8, 7, 6, 5, 4, 3, 2}));
    Json saved = ReadRecordFile("RecordData");
    EXPECT_EQ(saved["countSuccessTimeDic"]["30"].size(), 10u);
    // The set is stored as a JSON object, so an empty one is written as {} and not as [].
    EXPECT_EQ(saved["FailSet"].dump(), "{}");
}

TEST_F(OtherRecordsTest, TimesLeftAreReadAtTheirQuantiles) {
    WriteRecordFile("MatchRecordData", R"({"LeftMatchTimeDic":{"5":[1000,2000,3000,4000,5000],"6":[]}})");
    auto& match = *Mng().MatchRecordData;
    // With five entries, a rate of 0.8 lands on 5000, which is returned as 5, in thousands.
    // getMiddleLeftTime() returns its entry undivided, so the middle one stays 3000.
    EXPECT_EQ(match.getLeftTime(5, 0.8f), 5);
    EXPECT_EQ(match.getMiddleLeftTime(5), 3000);
    // Key 4 is absent and key 6 has an empty list. Both must give 0, with no entry read from a
    // list that has none.
    for (int missing : {4, 6}) {
        EXPECT_EQ(match.getLeftTime(missing, 0.8f), 0);
        EXPECT_EQ(match.getMiddleLeftTime(missing), 0);
    }
    EXPECT_EQ(match.getLeftTime(5, 1.0f), 5) << "a rate of 1 stays on the last entry";

    // The position in the list becomes the key: 2500 is filed under 0 and 900 under 1. A later
    // call adds to the existing lists, and its 100 goes in front of 2500.
    match.addLeftTimeRecord({2500, 900});
    EXPECT_EQ(match.LeftMatchTimeDic[0], (std::vector<int>{2500}));
    EXPECT_EQ(match.LeftMatchTimeDic[1], (std::vector<int>{900}));
    match.addLeftTimeRecord({100});
    EXPECT_EQ(match.LeftMatchTimeDic[0], (std::vector<int>{100, 2500}));
    EXPECT_EQ(ReadRecordFile("MatchRecordData")["LeftMatchTimeDic"]["0"], Json::parse("[100,2500]"));
}

TEST_F(OtherRecordsTest, AWordIsFoundWithAllItsParts) {
    // With "ice" alone the word is still open; adding "cream" completes "ice-cream", although the
    // hyphen belongs to neither part.
    TargetWordHintInfoData hint{"ice-cream", {"ice"}};
    EXPECT_FALSE(hint.isFoundedWord());
    hint.subList.push_back("cream");
    EXPECT_TRUE(hint.isFoundedWord());
    EXPECT_TRUE(Mng().LastPuzzleData->GetJObject()["TargetWordHintInfo"].is_null());
}

TEST_F(OtherRecordsTest, TheProfileSavesOnlyChanges) {
    auto& avatar = *Mng().AvatarData;
    // Both values equal the defaults, so the setters must not write a file. The real changes below
    // are saved by the setters themselves.
    avatar.setName("");
    avatar.setAvatarIndex(0);
    EXPECT_FALSE(HasFile("AvatarData"));
    avatar.setName("Pip");
    avatar.setAvatarIndex(12);
    EXPECT_EQ(ReadRecordFile("AvatarData").dump(),
              R"({"Version":2,"hasOpenUI":false,"AvatarName":"Pip","AvatarIndex":12})");
}

TEST_F(OtherRecordsTest, LevelStatisticsKeepOnlyThePlayCount) {
    auto& stats = *Mng().LevelStatData;
    LevelStatInfo info;
    info.PlayNum = 1;
    info.HintNum = 4;
    // Four hints are stored in memory, but the file carries the play count alone, so after the
    // reload HintNum is back at 0.
    stats.Level2StatInfo[7] = info;
    stats.Save();
    EXPECT_EQ(ReadRecordFile("LevelStatData").dump(), R"({"Version":1,"Level2StatInfo":{"7":{"Version":1,"PlayNum":1}}})");
    DataMng::ResetInstance();
    EXPECT_EQ(Mng().LevelStatData->Level2StatInfo[7].PlayNum, 1);
    EXPECT_EQ(Mng().LevelStatData->Level2StatInfo[7].HintNum, 0);
}

TEST_F(OtherRecordsTest, TheOpponentSamplesReadTypedAndABadOneKeepsTheFile) {
    WriteRecordFile("OfflinePKData", R"({"Version":1,"records":[{"levelId":"0005","timeCost":40,"ops":[1,2]}]})");
    ASSERT_EQ(Mng().OfflinePKData->records.size(), 1u);
    // The id is text, so its leading zeros survive; read as a number, "0005" would become 5.
    EXPECT_EQ(Mng().OfflinePKData->records[0].levelId, "0005");
    EXPECT_EQ(Mng().OfflinePKData->records[0].timeCost, 40);

    DataMng::ResetInstance();
    // Both samples have the wrong type: a number where the id should be text, and a bare 7 where
    // an object belongs. The load must end with an empty list, not throw.
    WriteRecordFile("OfflinePKData", R"({"Version":1,"records":[{"levelId":5},7]})");
    EXPECT_TRUE(Mng().OfflinePKData->records.empty());
    EXPECT_TRUE(log.Contains("kept the unreadable file")) << "the damaged samples are not lost";
}

} // namespace
