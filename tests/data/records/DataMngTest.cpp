// The record owner: first touch, first open, the record map and the all-or-nothing restore.
#include <string>

#include <gtest/gtest.h>

#include "data/records/DataMng.h"
#include "data/records/DataMngHelp.h"
#include "data/tables/PaidUserCoinMultiplierTable.h"
#include "shell/RemoteConfigClient.h"
#include "data/RecordTestSupport.h"

using RecordTest::Json;

namespace {

// Records are loaded at the first DataMng::Instance() call, so a test that wants its own file
// content must write the file before that call.
class DataMngTest : public RecordTest::RecordFixture {};

TEST_F(DataMngTest, FirstTouchCreatesAndLoadsEveryRecordOnce) {
    WriteRecordFile("PlayerData", R"({"Level":12,"Cash":300})");
    WriteRecordFile("PassData", R"({"passTicket":true})");
    auto& mng = DataMng::Instance();
    EXPECT_EQ(&mng, &DataMng::Instance());
    EXPECT_EQ(mng.PlayerData->Level, 12);
    EXPECT_EQ(mng.PlayerData->Cash, 300);
    EXPECT_TRUE(mng.PassData->passTicket);

    // The files are read at the first touch only.
    WriteRecordFile("PlayerData", R"({"Level":40})");
    EXPECT_EQ(DataMng::Instance().PlayerData->Level, 12);
    EXPECT_FALSE(log.Contains("Fail"));
}

// Shows that reading absent files creates none of them. The one exception is the player record,
// which is written because it receives new ids.
TEST_F(DataMngTest, WithoutFilesEveryRecordHasItsDefaultsAndOnlyTheNewIdsAreSaved) {
    auto& mng = DataMng::Instance();
    EXPECT_EQ(mng.PlayerData->Level, 1);
    EXPECT_EQ(mng.PlayerData->Life, 8);
    // The minimum date stands for an install that has not been opened yet; SetDefault() replaces
    // it with the current time, as the next test shows.
    EXPECT_EQ(mng.PlayerData->FirstAccessTime, Orvane::DateTime::MinValue());
    EXPECT_TRUE(mng.OtherData->IsOrganic);
    EXPECT_TRUE(mng.SettingData->Notification());
    EXPECT_EQ(mng.StatData->Version, 3);
    EXPECT_EQ(mng.RankData->League, 1);
    EXPECT_EQ(mng.RankData->GroupID, -1);
    EXPECT_EQ(mng.LevelAdjustData->SelfResidualProgressMinValue, 1.0f);
    EXPECT_EQ(mng.PassData->Times, -1);
    EXPECT_TRUE(mng.PassData->gotReward);
    EXPECT_EQ(mng.AvatarData->Version, 2);
    EXPECT_EQ(mng.PKActivityData->WinningStreakLevel, 1);
    EXPECT_TRUE(mng.OfflinePKData->records.empty());
    std::vector<std::string> files;
    // Directory iteration has no guaranteed order. Comparing the plain list works because exactly
    // one file is expected; with more files it would need sorting first.
    for (const auto& entry : std::filesystem::directory_iterator(dataDir)) files.push_back(entry.path().filename());
    EXPECT_EQ(files, std::vector<std::string>{"PlayerData.dat"});
    Json player = ReadRecordFile("PlayerData");
    EXPECT_EQ(player["Id"], mng.PlayerData->Id());
    EXPECT_EQ(player["UserId"], mng.PlayerData->UserId());
    // The save that stores the ids writes the rest of the record too, so the default level is in
    // the file.
    EXPECT_EQ(player["Level"], 1);
}

TEST_F(DataMngTest, FirstOpenGivesTheStartingStockOnceAndReportsIt) {
    LoadTables();
    // The recorder must listen before SetDefault() runs, or the one PlayerInit event would be
    // missed.
    RecordTest::TrackRecorder track;
    track.Listen("PlayerInit");

    EXPECT_TRUE(DataMngHelp::SetDefault());
    auto& player = *DataMng::Instance().PlayerData;
    EXPECT_EQ(player.Cash, 125);
    for (auto type : {ItemType::Shuffle, ItemType::Hint, ItemType::Freeze, ItemType::AddTime, ItemType::Storm,
                      ItemType::Undo})
        EXPECT_EQ(player.getItemNum(type), 3);
    // An exact match needs a clock that does not move between SetDefault() and this line.
    EXPECT_EQ(player.FirstAccessTime, DateTimeUtil::Now());
    EXPECT_EQ(DataMng::Instance().OtherData->UpdateRewardAppVersion, 5);
    EXPECT_EQ(ReadRecordFile("PlayerData")["Cash"], 125);
    EXPECT_EQ(ReadRecordFile("OtherData")["UpdateRewardAppVersion"], 5);
    ASSERT_EQ(track.Of("PlayerInit").size(), 1u);
    // Comparing the dumped text checks the order of the members as well as their values, with Type
    // at the end.
    EXPECT_EQ(track.Of("PlayerInit")[0].dump(),
              R"({"RewardCash":125,"ShuffleNum":3,"HintNum":3,"FreezeNum":3,"AddTimeNum":3,"StormNum":3,)"
              R"("UndoNum":3,"Type":"PlayerInit"})");

    // A balance of 7 differs from the granted 125, so a second grant would show. The second call
    // must return false, leave the 7 alone and send no further event.
    player.Cash = 7;
    EXPECT_FALSE(DataMngHelp::SetDefault());
    EXPECT_EQ(player.Cash, 7);
    EXPECT_EQ(track.Of("PlayerInit").size(), 1u);
}

// The stored FirstAccessTime is what marks the install as opened. The 40 coins must survive, with
// no starting stock and no event.
TEST_F(DataMngTest, AnOpenedInstallIsNoFirstOpen) {
    WriteRecordFile("PlayerData", R"({"Cash":40,"FirstAccessTime":"2025-01-01T08:00:00"})");
    RecordTest::TrackRecorder track;
    track.Listen("PlayerInit");
    EXPECT_FALSE(DataMngHelp::SetDefault());
    EXPECT_EQ(DataMng::Instance().PlayerData->Cash, 40);
    EXPECT_TRUE(track.seen.empty());
}

TEST_F(DataMngTest, TheRecordMapIsOneLineInOrderWithoutLevelStatistics) {
    // Level statistics are given content here, so their absence from the map below cannot come
    // from the record being empty.
    DataMng::Instance().LevelStatData->Level2StatInfo[7].PlayNum = 2;
    RemoteConfigClient::LocalData()->InstallVersion = 5;
    std::string text = DataMng::Instance().GetAllData();
    EXPECT_EQ(text.find('\n'), std::string::npos);
    Json map = Json::parse(text);
    std::vector<std::string> names;
    // The keys come back in the order they were written, not alphabetically, so the expected list
    // also fixes the order of the records. Adding or moving a record means changing this list.
    for (auto it = map.begin(); it != map.end(); ++it) names.push_back(it.key());
    // The analytics wrapper adds its record when it exists (tests/analytics).
    EXPECT_EQ(names, (std::vector<std::string>{"PlayerData", "OtherData", "LastPuzzleData", "SettingData", "StatData",
                                               "RankData", "RecordData", "MatchRecordData", "LevelAdjustData",
                                               "LoopLevelData", "PassData", "AvatarData", "PKActivityData",
                                               "OfflinePKData", "RemoteConfigLocalData"}));
    // This value was set through RemoteConfigClient, which shows that the map also gathers a
    // record reached outside DataMng.
    EXPECT_EQ(map["RemoteConfigLocalData"]["InstallVersion"], 5);
    EXPECT_EQ(map["PlayerData"], DataMng::Instance().PlayerData->GetJObject());
    EXPECT_EQ(map["OtherData"]["Campaign"], nullptr);
}

TEST_F(DataMngTest, ARestoreReplacesAndSavesThePresentRecordsOnly) {
    auto& mng = DataMng::Instance();
    // These values exist in memory only. After the restore they show which records were replaced
    // and which were left as they were.
    mng.StatData->Dollar = 9.99f;
    mng.PlayerData->Cash = 50;
    mng.PlayerData->Score = 77;
    mng.LevelStatData->Level2StatInfo[3].PlayNum = 4;
    // Kept to prove that the restore puts a new object in place. A pointer or reference to a
    // record taken before a restore therefore no longer leads to the current one.
    auto oldPlayer = mng.PlayerData;
    RecordTest::TrackRecorder track;
    track.Listen("SetRated");

    // Names three known records and one unknown name. The unknown one must neither fail the
    // restore nor stop the others.
    mng.SetAllData(R"({"PlayerData":{"Level":30,"Cash":900,"IsRated":true},"AvatarData":{"AvatarName":"Mo"},)"
                   R"("RemoteConfigLocalData":{"InstallVersion":4,"FirstOpenTime":12},"Unknown":{"x":1}})");

    EXPECT_NE(mng.PlayerData, oldPlayer);
    EXPECT_EQ(mng.PlayerData->Level, 30);
    EXPECT_EQ(mng.PlayerData->Cash, 900);
    EXPECT_EQ(mng.PlayerData->Score, 0) << "a member the cloud copy lacks takes the class default";
    EXPECT_TRUE(mng.PlayerData->IsRated());
    EXPECT_EQ(track.Of("SetRated").size(), 1u) << "the restore is no load from a file";
    EXPECT_EQ(ReadRecordFile("PlayerData")["Level"], 30);
    EXPECT_EQ(mng.AvatarData->AvatarName, "Mo");
    EXPECT_TRUE(HasFile("AvatarData"));
    EXPECT_EQ(RemoteConfigClient::LocalData()->InstallVersion, 4);
    EXPECT_EQ(ReadRecordFile("RemoteConfigLocalData")["FirstOpenTime"], 12);

    // A record absent from the document keeps its unsaved value of 9.99 and still gets no file, so
    // a restore does not save everything as a side effect.
    EXPECT_EQ(mng.StatData->Dollar, 9.99f);
    EXPECT_FALSE(HasFile("StatData"));
    EXPECT_FALSE(HasFile("OtherData"));
    // Level statistics are not part of the record map, so a restore leaves the local play counts
    // alone.
    EXPECT_EQ(mng.LevelStatData->Level2StatInfo[3].PlayNum, 4);
    EXPECT_TRUE(log.Contains("<color=green>DataMng-->SetData</color> StatData"));
}

TEST_F(DataMngTest, ADocumentWithOneBadMemberChangesNoRecord) {
    auto& mng = DataMng::Instance();
    mng.PlayerData->Cash = 50;
    auto player = mng.PlayerData;
    auto other = mng.OtherData;
    // The file already exists because the first touch saved the new ids. Its text is kept to prove
    // that no refused document rewrites it.
    const std::string playerFile = *Engine::Files::ReadText(FilePath("PlayerData"));
    RecordTest::TrackRecorder track;
    track.Listen("SetRated");
    track.Listen("SetNotification");

    // The first four rows put a valid PlayerData ahead of the bad member, so a restore that
    // applied records while reading would already have changed Cash to 900. IsRated and
    // Notification are in there because setting them can send events. The last two rows fail as a
    // whole: an array at the top, and text that is not JSON.
    const char* bad[] = {
        R"({"PlayerData":{"Cash":900,"IsRated":true},"OfflinePKData":{"Version":"two"}})",
        R"({"PlayerData":{"Cash":900},"RecordData":{"FailSet":{"x":true}}})",
        R"({"PlayerData":{"Cash":900},"SettingData":{"Notification":false},"PassData":{"StartTime":"soon"}})",
        R"({"PlayerData":{"Cash":900},"OtherData":[1,2]})",
        R"([{"PlayerData":{}}])",
        R"(not json)",
    };
    for (const char* document : bad) {
        EXPECT_THROW(mng.SetAllData(document), std::invalid_argument) << document;
        // The same pointer shows that the record was not replaced, and the unchanged 50 further
        // down shows that it was not altered in place either.
        EXPECT_EQ(mng.PlayerData, player) << document;
        EXPECT_EQ(mng.OtherData, other) << document;
        EXPECT_EQ(mng.PlayerData->Cash, 50) << document;
    }
    EXPECT_TRUE(track.seen.empty()) << "nothing is reported for a restore that did not happen";
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dataDir), {}), 1) << "only the ids' first save";
    EXPECT_EQ(*Engine::Files::ReadText(FilePath("PlayerData")), playerFile);
}

// Comparing the text of two maps covers every record in the map without needing an equality
// operator for each one.
TEST_F(DataMngTest, ARecordMapReadsBackIntoEqualRecords) {
    auto& mng = DataMng::Instance();
    // Several records get values other than their defaults, because a record left at its defaults
    // would give the same text even if it were never read back. The shapes differ too: a number, a
    // timed item, a string that is null by default, and lists.
    mng.PlayerData->Cash = 410;
    mng.PlayerData->AddUnlimitedItemTime(ItemType::UnlimitedHint, 30);
    mng.PlayerData->delLife(2);
    mng.OtherData->Campaign = "spring";
    mng.OtherData->GuideSteps = {1, 0, 1};
    mng.RecordData->AddFailCount(30);
    mng.MatchRecordData->addLeftTimeRecord({4000, 2000});
    std::string before = mng.GetAllData();

    mng.SetAllData(before);
    EXPECT_EQ(mng.GetAllData(), before);
}

} // namespace
