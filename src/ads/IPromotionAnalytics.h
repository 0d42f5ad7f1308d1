// Where the promotion events go: the analytics subsystem attaches its event service; without one
// each event is logged.
#pragma once
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

class IPromotionAnalytics {
public:
    virtual ~IPromotionAnalytics() = default;
    /// Sends one analytics event with its properties.
    virtual void Track(const std::string& eventName, const nlohmann::ordered_json& properties) = 0;
};

/// The promotion tracker's link to its analytics provider, held weakly.
class PromotionAnalytics {
public:
    static void Attach(const std::shared_ptr<IPromotionAnalytics>& provider);
    static void Detach(const IPromotionAnalytics* provider = nullptr);
    /// Sends through the provider, or logs "TA Track <event> <properties>" without one.
    static void Track(const std::string& eventName, const nlohmann::ordered_json& properties);
};
