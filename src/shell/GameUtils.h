// Screen ratios against the design ratio, screen names from screen paths, and the running puzzle's kind.
#pragma once
#include <string>
#include <string_view>

class GameUtils {
public:
    /// The design aspect ratio, width / height (9 : 16 portrait).
    static constexpr float resolutionRatio = 0.5625f;

    static float GetResolutionRatio() { return resolutionRatio; }
    /// Screen width / height; fixed once GetRatioScale has been called.
    static float GetCurRatio();
    /// GetCurRatio() / GetResolutionRatio(), computed at the first call and kept for the process.
    static float GetRatioScale();
    /// The part of `name` after its last "/" (all of it when there is none).
    static std::string GetUINameByEventParams(std::string_view name);
    /// Always the regular puzzle type (0).
    static int GetRunningPuzzleType() { return 0; }
    static bool IsRegularReplay() { return false; }
};
