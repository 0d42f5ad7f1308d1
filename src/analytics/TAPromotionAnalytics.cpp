// TAPromotionAnalytics: JSON properties to the helper's map.
#include "analytics/TAPromotionAnalytics.h"

#include <any>
#include <cstdint>
#include <limits>

#include "analytics/TAHelp.h"

Util::ObjectMap TAPromotionAnalytics::ToObjectMap(const nlohmann::ordered_json& properties) {
    Util::ObjectMap out;
    if (!properties.is_object()) return out;
    for (const auto& [key, value] : properties.items()) {
        std::any v;
        // Order matters: is_number_integer is also true for unsigned values, so those above the
        // int64_t maximum are caught first and become doubles instead of wrapping negative.
        if (value.is_string())
            v = value.get<std::string>();
        else if (value.is_boolean())
            v = value.get<bool>();
        else if (value.is_number_unsigned() && value.get<uint64_t>() > uint64_t(std::numeric_limits<int64_t>::max()))
            v = value.get<double>();
        else if (value.is_number_integer()) {
            // Values that fit go in as int, larger ones as int64_t: 5 is an int, 3000000000 stays
            // int64_t.
            const int64_t n = value.get<int64_t>();
            if (n >= std::numeric_limits<int>::min() && n <= std::numeric_limits<int>::max())
                v = static_cast<int>(n);
            else
                v = n;
        } else if (value.is_number())
            v = value.get<double>();
        else if (value.is_structured())
            v = value.dump();
        // A null matches no branch and is added as an empty std::any, which TAHelp filters out
        // before sending.
        out.emplace_back(key, std::move(v));
    }
    return out;
}

void TAPromotionAnalytics::Track(const std::string& eventName, const nlohmann::ordered_json& properties) {
    TAHelp::Track(eventName, ToObjectMap(properties));
}
