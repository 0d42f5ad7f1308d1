// The executable's product-analytics lines: a fresh install started headless that wins level 1.
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/Settings.h"
#include "support/EngineTest.h"
#include "support/Process.h"

namespace {

using Json = nlohmann::ordered_json;

/// The value of the parameter `name` of a line, or null.
Json Param(const Json& line, const std::string& name) {
    // A line without `params` gives an empty array here, so the search falls through to the null.
    // Each parameter must carry a `name`, since operator[] on a const value does not add a missing
    // key.
    for (const Json& p : line.value("params", Json::array()))
        if (p["name"] == name) return p["value"];
    // Null fails each check the test makes on a parameter (equal to 1, a string, not null), so a
    // missing one is reported there.
    return nullptr;
}

TEST(ProductAnalyticsApp, AFreshHeadlessWinOfLevelOneWritesTheIdentifyTheInstallAndTheWin) {
    const auto dir = TestSupport::MakeTempDir("ta-app");
    auto run = TestSupport::RunCommand(std::string(TESSALY_EXE) + " --headless --unpaced --autoplay 1-1 --data-dir '" +
                                       dir.string() + "' 2>/dev/null");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    ASSERT_EQ(nlohmann::json::parse(run.output)["autoplay"]["won"], 1) << run.output;

    std::ifstream in(dir / "analytics" / "events.jsonl");
    ASSERT_TRUE(in) << "no events file";
    std::string text;
    std::vector<Json> lines;
    for (std::string line; std::getline(in, line);) {
        // Collected before the service filter below, so the search for keys at the end covers the
        // lines of the other services too.
        text += line + "\n";
        Json parsed = Json::parse(line);
        if (parsed["service"] == "ThinkingAnalytics") lines.push_back(std::move(parsed));
    }
    // The index of the first line with this call, or lines.size() when there is none; an empty
    // `name` matches any. Each result must be compared with lines.size() before it is used as an
    // index.
    auto find = [&](const std::string& call, const std::string& name = {}) {
        for (size_t i = 0; i < lines.size(); ++i)
            if (lines[i]["call"] == call && (name.empty() || lines[i].value("name", "") == name)) return i;
        return lines.size();
    };

    const size_t identify = find("Identify");
    ASSERT_LT(identify, lines.size());
    const std::string playerId = lines[identify]["name"];
    EXPECT_FALSE(playerId.empty());

    size_t install = lines.size();
    // Starts at the identify, so an earlier user set does not count. The line is known by its
    // first parameter alone; with the identify at 0 and the match at 2, `install` becomes 2 and
    // the loop ends.
    for (size_t i = identify; i < lines.size() && install == lines.size(); ++i)
        if (lines[i]["call"] == "UserSet" && !lines[i]["params"].empty() &&
            lines[i]["params"][0]["name"] == "install_version")
            install = i;
    ASSERT_LT(install, lines.size()) << "the user set of the first start follows the identify";
    EXPECT_EQ(lines[install]["distinctId"], playerId);
    const Json firstStart = Param(lines[install], "first_game_start_time");
    ASSERT_TRUE(firstStart.is_string());

    const size_t appInstall = find("Track", "app_install");
    ASSERT_LT(appInstall, lines.size());
    EXPECT_EQ(lines[appInstall]["eventTime"], firstStart) << "sent at the first start's time";

    const size_t win = find("Track", "level_succ");
    ASSERT_LT(win, lines.size());
    EXPECT_EQ(Param(lines[win], "level_id"), 1);
    EXPECT_EQ(Param(lines[win], "playing_level_id"), 1);
    for (const char* key : {"start_cash", "start_energy", "finish_cash", "finish_energy", "star_num", "level_file_id"})
        EXPECT_FALSE(Param(lines[win], key).is_null()) << key;

    // The executable ran as another process, so this one loads the settings itself to learn which
    // values must not appear in the events file.
    Engine::Settings::Load(TestSupport::BuildResources());
    for (const char* key : {"ThinkingAppId", "ThinkingServerUrl"}) {
        const std::string secret = Engine::Settings::Get()["Analytics"][key];
        ASSERT_FALSE(secret.empty()) << key;
        EXPECT_EQ(text.find(secret), std::string::npos) << key;
    }
    Engine::Settings::Reset();
}

} // namespace
