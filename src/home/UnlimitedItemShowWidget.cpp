// The unlimited-booster duration text.
#include "home/UnlimitedItemShowWidget.h"

#include "core/util/DisplayUtil.h"

std::string UnlimitedItemShowWidget::GetSecondsToSting(int seconds) {
    if (seconds < 3600) return DisplayUtil::GetSecondsToSting(seconds);
    if (seconds < 86400) {
        int h = seconds / 3600;
        int m = (seconds / 60) % 60;
        return m == 0 ? std::to_string(h) + "h" : std::to_string(h) + "h " + std::to_string(m) + "m";
    }
    int d = seconds / 86400;
    int h = (seconds / 3600) % 24;
    return h == 0 ? std::to_string(d) + "d" : std::to_string(d) + "d " + std::to_string(h) + "h";
}
