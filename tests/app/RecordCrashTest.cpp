// A game killed at any write of a win, a spend or the first start: the next start reads the whole
// change or none of it.
#include <gtest/gtest.h>

#include "FreshProcess.h"

#include <csignal>
#include <cstdlib>
#include <functional>
#include <map>
#include <regex>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

#include "board/HintLogic.h"
#include "core/storage/SecurityUtil.h"
#include "core/storage/StorageHelp.h"
#include "data/records/DataMng.h"
#include "engine/Files.h"
#include "engine/Scene.h"
#include "home/DailyRewardLogic.h"
#include "play/ctrl/GameCtrl.h"
#include "shell/GameStart.h"
#include "shell/LogicMng.h"
#include "support/Process.h"
#include "ui/UIManager.h"

namespace {

namespace fs = std::filesystem;
using Orvane::Data::StorageHelp;
using Files = std::map<std::string, std::string>;

class RecordCrashTest : public TestSupport::FreshProcessTest {
protected:
    static GameCtrl& ctrl() { return GameCtrl::Instance(); }

    /// The bytes of every file of the data folder.
    Files Raw() const {
        Files files;
        for (const auto& entry : fs::directory_iterator(dataDir))
            if (entry.is_regular_file()) files[entry.path().filename().string()] = *Engine::Files::ReadText(entry.path());
        return files;
    }
    void Restore(const Files& files) const {
        for (const auto& entry : fs::directory_iterator(dataDir)) fs::remove_all(entry.path());
        for (const auto& [name, bytes] : files) Engine::Files::WriteAtomic(dataDir / name, bytes);
    }
    /// A record's JSON as the next start reads it ("" without a file).
    std::string Record(const std::string& name) const {
        auto text = Engine::Files::ReadText(dataDir / (name + ".dat"));
        return text ? SecurityUtil::Decrypt(*text, StorageHelp::StorageKey()) : std::string();
    }
    /// The record without its time stamps: each run reads the real device clock anew.
    std::string Timeless(const std::string& name) const {
        static const std::regex stamp(R"("\d{4}-\d\d-\d\dT[^"]*")");
        return std::regex_replace(Record(name), stamp, "\"time\"");
    }
    /// Runs `action` in a child killed before its write number `cut`; true when the kill came.
    static bool KilledAt(int cut, const std::function<void()>& action) {
        pid_t child = fork();
        if (child == 0) {
            int writes = 0;
            StorageHelp::BeforeWriteForTests = [&](const std::string&) {
                if (++writes == cut) raise(SIGKILL);
            };
            action();
            _exit(0);
        }
        int status = 0;
        waitpid(child, &status, 0);
        return WIFSIGNALED(status);
    }
    /// Kills `action` at each of its writes and, after the next start's recovery, hands the records
    /// `names` to `check` (as they were before the action, or as it left them); false from `check`
    /// ends the cuts early.
    void AtEveryWrite(const std::function<void()>& action, const std::vector<std::string>& names,
                      const std::function<bool(const std::map<std::string, std::string>&)>& check) {
        const Files before = Raw();
        bool killed = true;
        int cut = 1;
        for (; killed && cut < 200; ++cut) {
            SCOPED_TRACE("killed before write " + std::to_string(cut));
            Restore(before);
            killed = KilledAt(cut, action);
            StorageHelp::Recover();
            std::map<std::string, std::string> records;
            for (const auto& name : names) records[name] = Timeless(name);
            if (!check(records)) break;
            for (const auto& entry : fs::directory_iterator(dataDir)) {
                std::string file = entry.path().filename().string();
                EXPECT_FALSE(file.ends_with(".tmp") || file == StorageHelp::CommitFileName) << file << " is left";
            }
        }
        EXPECT_GT(cut, 2) << "no write was cut";
        Restore(before);
    }
    void StartFirstLevel() {
        Engine::Scene::Instance().LoadSceneNow(0);
        StepUntil([] { return GameCtrl::Instance().StateName() == "Running"; }, 1500);
        ASSERT_EQ(ctrl().StateName(), "Running");
    }
};

TEST_F(RecordCrashTest, AWinKilledAtAnyWriteKeepsLevelStarsAndDifficultyTogether) {
    StartFirstLevel();
    const Files start = Raw();
    const std::string player = Timeless("PlayerData"), adjust = Timeless("LevelAdjustData");
    auto win = [] { (void)GameCtrl::Instance().finish(); };
    // The whole win, for comparison.
    ASSERT_FALSE(KilledAt(1000, win));
    StorageHelp::Recover();
    const std::string wonPlayer = Timeless("PlayerData"), wonAdjust = Timeless("LevelAdjustData");
    Restore(start);
    ASSERT_NE(wonPlayer, player);
    ASSERT_EQ(nlohmann::json::parse(wonPlayer)["Level"], 2);
    ASSERT_NE(wonAdjust, adjust) << "the win changes the difficulty record";
    int whole = 0, none = 0;
    AtEveryWrite(win, {"PlayerData", "LevelAdjustData"}, [&](const auto& r) {
        bool before = r.at("PlayerData") == player && r.at("LevelAdjustData") == adjust;
        bool after = r.at("PlayerData") == wonPlayer && r.at("LevelAdjustData") == wonAdjust;
        EXPECT_TRUE(before || after) << r.at("PlayerData") << "\n" << r.at("LevelAdjustData");
        (before ? none : whole) += 1;
        return true;
    });
    EXPECT_GT(whole, 0);
    EXPECT_GT(none, 0);
}

TEST_F(RecordCrashTest, ASpendKilledAtAnyWriteKeepsCoinsAndGoodsTogether) {
    StartFirstLevel();
    auto& p = *DataMng::Instance().PlayerData;
    p.addCash(1000);
    const int price = HintLogic::GetHintBuyPopPrice(static_cast<int>(ItemType::Hint));
    const int stock = p.HintNum();
    auto spend = [] { HintLogic::ExchangeItem(static_cast<int>(ItemType::Hint)); };
    AtEveryWrite(spend, {"PlayerData"}, [&](const auto& r) {
        auto j = nlohmann::json::parse(r.at("PlayerData"));
        int cash = j["Cash"], hints = j["ItemNums"][static_cast<size_t>(ItemType::Hint)];
        bool before = cash == p.Cash && hints == stock;
        bool after = cash == p.Cash - price && hints == stock + HintLogic::MULTIPLE_COUNT;
        EXPECT_TRUE(before || after) << "cash " << cash << " hints " << hints;
        return true;
    });
}

TEST_F(RecordCrashTest, ADailyBonusClaimKilledAtAnyWriteKeepsTheDayAndThePrizeTogether) {
    StartFirstLevel();
    auto bonus = LogicMng::Live(&LogicMng::DailyRewardLogic);
    ASSERT_TRUE(bonus);
    bonus->todayRewards = {{RewardType::Cash, 180}};
    const std::string player = Timeless("PlayerData"), other = Record("OtherData");
    const int cash = DataMng::Instance().PlayerData->Cash;
    auto claim = [bonus] { bonus->Claim(false); };
    int whole = 0, none = 0;
    AtEveryWrite(claim, {"PlayerData", "OtherData"}, [&](const auto& r) {
        const bool paid = nlohmann::json::parse(r.at("PlayerData"))["Cash"] == cash + 180;
        const bool marked = Record("OtherData") != other;
        EXPECT_EQ(paid, marked) << "paid " << paid << ", the day marked " << marked;
        (paid ? whole : none) += 1;
        return true;
    });
    EXPECT_GT(whole, 0);
    EXPECT_GT(none, 0);
}

// The first start needs the engine's worker threads, which a forked child lacks: each cut runs in
// a new process of this program (the test below, started with the cut and the folder).
TEST_F(RecordCrashTest, DISABLED_FirstStartKilledBeforeAWrite) {
    const char* cut = std::getenv("TESSALY_CRASH_CUT");
    const char* dir = std::getenv("TESSALY_CRASH_DIR");
    if (!cut || !dir) GTEST_SKIP() << "started by TheFirstStartStaysAFirstStartUntilItsRecordsAreOnDisk";
    const int at = std::atoi(cut);
    // This process works in the parent's folder and ends killed: the folder made for it would stay.
    fs::remove_all(dataDir);
    int writes = 0;
    TestSupport::FreshGameProcess(dir);
    StorageHelp::BeforeWriteForTests = [&](const std::string&) {
        if (++writes == at) raise(SIGKILL);
    };
    StartFirstLevel();
    StorageHelp::BeforeWriteForTests = nullptr;
}

TEST_F(RecordCrashTest, TheFirstStartStaysAFirstStartUntilItsRecordsAreOnDisk) {
    const std::string self = fs::read_symlink("/proc/self/exe").string();
    const std::string never = PlayerData().GetJObject()["FirstAccessTime"].dump();
    int afterBatch = 0;
    bool sawFirst = false, finished = false;
    for (int cut = 1; cut < 200 && !finished && afterBatch < 3; ++cut) {
        SCOPED_TRACE("killed before write " + std::to_string(cut));
        Restore({});
        // The shell's own word on the kill goes nowhere.
        auto run = TestSupport::RunCommand("exec 2>/dev/null; TESSALY_CRASH_CUT=" + std::to_string(cut) + " TESSALY_CRASH_DIR='" +
                                           dataDir.string() + "' '" + self +
                                           "' --gtest_also_run_disabled_tests"
                                           " --gtest_filter=RecordCrashTest.DISABLED_FirstStartKilledBeforeAWrite"
                                           " >/dev/null 2>&1; echo $?");
        finished = run.output.starts_with("0");
        StorageHelp::Recover();
        const std::string player = Record("PlayerData"), other = Record("OtherData");
        bool opened = !player.empty() && nlohmann::json::parse(player)["FirstAccessTime"].dump() != never;
        bool otherSet = !other.empty() && nlohmann::json::parse(other)["UpdateRewardAppVersion"] != 0;
        EXPECT_EQ(opened, otherSet) << "the first start's records are written together";
        if (opened) ++afterBatch;
        if (!opened && !sawFirst && !player.empty()) {
            // Killed after a save but before the batch: the next start is a first start.
            sawFirst = true;
            TestSupport::FreshGameProcess(dataDir);
            StartFirstLevel();
            EXPECT_TRUE(GameStart::isFirstOpen);
            LogicMng::Reset();
        }
    }
    EXPECT_TRUE(sawFirst) << "no cut fell between the first save and the batch";
    EXPECT_GE(afterBatch, 1) << "the batch never reached the disk";
}

} // namespace
