// Fuzzes a saved record file: one record's file is damaged, then that record loads.
//
// Input: byte 0 picks the record (its low bits) and whether the rest is the record's JSON, to be
// enciphered as a save would (high bit clear), or the file's raw bytes (high bit set).
// Checked: the load never crashes, it changes no other record, and a record that loads saves
// to text that loads back to the same record.
#include <array>
#include <fstream>
#include <stdexcept>

#include "FuzzSupport.h"
#include "Records.h"
#include "core/storage/SecurityUtil.h"
#include "engine/Files.h"

using FuzzSupport::Fail;
using Orvane::Data::Storage;
using Orvane::Data::StorageHelp;

namespace {

const auto kReplace = nlohmann::ordered_json::error_handler_t::replace;

/// A failed load keeps the file as <name>.dat.bad, .bad.2, ...: one per input would pile up.
void RemoveRescueCopies(const std::string& path) {
    std::error_code ec;
    for (int n = 1; std::filesystem::remove(n == 1 ? path + ".bad" : path + ".bad." + std::to_string(n), ec); ++n) {
    }
}

std::string Dump(Storage& record) { return record.GetJObject().dump(-1, ' ', false, kReplace); }

template <class T>
void CheckRoundTrip(T& loaded) {
    std::string saved = Dump(loaded);
    auto again = std::make_shared<T>();
    try {
        Storage::LoadingName = loaded.GetName();
        again->ReadMembers(nlohmann::ordered_json::parse(saved));
        Storage::LoadingName.clear();
    } catch (const std::exception& e) {
        Storage::LoadingName.clear();
        Fail(loaded.GetName() + " saved text that does not load: " + e.what() + "\n" + saved);
    }
    std::string resaved = Dump(*again);
    if (resaved != saved) Fail(loaded.GetName() + " does not load back the same:\n" + saved + "\n" + resaved);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FuzzSupport::Init();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const size_t pick = (data[0] & 0x7f) % FuzzSupport::RecordCount;
    const bool raw = (data[0] & 0x80) != 0;
    std::string_view body = FuzzSupport::Text(data + 1, size - 1);

    static FuzzSupport::RecordHolders holders;
    static std::array<std::string, FuzzSupport::RecordCount> defaults;
    static bool ready = false;
    if (!ready) {
        ready = true;
        FuzzSupport::ForEachRecord(holders, [&]<class T>(size_t i, std::shared_ptr<T>& holder) {
            holder = std::make_shared<T>();
            defaults[i] = Dump(*holder);
        });
    }
    // One other record is checked per input (all of them would cost most of the run); the size
    // varies which.
    const size_t other = (pick + 1 + size % (FuzzSupport::RecordCount - 1)) % FuzzSupport::RecordCount;

    FuzzSupport::ForEachRecord(holders, [&]<class T>(size_t i, std::shared_ptr<T>& holder) {
        if (i != pick) return;
        std::string file = raw ? std::string(body) : SecurityUtil::Encrypt(body, StorageHelp::StorageKey());
        std::string error;
        if (!Engine::Files::WriteAtomic(StorageHelp::GetDataFilePath(*holder), file, &error)) Fail(error);
        const Storage* old = holder.get();
        StorageHelp::Load(holder);
        RemoveRescueCopies(StorageHelp::GetDataFilePath(*holder));
        if (!holder) Fail(defaults[i] + ": the load left no record");
        if (holder.get() != old) {
            CheckRoundTrip(*holder);
            // The next input starts from the defaults again.
            holder = std::make_shared<T>();
            defaults[i] = Dump(*holder);
        } else if (Dump(*holder) != defaults[i]) {
            Fail("a failed load changed the record: " + defaults[i]);
        }
    });

    FuzzSupport::ForEachRecord(holders, [&](size_t i, auto& holder) {
        if (i == other && Dump(*holder) != defaults[i]) Fail("a damaged file changed another record: " + defaults[i]);
    });
    return 0;
}
