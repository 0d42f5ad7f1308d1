// Helpers of the record tests: a clock at a chosen local time, tracking capture, record files and tables.
#pragma once
#include <chrono>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <unistd.h>
#include <nlohmann/json.hpp>

#include "core/time/DateTime.h"
#include "core/time/DateTimeUtil.h"
#include "core/storage/SecurityUtil.h"
#include "core/storage/StorageHelp.h"
#include "core/track/TrackEventMng.h"
#include "data/tables/GameTable.h"
#include "engine/Application.h"
#include "engine/Files.h"
#include "engine/Time.h"
#include "platform/RemoteConfigService.h"
#include "shell/RemoteConfigClient.h"
#include "support/EngineTest.h"

namespace RecordTest {

using Json = nlohmann::ordered_json;

/// Keeps the JSON of every tracking record of the types it listens to.
class TrackRecorder {
public:
    void Listen(std::string_view type) {
        Orvane::Track::TrackEventMng::Instance().AddEventListener(
            type, Orvane::Track::TrackEventListener(this, &TrackRecorder::On));
    }
    void On(const Orvane::Track::TrackEvent& record) { seen.push_back(record.ToJson()); }
    std::vector<Json> Of(std::string_view type) const {
        std::vector<Json> found;
        for (const auto& j : seen)
            if (j["Type"] == type) found.push_back(j);
        return found;
    }
    std::vector<Json> seen;
};

/// Counts the files renamed into the data folder: each save of a record replaces its file once.
class FileReplacements {
public:
    // The temporary file's creation is watched too: two renames in a row would otherwise be
    // reported as one event.
    FileReplacements() : fd_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        inotify_add_watch(fd_, Engine::Application::persistentDataPath().c_str(), IN_CREATE | IN_MOVED_TO);
    }
    ~FileReplacements() { ::close(fd_); }
    /// The replacements of `file` since the last call.
    int Of(const std::string& file) {
        int n = 0;
        alignas(inotify_event) char buffer[4096];
        for (ssize_t got; (got = ::read(fd_, buffer, sizeof buffer)) > 0;)
            for (char* p = buffer; p < buffer + got;) {
                auto* e = reinterpret_cast<inotify_event*>(p);
                if ((e->mask & IN_MOVED_TO) && e->len > 0 && file == e->name) ++n;
                p += sizeof(inotify_event) + e->len;
            }
        return n;
    }

private:
    int fd_;
};

/// A clean engine whose game clock is the device clock, faked and set by the test.
class RecordFixture : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        DateTimeUtil::IsDebug = true;
        Engine::DeviceClock::SetFakeTimeZone("UTC");
        SetLocalNow(Orvane::DateTime(2026, 3, 2, 10, 0, 0));
    }
    void TearDown() override {
        DateTimeUtil::IsDebug = false;
        EngineTest::TearDown();
    }

    /// Sets the device (and so the game) clock to a local time of the fake zone.
    static void SetLocalNow(const Orvane::DateTime& local) {
        auto ms = Orvane::DateTime::SpecifyKind(local, Orvane::DateTimeKind::Local).ToUnixTimeMilliseconds();
        Engine::DeviceClock::SetFakeNow(std::chrono::system_clock::time_point(std::chrono::milliseconds(ms)));
    }
    static void Advance(std::chrono::milliseconds d) { Engine::DeviceClock::AdvanceFake(d); }

    std::string FilePath(const std::string& name) const { return (dataDir / (name + ".dat")).string(); }
    bool HasFile(const std::string& name) const { return std::filesystem::exists(FilePath(name)); }
    /// Writes a record file holding `json`, enciphered as the storage does.
    void WriteRecordFile(const std::string& name, const std::string& json) const {
        std::ofstream(FilePath(name), std::ios::binary)
            << SecurityUtil::Encrypt(json, Orvane::Data::StorageHelp::StorageKey());
    }
    /// The JSON a record file holds.
    Json ReadRecordFile(const std::string& name) const {
        auto text = Engine::Files::ReadText(FilePath(name));
        if (!text) return Json();
        return Json::parse(SecurityUtil::Decrypt(*text, Orvane::Data::StorageHelp::StorageKey()));
    }

    /// Answers one fetch with these remote values, as the start sequence runs it.
    void SetRemote(nlohmann::json values) {
        auto local = std::make_unique<Platform::LocalRemoteConfigService>();
        auto* service = local.get();
        Platform::RemoteConfigService::Install(std::move(local));
        service->SetValues(std::move(values));
        RemoteConfigClient::Init();
        service->AddFetchCompleted(&RemoteConfigClient::ApplyRemoteSettings);
        service->FetchConfigs(nlohmann::json::object(), nlohmann::json::object());
        StepUntil([] { return RemoteConfigClient::IsFetchDone(); });
    }

    /// Loads the built design tables.
    void LoadTables() {
        auto task = GameTable::ForceInit("Table");
        StepUntil([&] { return task.IsCompleted(); });
        task.Result();
    }
};

} // namespace RecordTest
