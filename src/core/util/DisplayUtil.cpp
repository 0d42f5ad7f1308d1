// DisplayUtil: the countdown text.
#include "core/util/DisplayUtil.h"
#include "core/util/QuietRestrict.h"

namespace {
// gcc 12 takes this join for an overlapping copy (-Wrestrict); it is none.
QUIET_RESTRICT_BEGIN
std::string Two(int x) { return x < 10 ? "0" + std::to_string(x) : std::to_string(x); }
QUIET_RESTRICT_END
} // namespace

std::string DisplayUtil::GetSecondsToSting(int s) {
    // Integer division truncates toward zero, so every part of a negative span is at most 0.
    int d = s / 86400;
    int h = s / 3600 - d * 24;
    int m = s / 60 - (s / 3600) * 60;
    int c = s % 60;
    if (s >= 86400) return std::to_string(d) + "d " + (h >= 1 ? std::to_string(h) : "0") + "h";
    std::string text = h >= 1 ? Two(h) + ":" : "";
    text += m >= 1 ? Two(m) : "00";
    text += ":";
    text += c >= 1 ? Two(c) : "00";
    return text;
}
