// The social service's app events as the game calls them, and a local stand-in that writes each
// call to the analytics event log; its start-up completes one frame later unless told otherwise.
#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/AnalyticsEventLog.h"

namespace Platform::Facebook {

class IFacebook {
public:
    virtual ~IFacebook() = default;
    /// `onInitComplete` runs later on the main thread (whether or not the start-up worked).
    virtual void Init(std::function<void()> onInitComplete) = 0;
    virtual bool IsInitialized() const = 0;
    virtual void ActivateApp() = 0;
    virtual void LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                             const AnalyticsParams& parameters) = 0;
};

IFacebook& Instance();
void Install(std::unique_ptr<IFacebook> service);
void Reset();

class LocalFacebook : public IFacebook {
public:
    enum class Answer { Succeed, Fail, Never };
    Answer answer = Answer::Succeed;

    void Init(std::function<void()> onInitComplete) override;
    bool IsInitialized() const override { return initialized_; }
    void ActivateApp() override;
    void LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                     const AnalyticsParams& parameters) override;

    int activations = 0;

private:
    bool initialized_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace Platform::Facebook
