// The local social-service stand-in.
#include "platform/FacebookPort.h"

#include "engine/MainThread.h"
#include "engine/Singleton.h"

namespace Platform::Facebook {
namespace {

// Keeps one replaceable social service, a LocalFacebook until Install() swaps it, and logs the
// calls made to the local one. Install() needs a non-null service, as Instance() dereferences it
// unchecked.
struct Installed : Engine::Singleton<Installed> {
    std::unique_ptr<IFacebook> service = std::make_unique<LocalFacebook>();
};

} // namespace

IFacebook& Instance() { return *Installed::Instance().service; }
void Install(std::unique_ptr<IFacebook> service) { Installed::Instance().service = std::move(service); }
void Reset() { Installed::ResetInstance(); }

void LocalFacebook::Init(std::function<void()> onInitComplete) {
    AnalyticsEventLog::Instance().Write("Facebook", "Init", "");
    if (answer == Answer::Never) return;
    // Fixed at the call, so changing answer while the reply is pending has no effect. Fail still
    // runs onInitComplete but leaves initialized_ as it was.
    const bool works = answer == Answer::Succeed;
    // The stand-in may be replaced before the answer comes; the answer then goes nowhere.
    Engine::MainThread::Post([this, works, onInitComplete, alive = std::weak_ptr<bool>(alive_)] {
        if (alive.expired()) return;
        if (works) initialized_ = true;
        if (onInitComplete) onInitComplete();
    });
}

void LocalFacebook::ActivateApp() {
    ++activations;
    AnalyticsEventLog::Instance().Write("Facebook", "ActivateApp", "");
}

void LocalFacebook::LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                                const AnalyticsParams& parameters) {
    AnalyticsParams params;
    // The sum goes in front of the caller's parameters, widened because AnalyticsValue has no
    // float: 2.5f is logged first as "valueToSum" 2.5. Without a value no such entry appears.
    if (valueToSum) params.push_back({"valueToSum", static_cast<double>(*valueToSum)});
    params.insert(params.end(), parameters.begin(), parameters.end());
    AnalyticsEventLog::Instance().Write("Facebook", "LogAppEvent", name, params);
}

} // namespace Platform::Facebook
