// The analytics wrapper's local record in the cloud document.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "analytics/FirebaseSDK.h"
#include "data/records/DataMng.h"
#include "data/RecordTestSupport.h"

using RecordTest::Json;

namespace {

class FirebaseSDKTest : public RecordTest::RecordFixture {};

TEST_F(FirebaseSDKTest, TheDocumentCarriesSixteenRecordsInOrder) {
    WriteRecordFile("FirebaseLocalData", R"({"FirstOpenTime":1700000000000})");
    EXPECT_EQ(FirebaseSDK::Instance().LocalData->FirstOpenTime, 1700000000000);
    Json map = Json::parse(DataMng::Instance().GetAllData());
    std::vector<std::string> names;
    for (auto it = map.begin(); it != map.end(); ++it) names.push_back(it.key());
    EXPECT_EQ(names, (std::vector<std::string>{"PlayerData", "OtherData", "LastPuzzleData", "SettingData", "StatData",
                                               "RankData", "RecordData", "MatchRecordData", "LevelAdjustData",
                                               "LoopLevelData", "PassData", "AvatarData", "PKActivityData",
                                               "OfflinePKData", "FirebaseLocalData", "RemoteConfigLocalData"}));
    EXPECT_EQ(map["FirebaseLocalData"]["FirstOpenTime"], 1700000000000);
}

TEST_F(FirebaseSDKTest, ARestoreReplacesTheWrappersRecord) {
    auto old = FirebaseSDK::Instance().LocalData;
    DataMng::Instance().SetAllData(R"({"FirebaseLocalData":{"FirstOpenTime":42}})");
    EXPECT_NE(FirebaseSDK::Instance().LocalData, old);
    EXPECT_EQ(FirebaseSDK::Instance().LocalData->FirstOpenTime, 42);
    EXPECT_EQ(ReadRecordFile("FirebaseLocalData")["FirstOpenTime"], 42);

    EXPECT_THROW(DataMng::Instance().SetAllData(R"({"AvatarData":{"AvatarName":"Z"},"FirebaseLocalData":{"FirstOpenTime":"x"}})"),
                 std::invalid_argument);
    EXPECT_EQ(FirebaseSDK::Instance().LocalData->FirstOpenTime, 42);
    EXPECT_EQ(DataMng::Instance().AvatarData->AvatarName, "");
}

} // namespace
