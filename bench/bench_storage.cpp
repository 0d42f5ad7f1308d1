// Cost of saving a player-sized record, and three saved together, against C writes, fsyncs and renames
// of the same bytes.
#include <array>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

#include <benchmark/benchmark.h>

#include "LibraryFloor.h"
#include "Paired.h"
#include "ResourcesDir.h"
#include "core/storage/StorageHelp.h"
#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/Files.h"

namespace {

// The shape of the player record: some thirty numbers, flags, arrays, a map and time stamps.
class PlayerSizedData : public Orvane::Data::Storage {
public:
    int Version = 1;
    int Life = 8;
    int64_t LoseLifeTimeStamp = 0;
    int Level = 137;
    int ChapterGotLevel = 120;
    int StarRewardGotLevel = 300;
    int Cash = 12345;
    int StarCount = 311;
    int BankCash = 280;
    std::string ShowBankBtnTime = "2024-05-17T00:00:00";
    bool IsBankCashFull = false;
    std::array<int, 7> ItemNums{3, 5, 2, 1, 4, 6, 0};
    std::array<int, 7> ItemUseCounts{12, 30, 7, 2, 9, 14, 0};
    std::map<std::string, std::string> UnlimitedItems{{"7", "2024-05-18T10:11:12.1234567+02:00"},
                                                      {"8", "2024-05-18T11:00:00+02:00"},
                                                      {"10", "2024-05-19T09:30:00+02:00"}};
    std::string FirstAccessTime = "2024-01-02T03:04:05.6789012+02:00";
    int Score = 0;
    bool hasGotPiggyBank = true;
    std::string PopAllowTrackingTime = "2024-01-02T03:10:00+02:00";
    bool HasPopTracking = true;
    bool HasSetTracking = true;
    bool HasGotTrackingReward = false;
    std::string UnlimitedLifeTime = "2024-05-17T12:00:00+02:00";
    std::string LostLifeTime = "2024-05-17T11:30:00+02:00";
    std::string DoubleScoreTime = "0001-01-01T00:00:00";
    std::vector<std::string> UnlimitedPropsTimes{"0001-01-01T00:00:00", "0001-01-01T00:00:00", "0001-01-01T00:00:00"};
    int RateUIPopLevel = 40;
    int WinContinuityLevel = 3;
    bool WinContinuityPopUp = true;
    std::string UserId = "b1946ac92492d2347c6235b4d2611184";
    std::string Id = "6a1f0c3e9b2d4a7f8e5c1b0d";
    bool IsRated = true;
    bool IsBought = false;
    bool IsRemoveAd = false;
    float LastRatio = 0.75f;

