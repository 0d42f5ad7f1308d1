// Row insertions with matching: one million taps, each followed by the row view's match passes, beside
// the floor: the same taps into a plain array of seven slots.
#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "Paired.h"
#include "board/MatchLogic.h"

namespace {

// A level of 50 kinds of three, tapped two kinds at a time (a b a b a b): the row grows to five
// and empties as the triples complete, as in steady play.
std::vector<ToyDataPtr> Level() {
    std::vector<ToyDataPtr> toys;
    for (int kind = 0; kind < 50; ++kind) {
        auto item = std::make_shared<ToyItem>();
        item->id = "toy" + std::to_string(kind);
        item->type = "normal";
        for (int k = 0; k < 3; ++k) {
            auto toy = std::make_shared<ToyData>();
            toy->toyItem = item;
            toy->index = static_cast<int>(toys.size());
            toy->isGoal = kind % 5 == 0;
            toys.push_back(std::move(toy));
        }
    }
    return toys;
}

std::vector<int> TapOrder() {
    std::vector<int> order;
    for (int pair = 0; pair < 25; ++pair)
        for (int k = 0; k < 3; ++k) {
            order.push_back(pair * 6 + k);
            order.push_back(pair * 6 + 3 + k);
        }
    return order;
}

constexpr int64_t kInsertions = 1'000'000;

/// The level's toys as plain data: each toy's kind (a number per item) and whether it is a goal.
struct PlainLevel {
    std::vector<int> kind;
    std::vector<char> goal;
    int goals = 0;

    explicit PlainLevel(const std::vector<ToyDataPtr>& toys) {
        std::vector<const ToyItem*> items;
        for (const auto& toy : toys) {
            auto it = std::find(items.begin(), items.end(), toy->toyItem.get());
            if (it == items.end()) it = items.insert(items.end(), toy->toyItem.get());
            kind.push_back(static_cast<int>(it - items.begin()));
            goal.push_back(toy->isGoal ? 1 : 0);
            goals += toy->isGoal ? 1 : 0;
        }
    }
};

/// The row as plain code: the toys on the board as flags, the row an array of seven toy indexes. A
/// tap takes the toy off the board, counts a goal down, puts the toy just after the last of its kind
/// in the row (at the end when there is none) and removes its kind's three once they are there.
struct PlainRow {
    const PlainLevel& level;
    std::vector<char> onBoard;
    std::array<int, 7> row{};
    int size = 0;
    int goalsLeft = 0;

    explicit PlainRow(const PlainLevel& l) : level(l), onBoard(l.kind.size()) {}

    void Start() {
        std::fill(onBoard.begin(), onBoard.end(), 1);
        goalsLeft = level.goals;
        size = 0;
    }
    /// False on a full row.
    bool Tap(int index) {
        if (size == static_cast<int>(row.size())) return false;
        const int kind = level.kind[static_cast<size_t>(index)];
        onBoard[static_cast<size_t>(index)] = 0;
        goalsLeft -= level.goal[static_cast<size_t>(index)];
        int position = size;
        for (int i = size; i-- > 0;)
            if (level.kind[static_cast<size_t>(row[static_cast<size_t>(i)])] == kind) {
                position = i + 1;
                break;
            }
        std::copy_backward(row.begin() + position, row.begin() + size, row.begin() + size + 1);
        row[static_cast<size_t>(position)] = index;
        ++size;
        int same = 0;
        for (int i = 0; i < size; ++i) same += level.kind[static_cast<size_t>(row[static_cast<size_t>(i)])] == kind;
        if (same == 3)
            size = static_cast<int>(std::remove_if(row.begin(), row.begin() + size,
                                                   [&](int t) { return level.kind[static_cast<size_t>(t)] == kind; }) -
                                    row.begin());
        return true;
    }
};

void BM_RowInsertionsWithMatching(benchmark::State& state) {
    const auto toys = Level();
    const auto order = TapOrder();
    MatchLogic logic;
    logic.slotsMax = 7;
    const PlainLevel level(toys);
    PlainRow plain(level);
    bool refused = false;
    Bench::Paired paired;
    for (auto _ : state) {
        paired.Pair(
            state,
            [&] {
                int64_t done = 0;
                while (done < kInsertions) {
                    logic.initLevelData(toys);
                    for (int index : order) {
                        if (done == kInsertions) break;
                        logic.selectToy(index);
                        ++done;
                        for (;;) {
                            auto matches = logic.GetMatchDataList();
                            if (matches.empty()) break;
                            logic.DeleteMatchDatas(matches);
                            for (const auto& match : matches)
                                for (const auto& toy : match.matchList) toy->isMatching = false;
                        }
                    }
                }
                benchmark::DoNotOptimize(logic.LeftGoals());
            },
            [&] {
                int64_t done = 0;
                while (done < kInsertions) {
                    plain.Start();
                    for (int index : order) {
                        if (done == kInsertions) break;
                        refused |= !plain.Tap(index);
                        ++done;
                    }
                }
                benchmark::DoNotOptimize(plain.goalsLeft);
                benchmark::DoNotOptimize(plain.row);
                benchmark::ClobberMemory();
            });
        state.SetItemsProcessed(state.items_processed() + kInsertions);
    }
    if (refused) state.SkipWithError("the plain row was full");
    paired.Report(state, "ms");
    // Both end in the same state: as many toys in the row and goals left.
    state.counters["row"] = static_cast<double>(logic.targetIndexList.size());
    state.counters["floor_row"] = plain.size;
    state.counters["goals_left"] = logic.LeftGoals();
    state.counters["floor_goals_left"] = plain.goalsLeft;
}
BENCHMARK(BM_RowInsertionsWithMatching)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

BENCHMARK_MAIN();
