// The record base: saving through StorageHelp, the JSON form and the loading check.
#include "core/storage/Storage.h"

#include "core/storage/StorageHelp.h"

namespace Orvane::Data {

Storage::~Storage() { StorageHelp::Released(*this); }

void Storage::Save() { StorageHelp::Save(*this); }

nlohmann::ordered_json Storage::GetJObject() const {
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    WriteMembers(json);
    return json;
}

bool Storage::IsLoading() const { return !LoadingName.empty() && LoadingName == GetName(); }

} // namespace Orvane::Data
