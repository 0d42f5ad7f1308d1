// Cost of reading the largest shipped recording (decipher, Base64, gunzip, parse and check into a
// PKOperateQueue) against deciphering and gunzipping it alone, in turn, 1,000 pairs in one run.
#include <filesystem>
#include <string>

#include <benchmark/benchmark.h>

#include "Paired.h"
#include "engine/Application.h"
#include "engine/Files.h"
#include "levels/LevelCodec.h"
#include "levels/LevelReader.h"
#include "versus/OfflinePKRecordReader.h"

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
    const std::string& stored = LargestRecording();
    if (stored.empty()) return state.SkipWithError("no recordings (run from the build folder, beside resources/)");
    const std::string key = LevelCodec::Key();
    size_t operations = OfflinePKRecordReader::ParseRecord(nlohmann::json::parse(LevelCodec::Decode(stored, key)), 0)
                            .operateQueues.size();
    Bench::Paired paired;
    for (auto _ : state)
        paired.Pair(
            state, [&] {
                auto queue = OfflinePKRecordReader::ParseRecord(nlohmann::json::parse(LevelCodec::Decode(stored, key)), 0);
                benchmark::DoNotOptimize(queue);
            },
            [&] {
                std::string json = LevelCodec::Decode(stored, key);
                benchmark::DoNotOptimize(json);
            });
    paired.Report(state);
    state.SetLabel(std::to_string(stored.size()) + " stored bytes, " + std::to_string(operations) + " operations");
}
BENCHMARK(BM_ReadRecording)->Iterations(1000)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
