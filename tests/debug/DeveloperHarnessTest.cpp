// The plain developer harnesses: what they log on a fake clock, and the user-type harness's effect
// on the live player record.
#ifndef NDEBUG
#include <gtest/gtest.h>

#include <chrono>

#include "data/RecordTestSupport.h"
#include "data/records/DataMng.h"
#include "debug/DeveloperHarness.h"

namespace {

class DeveloperHarnessTest : public RecordTest::RecordFixture {
protected:
    size_t Lines(const std::string& fragment) const { return log.Count(fragment); }
};

TEST_F(DeveloperHarnessTest, WhenAnyEndsWithTheShorterDelay) {
    AsyncAwaitTest().TestWhenAny().Forget();
    // The clock moves with the game time the delays count.
    for (int i = 0; i < 90 && !log.Contains("Takes"); ++i) {
        Advance(std::chrono::milliseconds(100));
        Frame(0.1f);
    }
    EXPECT_TRUE(log.Contains("Takes 3000ms") || log.Contains("Takes 3100ms")) << (log.Lines().empty() ? "" : log.Lines().back().text);
}

TEST_F(DeveloperHarnessTest, TimersFireAtFiveAndAfterTheRestartAtElevenSeconds) {
    TimerTest().Test1().Forget();
    Frames(50, 0.1f);  // 5 s
    EXPECT_EQ(Lines("Timer "), 1u);
    EXPECT_EQ(Lines("Timer2 "), 0u);
    Frames(62, 0.1f);  // 11.2 s
    EXPECT_EQ(Lines("Timer "), 2u);
    EXPECT_EQ(Lines("Timer2 "), 1u);
}

TEST_F(DeveloperHarnessTest, ListChecksLogTheirResults) {
    CoreExtensionTest().Test2();
    // Three asked of two: both, in some order; the source unchanged.
    std::string a;
    for (const auto& line : log.Lines())
        if (line.text.rfind("a: ", 0) == 0) a = line.text;
    EXPECT_TRUE(a.find('0') != std::string::npos && a.find('1') != std::string::npos) << a;
    EXPECT_TRUE(log.Contains("l: [\n  0,\n  1\n]"));
    log.Clear();
    CoreExtensionTest().Test1();
    EXPECT_TRUE(log.Contains("l.Slice(5): [\n  5,"));
    ParamTest().Test();
    EXPECT_TRUE(log.Contains("a:-1 b:2 c:100 d:3"));
    ListTest().Test();
    EXPECT_TRUE(log.Contains("a.Last: 4"));
}

TEST_F(DeveloperHarnessTest, UserTypeDrawsLeaveThePurchaseFlagFalseAndSaveNothing) {
    LoadTables();
    auto& player = *DataMng::Instance().PlayerData;
    for (bool before : {true, false}) {
        player.IsBought(before);
        std::filesystem::remove(FilePath("PlayerData"));
        UserTypeLogicTest().Test2();
        UserTypeLogicTest().Test3();
        EXPECT_FALSE(player.IsBought()) << before;
        EXPECT_FALSE(HasFile("PlayerData")) << "the harness saved the record";
    }
    EXPECT_FALSE(log.Contains("range for user type"));
}

} // namespace
#endif
