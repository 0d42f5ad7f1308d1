// The promotion events' road to the product-analytics client.
#pragma once
#include <string>

#include <nlohmann/json.hpp>

#include "ads/IPromotionAnalytics.h"
#include "core/util/Util.h"

class TAPromotionAnalytics : public IPromotionAnalytics {
public:
    /// Sends through TAHelp::Track.
    void Track(const std::string& eventName, const nlohmann::ordered_json& properties) override;

    /// The helper's map of a JSON object, in its order: texts, whole numbers, numbers and flags keep
    /// their type, a null is absent, an array or object becomes its compact JSON text.
    static Util::ObjectMap ToObjectMap(const nlohmann::ordered_json& properties);
};
