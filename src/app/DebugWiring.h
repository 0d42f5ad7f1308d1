// The executable's wiring of the debug tools (debug builds only; a release build's calls do nothing).
#pragma once
#include <nlohmann/json.hpp>

namespace App {

class DebugWiring {
public:
    /// Creates the debug page and registers its options.
    static void Install();
    /// Starts the headless check of levels `from` to `to`; the run quits the loop when it ends.
    static void StartCheck(int from, int to);
    /// Adds the check's outcome to the summary line; the exit code (0 only when every level was won).
    static int SummarizeCheck(nlohmann::json& summary, double realSeconds);
};

} // namespace App
