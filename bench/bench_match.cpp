// Row insertions with matching: one million taps, each followed by the row view's match passes.
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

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

void BM_RowInsertionsWithMatching(benchmark::State& state) {
    const auto toys = Level();
    const auto order = TapOrder();
    constexpr int64_t kInsertions = 1'000'000;
    MatchLogic logic;
    logic.slotsMax = 7;
    for (auto _ : state) {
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
        state.SetItemsProcessed(state.items_processed() + kInsertions);
    }
}
BENCHMARK(BM_RowInsertionsWithMatching)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

BENCHMARK_MAIN();