    std::string GetName() const override { return "PlayerSizedData"; }
    ORVANE_STORAGE(PlayerSizedData, Version, Life, LoseLifeTimeStamp, Level, ChapterGotLevel, StarRewardGotLevel, Cash,
                   StarCount, BankCash, ShowBankBtnTime, IsBankCashFull, ItemNums, ItemUseCounts, UnlimitedItems,
                   FirstAccessTime, Score, hasGotPiggyBank, PopAllowTrackingTime, HasPopTracking, HasSetTracking,
                   HasGotTrackingReward, UnlimitedLifeTime, LostLifeTime, DoubleScoreTime, UnlimitedPropsTimes,
                   RateUIPopLevel, WinContinuityLevel, WinContinuityPopUp, UserId, Id, IsRated, IsBought, IsRemoveAd,
                   LastRatio)
};

class NamedRecord : public PlayerSizedData {
public:
    std::string name;
    std::string GetName() const override { return name; }
};

struct DataFolder {
    std::filesystem::path dir;
    DataFolder() {
        std::random_device rd;
        dir = std::filesystem::temp_directory_path() / ("tessaly-bench-" + std::to_string(rd()));
        std::filesystem::create_directories(dir);
        Engine::Application::SetPersistentDataPath(dir);
        Bench::UseResources();
    }
    ~DataFolder() {
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
};

/// Saving the record (serialise, encipher, write, flush, rename) against a C write, fsync and rename
/// of the bytes the save wrote.
void BM_SaveRecord(benchmark::State& state) {
    DataFolder folder;
    Engine::LogCapture log; // a failed save would log; the check below turns that into an error
    PlayerSizedData record;
    record.Save();
    std::string saved = Engine::Files::ReadText(Orvane::Data::StorageHelp::GetDataFilePath(record)).value_or("");
    if (saved.empty() || log.Contains("Fail")) {
        state.SkipWithError("the record was not saved (are the build's resources beside the benchmark?)");
        return;
    }
    const std::filesystem::path raw = folder.dir / "Raw.dat";
    Bench::Paired paired;
    for (auto _ : state) {
        paired.Pair(
            state,
            [&] {
                ++record.Cash;
                record.Save();
            },
            [&] {
                saved[0] = static_cast<char>('a' + state.iterations() % 26);
                if (!Bench::Library::WriteAtomic(raw, saved)) state.SkipWithError("the raw write failed");
            });
    }
    paired.Report(state);
    state.counters["file_bytes"] = static_cast<double>(saved.size());
}
BENCHMARK(BM_SaveRecord)->UseManualTime()->Unit(benchmark::kMicrosecond);

/// The three batched records' bytes written all or none with C calls alone: each to a temporary file,
/// written and fsynced; a commit file naming the renames, written and fsynced, and the folder fsynced
/// (from then on a stop is finished at the next start; one torn by a stop was never acted on, so it is
/// written in place); the three renames, the folder fsynced and the commit file removed. False when a
/// call fails.
bool WriteThreeAtomically(const std::filesystem::path& folder, const std::array<std::string, 3>& names,
                          const std::array<std::string, 3>& bytes) {
    auto synced = [](const std::string& path, std::string_view text) {
        int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (fd < 0) return false;
        bool ok = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
        ok = ::fsync(fd) == 0 && ok;
        return ::close(fd) == 0 && ok;
    };
    auto syncFolder = [&] {
        int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0) return false;
        bool ok = ::fsync(fd) == 0;
        return ::close(fd) == 0 && ok;
    };
    const std::string dir = folder.string() + "/";
    std::string commit = "{\"Renames\":[";
    for (size_t i = 0; i < names.size(); ++i) {
        if (!synced(dir + names[i] + ".tmp", bytes[i])) return false;
        commit += (i ? ",{\"From\":\"" : "{\"From\":\"") + names[i] + ".tmp\",\"To\":\"" + names[i] + "\"}";
    }
    commit += "]}";
    const std::string commitPath = dir + "Raw.commit";
    if (!synced(commitPath, commit) || !syncFolder()) return false;
    for (const std::string& name : names)
        if (std::rename((dir + name + ".tmp").c_str(), (dir + name).c_str()) != 0) return false;
    bool ok = syncFolder();
    return ::unlink(commitPath.c_str()) == 0 && ok;
}

/// One action's three records saved together (serialised, enciphered, temporary files, the commit
/// file, the renames), against the same three files' bytes written all or none with C calls alone.
void BM_SaveBatchOfThree(benchmark::State& state) {
    DataFolder folder;
    Engine::LogCapture log;
    NamedRecord records[3];
    for (int i = 0; i < 3; ++i) records[i].name = "Batched" + std::to_string(i);
    auto saveTogether = [&] {
        Orvane::Data::StorageHelp::SaveBatch together;
        for (auto& record : records) {
            ++record.Cash;
            record.Save();
        }
    };
    saveTogether();
    std::array<std::string, 3> names, bytes;
    for (size_t i = 0; i < 3; ++i) {
        bytes[i] = Engine::Files::ReadText(Orvane::Data::StorageHelp::GetDataFilePath(records[i])).value_or("");
        names[i] = "Raw" + std::to_string(i) + ".dat";
        if (bytes[i].empty() || log.Contains("Fail")) {
            state.SkipWithError("a record was not saved (are the build's resources beside the benchmark?)");
            return;
        }
    }
    Bench::Paired paired(true);
    for (auto _ : state) {
        paired.Pair(state, saveTogether, [&] {
            for (auto& b : bytes) b[0] = static_cast<char>('a' + state.iterations() % 26);
            if (!WriteThreeAtomically(folder.dir, names, bytes)) state.SkipWithError("the raw batch failed");
        });
    }
    if (log.Contains("Fail")) state.SkipWithError("a record was not saved");
    paired.Report(state);
    state.counters["file_bytes"] = static_cast<double>(bytes[0].size() + bytes[1].size() + bytes[2].size());
}
BENCHMARK(BM_SaveBatchOfThree)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
