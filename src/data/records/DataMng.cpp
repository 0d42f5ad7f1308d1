// The record owner: loading at creation, the record map and the all-or-nothing restore.
#include "data/records/DataMng.h"

#include "core/net/GameNetwork.h"
#include "core/track/TrackHelper.h"
#include "engine/Debug.h"
#include "shell/RemoteConfigClient.h"

using Orvane::Data::Storage;

namespace {

/// The player record's id, read through its owner at each request.
class RecordPlayerId final : public IPlayerIdSource {
public:
    std::string PlayerId() override { return DataMng::Instance().PlayerData->Id(); }
};

} // namespace

DataMng::DataMng() {
    LoadAll();
    // Made here rather than on first read, so that loading stays free of saves.
    PlayerData->MakeMissingIds();
    // The game server names the player by the player record's id, read at each request.
    static RecordPlayerId playerId;
    PlayerIdSource::Attach(&playerId);
    // The tracking helper reads the player record through its owner, whose record a restore replaces.
    TrackHelper::SetPlayerSource({
        .Level = [] { return Instance().PlayerData->Level; },
        .ItemNum = [](ItemType type) { return Instance().PlayerData->getItemNum(type); },
        .UnlimitedLifeLeft = [] { return Instance().PlayerData->getUnlimitedLifeLeft(); },
        .UnlimitedItemLeftSeconds = [](ItemType type) -> int64_t {
            return Instance().PlayerData->GetUnlimitedItemLeftSeconds(type);
        },
    });
}

void DataMng::LoadAll() {
    Load(PlayerData);
    Load(OtherData);
    Load(LastPuzzleData);
    Load(SettingData);
    Load(StatData);
    Load(LevelStatData);
    Load(RankData);
    Load(RecordData);
    Load(MatchRecordData);
    Load(LevelAdjustData);
    Load(LoopLevelData);
    Load(PassData);
    Load(AvatarData);
    Load(PKActivityData);
    Load(OfflinePKData);
}

std::vector<DataMng::CloudMember> DataMng::CloudMembers() {
    std::vector<CloudMember> members;
    auto own = [&]<class T>(std::shared_ptr<T>& field) {
        members.push_back(MemberOf<T>([&field]() -> std::shared_ptr<T>& { return field; }));
    };
    own(PlayerData);
    own(OtherData);
    own(LastPuzzleData);
    own(SettingData);
    own(StatData);
    own(RankData);
    own(RecordData);
    own(MatchRecordData);
    own(LevelAdjustData);
    own(LoopLevelData);
    own(PassData);
    own(AvatarData);
    own(PKActivityData);
    own(OfflinePKData);
    for (const auto& held : HeldElsewhere()) members.push_back(held);
    members.push_back(MemberOf<RemoteConfigLocalData>(
        []() -> std::shared_ptr<RemoteConfigLocalData>& { return RemoteConfigClient::LocalData(); }));
    return members;
}

std::string DataMng::GetAllData() {
    nlohmann::ordered_json map = nlohmann::ordered_json::object();
    for (const auto& member : CloudMembers()) {
        Storage* record = member.current();
        if (!record) {
            Engine::Debug::LogWarning("DataMng GetAllData: no " + member.name + " to send");
            continue;
        }
        map[record->GetName()] = record->GetJObject();
    }
    return map.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

void DataMng::SetAllData(const std::string& content) {
    nlohmann::ordered_json document;
    try {
        document = nlohmann::ordered_json::parse(content);
    } catch (const std::exception& e) {
        throw std::invalid_argument(std::string("DataMng SetAllData: the record map is not JSON: ") + e.what());
    }
    if (!document.is_object()) throw std::invalid_argument("DataMng SetAllData: the record map is not a JSON object");

    std::vector<CloudMember> members = CloudMembers();
    // Every member is tried first, so that a bad one leaves all records as they were.
    for (const auto& member : members) {
        auto it = document.find(member.name);
        if (it == document.end()) continue;
        try {
            member.check(*it);
        } catch (const std::exception& e) {
            throw std::invalid_argument("DataMng SetAllData: " + member.name + " does not fit its record: " + e.what());
        }
    }
    for (const auto& member : members) member.apply(document);
    PlayerData->MakeMissingIds();
}

void DataMng::LogSetData(const std::string& text) { Engine::Debug::Log("<color=green>DataMng-->SetData</color> " + text); }

std::vector<DataMng::CloudMember>& DataMng::HeldElsewhere() {
    static std::vector<CloudMember> held;
    return held;
}

DataMng::QuietRead::QuietRead(std::string name) : previous_(std::move(Storage::LoadingName)) {
    Storage::LoadingName = std::move(name);
}

DataMng::QuietRead::~QuietRead() { Storage::LoadingName = std::move(previous_); }
