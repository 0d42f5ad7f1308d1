// DebugWiring: the debug page at start-up and the headless level check.
#include "app/DebugWiring.h"

#ifndef NDEBUG
#include <memory>

#include "debug/DebugOptions.h"
#include "debug/LevelAutoPlay.h"
#include "engine/Application.h"
#include "engine/EngineLoop.h"
#endif

namespace App {

#ifndef NDEBUG
namespace {
// What has to outlast StartCheck until SummarizeCheck runs: the requested range, the report shared
// with the run, and the handle needed to take the frame callback out again.
struct Check {
    int from = 0, to = 0;
    std::shared_ptr<LevelAutoPlay::Report> report;
    int callback = -1;
};
// The one slot for a check, created on first use. Null means no check has been started or its
// result was already taken.
std::unique_ptr<Check>& Running() {
    static std::unique_ptr<Check> check;
    return check;
}
} // namespace

void DebugWiring::Install() { DebugOptions::OnStartup(); }

void DebugWiring::StartCheck(int from, int to) {
    auto check = std::make_unique<Check>();
    check->from = from;
    check->to = to;
    check->report = LevelAutoPlay::Start(from, to, LevelAutoPlay::Mode::Check);
    // The callback holds the report weakly, so a callback still registered after the report is
    // gone does nothing instead of keeping it alive.
    std::weak_ptr<LevelAutoPlay::Report> report = check->report;
    check->callback = Engine::EngineLoop::AddFrameCallback(Engine::FramePhase::AfterFrame, [report] {
        if (auto r = report.lock(); r && r->done) Engine::Application::Quit();
    });
    Running() = std::move(check);
}

int DebugWiring::SummarizeCheck(nlohmann::json& summary, double realSeconds) {
    // Moving the check out empties the slot, so a second call returns 0 and leaves the summary as
    // it is.
    std::unique_ptr<Check> check = std::move(Running());
    if (!check) return 0;
    Engine::EngineLoop::RemoveFrameCallback(check->callback);
    const LevelAutoPlay::Report& r = *check->report;
    // An outcome that is neither "won" nor "lost" counts as stuck, and its reason is written under
    // "step".
    nlohmann::json lost = nlohmann::json::array(), stuck = nlohmann::json::array();
    for (const auto& level : r.levels) {
        if (level.outcome == "lost") lost.push_back({{"level", level.level}, {"reason", level.reason}});
        else if (level.outcome != "won") stuck.push_back({{"level", level.level}, {"step", level.reason}});
    }
    const int won = r.Count("won");
    // Game time is rounded to whole seconds (12.5 gives 13). 30 levels in 90 real seconds give 20
    // per minute; a zero duration gives 0 instead of a division by zero.
    nlohmann::json out = {{"from", check->from},
                          {"to", check->to},
                          {"won", won},
                          {"lost", lost},
                          {"stuck", stuck},
                          {"game_seconds", static_cast<long long>(r.gameSeconds + 0.5)},
                          {"real_seconds", realSeconds},
                          {"levels_per_minute", realSeconds > 0 ? r.levels.size() * 60.0 / realSeconds : 0.0}};
    if (!r.done) out["error"] = "the run did not finish";
    else if (!r.error.empty()) out["error"] = r.error;
    summary["autoplay"] = out;
    // The range includes both ends: 3 to 7 needs 7 - 3 + 1 = 5 wins. Comparing counts also fails a
    // run that left out levels, which neither list would show.
    return r.done && r.error.empty() && won == check->to - check->from + 1 ? 0 : 1;
}
#else
void DebugWiring::Install() {}
void DebugWiring::StartCheck(int, int) {}
int DebugWiring::SummarizeCheck(nlohmann::json&, double) { return 0; }
#endif

} // namespace App
