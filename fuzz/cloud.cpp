// Fuzzes the cloud document restore: the record map that a sign-in brings back.
//
// Checked: a document that does not restore changes no record; one that restores gives records
// whose own document restores again.
#include <stdexcept>

#include "FuzzSupport.h"
#include "data/records/DataMng.h"
#include "shell/RemoteConfigClient.h"

using FuzzSupport::Fail;

namespace {

/// Fresh default records, with no files behind them.
void FreshRecords() {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(FuzzSupport::DataDir(), ec))
        std::filesystem::remove(entry.path(), ec);
    DataMng::ResetInstance();
    RemoteConfigClient::LocalData() = std::make_shared<RemoteConfigLocalData>();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FuzzSupport::Init();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static std::string before;
    if (before.empty()) {
        FreshRecords();
        before = DataMng::Instance().GetAllData();
    }
    std::string document(FuzzSupport::Text(data, size));
    try {
        DataMng::Instance().SetAllData(document);
    } catch (const std::invalid_argument&) {
        if (DataMng::Instance().GetAllData() != before) Fail("a refused document changed the records");
        return 0;
    }
    std::string restored = DataMng::Instance().GetAllData();
    try {
        DataMng::Instance().SetAllData(restored);
    } catch (const std::invalid_argument& e) {
        Fail(std::string("the restored records' own document does not restore: ") + e.what() + "\n" + restored);
    }
    if (DataMng::Instance().GetAllData() != restored) Fail("the restored records' own document restores differently");
    before.clear();
    return 0;
}
