// The attribution service as the game calls it, and a local stand-in that writes each call to the
// analytics event log and delivers conversion data when told.
#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Platform::AppsFlyer {

/// What the service calls back on the object given at start-up, on the main thread.
class IConversionReceiver {
public:
    virtual ~IConversionReceiver() = default;
    virtual void onConversionDataSuccess(const std::string& conversionData) = 0;
    virtual void onConversionDataFail(const std::string& error) = 0;
    virtual void onAppOpenAttribution(const std::string& attributionData) = 0;
    virtual void onAppOpenAttributionFailure(const std::string& error) = 0;
};

/// Event values: texts by text keys, in order.
using EventValues = std::vector<std::pair<std::string, std::string>>;

class IAppsFlyer {
public:
    virtual ~IAppsFlyer() = default;
    virtual void setIsDebug(bool isDebug) = 0;
    /// `receiver` stays in use until another init or until it is withdrawn.
    virtual void initSDK(const std::string& devKey, const std::string& appId, IConversionReceiver* receiver) = 0;
    /// A receiver about to go away withdraws itself.
    virtual void withdrawReceiver(IConversionReceiver* receiver) = 0;
    virtual void startSDK() = 0;
    virtual void setCustomerUserId(const std::string& id) = 0;
    virtual void sendEvent(const std::string& name, const EventValues& values) = 0;
    /// The service's own log.
    virtual void AFLog(const std::string& method, const std::string& text) = 0;
};

IAppsFlyer& Instance();
void Install(std::unique_ptr<IAppsFlyer> service);
void Reset();

class LocalAppsFlyer : public IAppsFlyer {
public:
    void setIsDebug(bool isDebug) override;
    void initSDK(const std::string& devKey, const std::string& appId, IConversionReceiver* receiver) override;
    void withdrawReceiver(IConversionReceiver* receiver) override;
    void startSDK() override;
    void setCustomerUserId(const std::string& id) override;
    void sendEvent(const std::string& name, const EventValues& values) override;
    void AFLog(const std::string& method, const std::string& text) override;

    /// Hands conversion data (or a failure) to the current receiver, as the service would.
    void DeliverConversionData(const std::string& data);
    void DeliverConversionFailure(const std::string& error);
    IConversionReceiver* Receiver() const { return receiver_; }
    bool IsStarted() const { return started_; }
    int InitCount() const { return initCount_; }

private:
    IConversionReceiver* receiver_ = nullptr;
    bool started_ = false;
    int initCount_ = 0;
};

} // namespace Platform::AppsFlyer
