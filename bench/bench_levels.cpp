// Cost of loading the largest shipped level (decipher, gunzip, parse into a LevelData), against
// deciphering and gunzipping it alone, 1,000 times each in one run.
#include <filesystem>
#include <string>

#include <benchmark/benchmark.h>

#include "engine/Application.h"
#include "engine/Files.h"
#include "levels/LevelCodec.h"
#include "levels/LevelReader.h"

namespace {

namespace fs = std::filesystem;

/// The stored text of the largest level file of the build's resources ("" when there is none).
const std::string& LargestLevel() {
    static const std::string stored = [] {
        fs::path folder = Engine::Application::resourcesPath() / "levelData/levels" / LevelReader::BundleRoot / "NewLevel";
        fs::path largest;
        std::error_code ec;
        if (fs::is_directory(folder, ec))
            for (const auto& entry : fs::directory_iterator(folder))
                if (entry.path().filename().string().rfind("Level", 0) == 0 &&
                    (largest.empty() || entry.file_size() > fs::file_size(largest)))
                    largest = entry.path();
        return largest.empty() ? std::string() : Engine::Files::ReadText(largest).value_or("");
    }();
    return stored;
}

void BM_LoadLevel(benchmark::State& state) {
    const std::string& stored = LargestLevel();
    if (stored.empty()) return state.SkipWithError("no level files (run from the build folder, beside resources/)");
    const std::string key = LevelCodec::Key();
    for (auto _ : state) {
        LevelData level = nlohmann::json::parse(LevelCodec::Decode(stored, key)).get<LevelData>();
        benchmark::DoNotOptimize(level);
    }
    state.SetLabel(std::to_string(stored.size()) + " stored bytes");
}
BENCHMARK(BM_LoadLevel)->Iterations(1000)->Unit(benchmark::kMicrosecond);

void BM_DecipherAndGunzip(benchmark::State& state) {
    const std::string& stored = LargestLevel();
    if (stored.empty()) return state.SkipWithError("no level files (run from the build folder, beside resources/)");
    const std::string key = LevelCodec::Key();
    for (auto _ : state) {
        std::string json = LevelCodec::Decode(stored, key);
        benchmark::DoNotOptimize(json);
    }
}
BENCHMARK(BM_DecipherAndGunzip)->Iterations(1000)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
