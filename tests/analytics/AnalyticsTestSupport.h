// Fixture of the analytics tests: a clean world on a chosen store, the services' start-up as the
// start sequence runs it, and reads of the local events file.
#pragma once
#include <fstream>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "analytics/FirebaseSDK.h"
#include "analytics/TrackMng.h"
#include "data/RecordTestSupport.h"
#include "engine/Application.h"
#include "platform/AnalyticsEventLog.h"

namespace AnalyticsTest {

using Json = nlohmann::ordered_json;

/// A trigger that sends a record of `R` filled by `fill`.
template <class R>
std::function<void()> Sent(std::function<void(R&)> fill) {
    return [fill] {
        R r;
        fill(r);
        r.Trigger();
    };
}

/// A record's trigger and the economy events it must send, as the tests summarise them.
struct EconomyCase {
    const char* what;
    std::function<void()> trigger;
    std::vector<std::string> expected;
};

class AnalyticsFixture : public RecordTest::RecordFixture {
protected:
    void SetUp() override {
        RecordFixture::SetUp();
        savedInfo_ = Engine::SystemInfo::Current();
        SetStore("GP");
    }
    void TearDown() override {
        Engine::SystemInfo::Current() = savedInfo_;
        RecordFixture::TearDown();
    }

    /// "GP", "Amazon", or anything else for Apple.
    static void SetStore(const std::string& store) {
        Engine::SystemInfo::Current().platform = Engine::RuntimePlatform::Android;
        Engine::SystemInfo::Current().androidStore = store;
    }

    /// Runs the Firebase start-up to its end and gives its result.
    bool StartFirebase() {
        auto task = FirebaseSDK::Instance().Init();
        StepUntil([&] { return task.IsCompleted(); });
        return task.Result();
    }

    /// The Firebase start-up, then the trackers, as the start sequence runs them; one frame later
    /// the social service's start-up has answered.
    void StartTrackers() {
        StartFirebase();
        TrackMng::Instance().Init();
        Frame();
    }

    /// The events file's lines from index `from` on, without the run headers.
    std::vector<Json> Lines(size_t from = 0) const {
        std::vector<Json> lines;
        std::ifstream in(Platform::AnalyticsEventLog::FilePath());
        size_t index = 0;
        for (std::string text; std::getline(in, text);) {
            Json line = Json::parse(text);
            if (line["service"] == "AnalyticsEventLog") continue;
            if (index++ >= from) lines.push_back(std::move(line));
        }
        return lines;
    }
    size_t Mark() const { return Lines().size(); }

    /// The lines of one service's call (and, when given, about one name) from `from` on.
    std::vector<Json> Calls(std::string_view service, std::string_view call, std::string_view name = {},
                            size_t from = 0) const {
        std::vector<Json> found;
        for (Json& line : Lines(from))
            if (line["service"] == service && line["call"] == call && (name.empty() || line.value("name", "") == name))
                found.push_back(std::move(line));
        return found;
    }
    /// The thinking-analytics economy events (coins and items got or spent) from `from` on.
    std::vector<Json> EconomyCalls(size_t from) const {
        std::vector<Json> found;
        for (Json& line : Calls("ThinkingAnalytics", "Track", {}, from)) {
            const std::string name = line["name"];
            if (name == "cash_get" || name == "cash_consume" || name == "item_get" || name == "item_consume")
                found.push_back(std::move(line));
        }
        return found;
    }
    /// "service call name" of each line from `from` on.
    std::vector<std::string> Summary(size_t from = 0) const {
        std::vector<std::string> out;
        for (const Json& line : Lines(from))
            out.push_back(line["service"].get<std::string>() + " " + line["call"].get<std::string>() +
                          (line.contains("name") ? " " + line["name"].get<std::string>() : ""));
        return out;
    }

    /// The parameters of a line as {name: value}; "types" gives their types the same way.
    static Json Params(const Json& line) {
        Json out = Json::object();
        for (const Json& p : line.value("params", Json::array())) out[p["name"].get<std::string>()] = p["value"];
        return out;
    }
    static std::vector<std::string> ParamNames(const Json& line) {
        std::vector<std::string> out;
        for (const Json& p : line.value("params", Json::array())) out.push_back(p["name"]);
        return out;
    }
    static std::string TypeOf(const Json& line, std::string_view name) {
        for (const Json& p : line.value("params", Json::array()))
            if (p["name"] == name) return p["type"];
        return "";
    }

private:
    Engine::SystemInfo savedInfo_;
};

} // namespace AnalyticsTest
