// The owner of the player's saved records: created and loaded at first touch, and the cloud document's record map.
#pragma once
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/storage/StorageHelp.h"
#include "data/records/AvatarData.h"
#include "data/records/LastPuzzleData.h"
#include "data/records/LevelAdjustData.h"
#include "data/records/LevelStatData.h"
#include "data/records/LoopLevelData.h"
#include "data/records/MatchRecordData.h"
#include "data/records/OfflinePKData.h"
#include "data/records/OtherData.h"
#include "data/records/PKActivityData.h"
#include "data/records/PassData.h"
#include "data/records/PlayerData.h"
#include "data/records/RankData.h"
#include "data/records/RecordData.h"
#include "data/records/SettingData.h"
#include "data/records/StatData.h"
#include "engine/Singleton.h"

/// Holders reach a record through DataMng at each use: a cloud restore puts new record objects in
/// the fields (an old object stays valid, but is no longer the player's).
class DataMng : public Engine::Singleton<DataMng> {
public:
    // In the order of creation, of loading and of the cloud document (which leaves out LevelStatData).
    std::shared_ptr<::PlayerData> PlayerData = std::make_shared<::PlayerData>();
    std::shared_ptr<::OtherData> OtherData = std::make_shared<::OtherData>();
    std::shared_ptr<::LastPuzzleData> LastPuzzleData = std::make_shared<::LastPuzzleData>();
    std::shared_ptr<::SettingData> SettingData = std::make_shared<::SettingData>();
    std::shared_ptr<::StatData> StatData = std::make_shared<::StatData>();
    std::shared_ptr<::LevelStatData> LevelStatData = std::make_shared<::LevelStatData>();
    std::shared_ptr<::RankData> RankData = std::make_shared<::RankData>();
    std::shared_ptr<::RecordData> RecordData = std::make_shared<::RecordData>();
    std::shared_ptr<::MatchRecordData> MatchRecordData = std::make_shared<::MatchRecordData>();
    std::shared_ptr<::LevelAdjustData> LevelAdjustData = std::make_shared<::LevelAdjustData>();
    std::shared_ptr<::LoopLevelData> LoopLevelData = std::make_shared<::LoopLevelData>();
    std::shared_ptr<::PassData> PassData = std::make_shared<::PassData>();
    std::shared_ptr<::AvatarData> AvatarData = std::make_shared<::AvatarData>();
    std::shared_ptr<::PKActivityData> PKActivityData = std::make_shared<::PKActivityData>();
    std::shared_ptr<::OfflinePKData> OfflinePKData = std::make_shared<::OfflinePKData>();

    /// Loads every record from its file, in field order.
    void LoadAll();
    /// Replaces the record by its saved copy when its file exists and reads; else keeps it.
    template <class T>
    static void Load(std::shared_ptr<T>& record) {
        Orvane::Data::StorageHelp::Load(record);
    }

    /// The cloud document's record map: compact JSON text of each record's name mapped to its JSON,
    /// the fourteen records above without LevelStatData, then the analytics wrapper's and the
    /// remote-configuration client's local records.
    std::string GetAllData();
    /// Replaces every record that the map holds by a record read from it, and saves each; a record
    /// the map lacks keeps its local state. All or nothing: text that is not a JSON object, or a
    /// member that does not fit its record, throws std::invalid_argument and changes no record.
    void SetAllData(const std::string& content);
    /// Replaces one record from the document and saves it; a document without its member changes
    /// nothing. Throws when the member does not fit the record (the slot keeps the old record).
    template <class T>
    void SetData(std::shared_ptr<T>& record, const nlohmann::ordered_json& document);

    /// Makes a record that another object holds a member of the record map (the analytics wrapper
    /// declares its local record). `slot` gives the holder's field at each use.
    template <class T>
    static void HoldElsewhere(std::function<std::shared_ptr<T>&()> slot);

private:
    friend class Engine::Singleton<DataMng>;
    DataMng();

    /// One member of the record map and how to rebuild its record.
    struct CloudMember {
        std::string name;
        /// The live record; null when its holder has none.
        std::function<Orvane::Data::Storage*()> current;
        /// Reads the member into a throwaway record; throws when it does not fit.
        std::function<void(const nlohmann::ordered_json&)> check;
        /// SetData on the live slot.
        std::function<void(const nlohmann::ordered_json&)> apply;
    };

    /// Marks a record name as loading for a trial read, so that its flag setters stay quiet.
    class QuietRead {
    public:
        explicit QuietRead(std::string name);
        ~QuietRead();
        QuietRead(const QuietRead&) = delete;
        QuietRead& operator=(const QuietRead&) = delete;

    private:
        std::string previous_;
    };

    template <class T>
    static CloudMember MemberOf(std::function<std::shared_ptr<T>&()> slot);
    /// The members of the record map, in order.
    std::vector<CloudMember> CloudMembers();
    static void LogSetData(const std::string& text);

    /// Records held elsewhere, in the order of their declaration.
    static std::vector<CloudMember>& HeldElsewhere();
};

template <class T>
void DataMng::SetData(std::shared_ptr<T>& record, const nlohmann::ordered_json& document) {
    std::string name = record->GetName();
    LogSetData(name);
    auto member = document.find(name);
    if (member == document.end()) return;
    LogSetData(member->dump());
    auto restored = std::make_shared<T>();
    restored->ReadMembers(*member);
    record = std::move(restored);
    record->Save();
}

template <class T>
DataMng::CloudMember DataMng::MemberOf(std::function<std::shared_ptr<T>&()> slot) {
    CloudMember member;
    member.name = T().GetName();
    member.current = [slot]() -> Orvane::Data::Storage* { return slot().get(); };
    member.check = [name = member.name](const nlohmann::ordered_json& json) {
        QuietRead quiet(name);
        T().ReadMembers(json);
    };
    member.apply = [slot](const nlohmann::ordered_json& document) {
        auto& record = slot();
        if (!record) record = std::make_shared<T>();
        Instance().SetData(record, document);
    };
    return member;
}

template <class T>
void DataMng::HoldElsewhere(std::function<std::shared_ptr<T>&()> slot) {
    CloudMember member = MemberOf<T>(std::move(slot));
    auto& held = HeldElsewhere();
    for (auto& existing : held) {
        if (existing.name == member.name) {
            existing = std::move(member);
            return;
        }
    }
    held.push_back(std::move(member));
}
