// Cost of loading the largest shipped level (decipher, gunzip, parse into a LevelData), against the
// same work with the libraries alone (OpenSSL's Base64, GnuTLS's AES, zlib's inflate, the JSON library's
// parse into its own tree), in turn, 1,000 pairs in one run.
#include <filesystem>
#include <string>

#include <benchmark/benchmark.h>

#include "LibraryFloor.h"
#include "Paired.h"
#include "ResourcesDir.h"
#include "core/storage/SecurityUtil.h"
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

/// The whole load against deciphering, inflating and parsing into the JSON library's tree.
void BM_LoadLevel(benchmark::State& state) {
    Bench::UseResources();
    const std::string& stored = LargestLevel();
    if (stored.empty()) return state.SkipWithError("no level files in the build's resources (TESSALY_RESOURCES)");
    const std::string key = LevelCodec::Key();
    if (nlohmann::json::parse(Bench::Library::DecodeLevel(stored, key, SecurityUtil::ivString)) !=
        nlohmann::json::parse(LevelCodec::Decode(stored, key)))
        return state.SkipWithError("the floor does not read the level as the game does");
    Bench::Paired paired;
    for (auto _ : state)
        paired.Pair(
            state, [&] {
                LevelData level = nlohmann::json::parse(LevelCodec::Decode(stored, key)).get<LevelData>();
                benchmark::DoNotOptimize(level);
            },
            [&] {
                auto tree = nlohmann::json::parse(Bench::Library::DecodeLevel(stored, key, SecurityUtil::ivString));
                benchmark::DoNotOptimize(tree);
            });
    paired.Report(state);
    state.SetLabel(std::to_string(stored.size()) + " stored bytes");
}
BENCHMARK(BM_LoadLevel)->Iterations(1000)->UseManualTime()->Unit(benchmark::kMicrosecond);

/// The game's decipher and gunzip against the libraries' alone.
void BM_DecipherAndGunzip(benchmark::State& state) {
    Bench::UseResources();
    const std::string& stored = LargestLevel();
    if (stored.empty()) return state.SkipWithError("no level files in the build's resources (TESSALY_RESOURCES)");
    const std::string key = LevelCodec::Key();
    Bench::Paired paired;
    for (auto _ : state)
        paired.Pair(
            state, [&] {
                std::string json = LevelCodec::Decode(stored, key);
                benchmark::DoNotOptimize(json);
            },
            [&] {
                std::string json = Bench::Library::DecodeLevel(stored, key, SecurityUtil::ivString);
                benchmark::DoNotOptimize(json);
            });
    paired.Report(state);
}
BENCHMARK(BM_DecipherAndGunzip)->Iterations(1000)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
