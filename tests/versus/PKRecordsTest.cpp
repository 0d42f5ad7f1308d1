// The recorded-game records: queue operations, the JSON form and the recorder's ids, times and coins.
#include <chrono>

#include <gtest/gtest.h>

#include "VersusFixture.h"
#include "core/storage/StorageHelp.h"
#include "data/records/OfflinePKData.h"
#include "engine/Time.h"
#include "versus/PKOperateRecorder.h"

namespace VersusTest {
namespace {

using json = nlohmann::ordered_json;

// Checks queues and recorders against exact expected values. RecorderTest freezes DeviceClock, so
// the gaps a recorder writes come only from the Advance calls made between Start, AddOperate and
// Save. Save returns JSON text, which the tests parse back into plain fields or a whole
// PKOperateQueue. The last test goes through storage instead: one class saves plain JSON samples
// and OfflinePKData loads them.
TEST(PKOperateQueueTest, DequeueConsumesInOrderAndClearEmptiesTheLevel) {
    PKOperateQueue queue;
    EXPECT_FALSE(queue.levelId) << "unset in a new queue";
    queue.levelId = "0004";
    queue.timeCost = 5;
    queue.Enqueue({1, 10, EPKOprate::Simple, "duck"});
    queue.Enqueue({2, 20, EPKOprate::Shuffle, ""});
    std::optional<PKOperate> op;
    ASSERT_TRUE(queue.TryDequeue(op));
    EXPECT_EQ(op->id, 1);
    ASSERT_TRUE(queue.TryDequeue(op));
    EXPECT_EQ(op->operate, EPKOprate::Shuffle);
    // A failed dequeue also resets `op`, so a caller cannot act on the previous operation by
    // mistake.
    EXPECT_FALSE(queue.TryDequeue(op));
    EXPECT_FALSE(op) << "the out value is emptied";
    queue.Clear();
    // An unset optional does not equal an empty string, so this comparison tells the two states
    // apart.
    EXPECT_EQ(queue.levelId, std::string()) << "empty, not unset";
    EXPECT_EQ(queue.timeCost, 0);
}

TEST(PKOperateQueueTest, JsonFormUsesTheFieldNamesAndNumbers) {
    PKOperateQueue queue;
    queue.levelId = "0012";
    queue.gameResult = GameRecordResult::WinWithItem;
    // Larger than 32 bits can hold, so a narrowed timeCost would fail here.
    queue.timeCost = 9000000000LL;
    queue.cashCost = 100;
    queue.Enqueue({1, 250, EPKOprate::Revive, "a,2|b,1"});
    json j = queue;
    // Comparing the dumped text fixes the order of the keys too, because ordered_json keeps them
    // as they were inserted.
    EXPECT_EQ(j.dump(), R"({"levelId":"0012","gameResult":2,"timeCost":9000000000,"cashCost":100,)"
                        R"("operateQueues":[{"id":1,"timeTicks":250,"operate":4,"toyId":"a,2|b,1"}],"updateTimestamp":0})");
    EXPECT_EQ(j.get<PKOperateQueue>(), queue);
}

class RecorderTest : public VersusFixture {
protected:
    void SetUp() override {
        VersusFixture::SetUp();
        Engine::DeviceClock::SetFakeNow(std::chrono::system_clock::time_point(std::chrono::hours(500000)));
    }
    void TearDown() override {
        // The clock is set through static calls, so a fake time left in place would reach the
        // tests that run later in the process.
        Engine::DeviceClock::Reset();
        VersusFixture::TearDown();
    }
    static void Advance(int ms) { Engine::DeviceClock::AdvanceFake(std::chrono::milliseconds(ms)); }
};

TEST_F(RecorderTest, NothingIsRecordedBeforeStart) {
    PKOperateRecorder recorder;
    recorder.AddOperate(EPKOprate::Simple, "duck");
    EXPECT_TRUE(recorder.OperateQueue.operateQueues.empty());
}

TEST_F(RecorderTest, SaveWithoutOperationsIsAFreeInstantWin) {
    PKOperateRecorder recorder;
    recorder.Start("0003");
    Advance(4000);
    auto saved = json::parse(recorder.Save(GameRecordResult::Win));
    EXPECT_EQ(saved["gameResult"], 1);
    EXPECT_EQ(saved["timeCost"], 0) << "the time of the last operation, not of the save";
    EXPECT_EQ(saved["cashCost"], 0);
    EXPECT_EQ(saved["levelId"], "0003");
}

TEST_F(RecorderTest, GapsIdsAndARevivedWin) {
    PKOperateRecorder recorder;
    recorder.Start("0012");
    Advance(1500);
    recorder.AddOperate(EPKOprate::Simple, "duck");
    Advance(250);
    recorder.AddOperate(EPKOprate::Revive, PKOperateRecorder::RevivePayload({"a", "a", "b"}));
    // Time after the last operation must not count: the expected cost is 1500 + 250 = 1750, not
    // 4750.
    Advance(3000);
    auto saved = json::parse(recorder.Save(GameRecordResult::Win)).get<PKOperateQueue>();
    // Save was given Win; the recorded revive turns it into WinWithItem and accounts for the 100
    // coins.
    EXPECT_EQ(saved.gameResult, GameRecordResult::WinWithItem);
    EXPECT_EQ(saved.cashCost, 100);
    EXPECT_EQ(saved.timeCost, 1750);
    ASSERT_EQ(saved.operateQueues.size(), 2u);
    // timeTicks is the gap since the previous operation, or since Start for the first one.
    EXPECT_EQ(saved.operateQueues[0], (PKOperate{1, 1500, EPKOprate::Simple, "duck"}));
    EXPECT_EQ(saved.operateQueues[1], (PKOperate{2, 250, EPKOprate::Revive, "a,2|b,1"}));

    // Starting the same recorder again must drop the old operations, ids and coins.
    recorder.Start("0013");
    recorder.AddOperate(EPKOprate::Simple, "cat");
    ASSERT_EQ(recorder.OperateQueue.operateQueues.size(), 1u);
    EXPECT_EQ(recorder.OperateQueue.operateQueues[0].id, 1) << "ids restart at every start";
    EXPECT_EQ(recorder.OperateQueue.cashCost, 0);
}

TEST(RecorderPayloadTest, RevivePairsFollowFirstAppearance) {
    // "b" leads because it is seen first, although "a" sorts before it.
    EXPECT_EQ(PKOperateRecorder::RevivePayload({"b", "a", "b"}), "b,2|a,1");
    EXPECT_EQ(PKOperateRecorder::RevivePayload({"c"}), "c,1");
    EXPECT_EQ(PKOperateRecorder::RevivePayload({}), "");
    EXPECT_EQ(PKOperateRecorder::HintPayload("duck", 3), "duck,3");
}

/// The saved record as the first form of OfflinePKData kept it: its samples as plain JSON.
class EarlyOfflinePKData : public Orvane::Data::Storage {
public:
    int Version = 1;
    std::vector<nlohmann::ordered_json> records;
    // The same name as the current record, so that loading OfflinePKData picks up what this class
    // saved.
    std::string GetName() const override { return "OfflinePKData"; }
    ORVANE_STORAGE(EarlyOfflinePKData, Version, records)
};

TEST_F(RecorderTest, SamplesWrittenByTheEarlyRecordReadUnchanged) {
    auto early = std::make_shared<EarlyOfflinePKData>();
    // The first sample has every field and can be compared whole; the second lacks some and has a
    // key the record does not know.
    early->records = {{{"levelId", "0003"}, {"gameResult", 0}, {"timeCost", 41}, {"cashCost", 0},
                       {"operateQueues", json::array()}, {"updateTimestamp", 17}},
                      {{"levelId", "0005"}, {"timeCost", 60}, {"unknown", true}}};
    early->Save();
    auto loaded = std::make_shared<OfflinePKData>();
    Orvane::Data::StorageHelp::Load(loaded);
    ASSERT_EQ(loaded->records.size(), 2u);
    // ordered_json equality depends on key order, so the sample above must list its keys in the
    // order a queue is written.
    EXPECT_EQ(json(loaded->records[0]), early->records[0]) << "every field as stored";
    EXPECT_EQ(loaded->records[1].levelId, "0005");
    EXPECT_EQ(loaded->records[1].timeCost, 60);
    EXPECT_EQ(loaded->records[1].updateTimestamp, 0) << "missing keys keep defaults";
}

} // namespace
} // namespace VersusTest
