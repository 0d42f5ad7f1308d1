// GameUtils: the ratios kept after the first scale, and screen names.
#include "shell/GameUtils.h"

#include "engine/Screen.h"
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
        // A screen that reports no height yet counts as the design ratio rather than an infinite one.
        int w = Engine::Screen::width(), h = Engine::Screen::height();
        r.curRatio = h > 0 ? static_cast<float>(w) / static_cast<float>(h) : GameUtils::resolutionRatio;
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
