// Cost of reading the largest shipped recording (decipher, Base64, gunzip, parse and check into a
// PKOperateQueue) against the libraries alone deciphering, inflating and parsing it into the JSON
// library's tree, in turn, 1,000 pairs in one run; and the duel board's placement of the largest
// versus level against as many uniform draws of the standard library.
#include <filesystem>
#include <random>
#include <string>

#include <benchmark/benchmark.h>

#include "LibraryFloor.h"
#include "Paired.h"
#include "ResourcesDir.h"
#include "engine/Application.h"
#include "engine/Files.h"
#include "levels/LevelCodec.h"
#include "levels/LevelReader.h"
#include "board/Toy.h"
#include "core/storage/SecurityUtil.h"
#include "engine/Random.h"
#include "shell/GameConfig.h"
#include "versus/OfflinePKRecordReader.h"
#include "versus/PKGroundView.h"
#include "versus/PKLevelReader.h"

namespace {

namespace fs = std::filesystem;

/// The stored text of the largest recording of the build's resources ("" when there is none).
const std::string& LargestRecording() {
    static const std::string stored = [] {
        fs::path folder = Engine::Application::resourcesPath() / "levelData/levels" / LevelReader::BundleRoot /
                          OfflinePKRecordReader::RecordsKey;
        fs::path largest;
        std::error_code ec;
        if (fs::is_directory(folder, ec))
            for (const auto& entry : fs::directory_iterator(folder))
                if (entry.path().filename() != "levelConfig.txt" &&
                    (largest.empty() || entry.file_size() > fs::file_size(largest)))
                    largest = entry.path();
        return largest.empty() ? std::string() : Engine::Files::ReadText(largest).value_or("");
    }();
    return stored;
}

void BM_ReadRecording(benchmark::State& state) {
    Bench::UseResources();
    const std::string& stored = LargestRecording();
    if (stored.empty()) return state.SkipWithError("no recordings in the build's resources (TESSALY_RESOURCES)");
    const std::string key = LevelCodec::Key();
    size_t operations = OfflinePKRecordReader::ParseRecord(nlohmann::json::parse(LevelCodec::Decode(stored, key)), 0)
                            .operateQueues.size();
    if (nlohmann::json::parse(Bench::Library::DecodeLevel(stored, key, SecurityUtil::ivString)) !=
        nlohmann::json::parse(LevelCodec::Decode(stored, key)))
        return state.SkipWithError("the floor does not read the recording as the game does");
    Bench::Paired paired;
    for (auto _ : state)
        paired.Pair(
            state, [&] {
                auto queue = OfflinePKRecordReader::ParseRecord(nlohmann::json::parse(LevelCodec::Decode(stored, key)), 0);
                benchmark::DoNotOptimize(queue);
            },
            [&] {
                auto tree = nlohmann::json::parse(Bench::Library::DecodeLevel(stored, key, SecurityUtil::ivString));
                benchmark::DoNotOptimize(tree);
            });
    paired.Report(state);
    state.SetLabel(std::to_string(stored.size()) + " stored bytes, " + std::to_string(operations) + " operations");
}
BENCHMARK(BM_ReadRecording)->Iterations(1000)->UseManualTime()->Unit(benchmark::kMicrosecond);

/// The toy count of the largest shipped versus level (whole triples of every entry); 0 when none reads.
int LargestVersusLevel(int& level) {
    LevelReader::levelBundle = Engine::Application::resourcesPath() / "levelData/levels";
    int best = 0;
    for (int id = 1; id <= GameConfig::PK::MaxGameLevels; ++id) {
        try {
            int count = 0;
            for (const auto& entry : PKLevelReader::ReadLevel(id).board) count += entry.count / 3 * 3;
            if (count > best) {
                best = count;
                level = id;
            }
        } catch (const std::exception&) {
        }
    }
    return best;
}

void BM_DuelPlacement(benchmark::State& state) {
    Bench::UseResources();
    static int level = 0;
    static const int count = LargestVersusLevel(level);
    if (count == 0) return state.SkipWithError("no versus levels in the build's resources (TESSALY_RESOURCES)");
    // The reference board: half its width, a quarter of its depth (one half's half depth).
    const Engine::Vector2 half{PKGroundView::DefaultXLen * 0.5f, PKGroundView::DefaultZLen * 0.25f};
    const float spacing = Toy::modeScale;
    Engine::Random::InitState(1000);
    std::mt19937 draws(1000);
    std::uniform_real_distribution<float> across(-half.x, half.x), deep(-half.y, half.y);
    Bench::Paired paired;
    for (auto _ : state)
        paired.Pair(
            state, [&] { benchmark::DoNotOptimize(PKGroundView::CalculatePos(count, half, spacing)); },
            [&] {
                float sum = 0;
                for (int i = 0; i < count; ++i)
                    sum += across(draws) + deep(draws);
                benchmark::DoNotOptimize(sum);
            });
    paired.Report(state);
    state.SetLabel("level " + std::to_string(level) + ", " + std::to_string(count) + " toys");
}
BENCHMARK(BM_DuelPlacement)->Iterations(1000)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
