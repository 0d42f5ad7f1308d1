#include "shell/GameUtils.h"

#include "engine/Application.h"
#include "engine/Singleton.h"

namespace {
struct Ratios : Engine::Singleton<Ratios> {
    float curRatio = 0;
    float ratioScale = 0;
    bool ratioScaleInited = false;
};
} // namespace

float GameUtils::GetCurRatio() {
    auto& r = Ratios::Instance();
    if (!r.ratioScaleInited) {
        const auto& info = Engine::SystemInfo::Current();
        // A screen that reports no height yet counts as the design ratio rather than an infinite one.
        r.curRatio = info.screenHeight > 0
                         ? static_cast<float>(info.screenWidth) / static_cast<float>(info.screenHeight)
                         : GameUtils::resolutionRatio;
    }
    return r.curRatio;
}

float GameUtils::GetRatioScale() {
    auto& r = Ratios::Instance();
    if (!r.ratioScaleInited) {
        r.ratioScale = GetCurRatio() / GetResolutionRatio();
        r.ratioScaleInited = true;
    }
    return r.ratioScale;
}

std::string GameUtils::GetUINameByEventParams(std::string_view name) {
    size_t slash = name.rfind('/');
    return std::string(slash == std::string_view::npos ? name : name.substr(slash + 1));
}
