// The automatic player: plays a range of levels by itself through the real screens' buttons and the
// hint booster, and writes a log file of the run.
#pragma once
#ifndef NDEBUG
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Task.h"

class LevelAutoPlay {
public:
    enum class Mode {
        /// The panel's run: from the home screen; a lost level ends the run.
        Panel,
        /// The headless check: a lost level declines the continue, is recorded, and the run goes on
        /// with the next; a wait longer than the level's duration plus `stuckMargin` records it stuck.
        Check,
    };
    struct LevelResult {
        int level = 0;
        /// "won", "lost" or "stuck".
        std::string outcome;
        /// Lost: "time-out" or "full row"; stuck: the step that waited.
        std::string reason;
    };
    struct Report {
        std::vector<LevelResult> levels;
        /// The run has ended (finished or failed); popups are back on.
        bool done = false;
        /// A check that refused to start says why.
        std::string error;
        /// Scaled game seconds from the first play press to the end.
        double gameSeconds = 0;
        std::optional<std::filesystem::path> logFile;
        int Count(std::string_view outcome) const;
    };

    /// Game seconds a check waits beyond the level's duration before it calls the level stuck.
    static constexpr double stuckMargin = 60;

    /// Starts a run of the levels `from` to `to`; it goes on by itself. The report fills as it goes.
    static std::shared_ptr<Report> Start(int from, int to, Mode mode);
    /// "FROM-TO" with 1 <= FROM <= TO; none otherwise.
    static std::optional<std::pair<int, int>> ParseRange(std::string_view text);

    /// The log file's path for a finish at the device's local time `stamp` ("yyMMddHHmmss").
    static std::filesystem::path LogFilePath(const std::string& stamp);

private:
    static Engine::Task<void> Run(int from, int to, Mode mode, std::shared_ptr<Report> report);
};
#endif
