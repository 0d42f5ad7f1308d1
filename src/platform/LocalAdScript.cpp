// LocalAdScript: the outcome names and the settings reader.
#include "platform/LocalAdScript.h"

#include <cmath>
#include <stdexcept>

namespace Platform {
namespace {

constexpr LocalAdOutcome kOutcomes[] = {LocalAdOutcome::Watched,   LocalAdOutcome::NoFill,
                                        LocalAdOutcome::LoadError, LocalAdOutcome::ShowFailed,
                                        LocalAdOutcome::ClosedEarly, LocalAdOutcome::NeverCloses};

double Seconds(const nlohmann::json& s, const char* name, double fallback) {
    if (!s.contains(name)) return fallback;
    const auto& v = s.at(name);
    // An hour bounds what a person waits for a stand-in ad.
    if (!v.is_number() || !std::isfinite(v.get<double>()) || v.get<double>() < 0 || v.get<double>() > 3600)
        throw std::invalid_argument(std::string("Setting Ads/Local/") + name + " must be a number of seconds from 0 to 3600");
    return v.get<double>();
}

} // namespace

const char* ToString(LocalAdOutcome outcome) {
    switch (outcome) {
        case LocalAdOutcome::Watched: return "watched";
        case LocalAdOutcome::NoFill: return "no fill";
        case LocalAdOutcome::LoadError: return "load error";
        case LocalAdOutcome::ShowFailed: return "show failed";
        case LocalAdOutcome::ClosedEarly: return "closed early";
        case LocalAdOutcome::NeverCloses: return "never closes";
    }
    return "watched";
}

LocalAdScript ParseLocalAdScript(const nlohmann::json& s) {
    LocalAdScript script;
    if (s.is_null()) return script;
    if (!s.is_object()) throw std::invalid_argument("Setting Ads/Local must be an object");
    script.fillSeconds = Seconds(s, "FillSeconds", script.fillSeconds);
    script.interstitialSeconds = Seconds(s, "InterstitialSeconds", script.interstitialSeconds);
    script.rewardedSeconds = Seconds(s, "RewardedSeconds", script.rewardedSeconds);
    if (s.contains("Outcome")) {
        const auto& v = s.at("Outcome");
        bool found = false;
        if (v.is_string())
            for (LocalAdOutcome o : kOutcomes)
                if (v.get<std::string>() == ToString(o)) {
                    script.outcome = o;
                    found = true;
                }
        if (!found)
            throw std::invalid_argument("Setting Ads/Local/Outcome must be one of \"watched\", \"no fill\", \"load error\", "
                                        "\"show failed\", \"closed early\", \"never closes\"");
    }
    return script;
}

} // namespace Platform
