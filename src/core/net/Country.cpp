// Country: the JSON form of the IP-geolocation reply.
#include "core/net/Country.h"

#include <stdexcept>

namespace {
// Country or const Country: one list of the members for both directions.
template <class C, class F>
void ForEachMember(F&& f, C& c) {
    // The names are the JSON keys for reading and writing alike, so a member missing from this
    // list is neither sent nor filled.
    f("businessName", c.businessName);
    f("businessWebsite", c.businessWebsite);
    f("city", c.city);
    f("continent", c.continent);
    f("country", c.country);
    f("countryCode", c.countryCode);
    f("ipName", c.ipName);
    f("ipType", c.ipType);
    f("isp", c.isp);
    f("lat", c.lat);
    f("lon", c.lon);
    f("org", c.org);
    f("query", c.query);
    f("region", c.region);
    f("status", c.status);
}
} // namespace

void to_json(nlohmann::json& j, const Country& c) {
    j = nlohmann::json::object();
    ForEachMember([&j](const char* name, const std::string& v) { j[name] = v; }, c);
}

void from_json(const nlohmann::json& j, Country& c) {
    if (!j.is_object()) throw std::invalid_argument("the reply is not a JSON object");
    // Clears values left from an earlier reply, since absent keys are skipped below. It comes
    // after the object check, so a rejected reply leaves `c` as it was.
    c = Country{};
    ForEachMember(
        [&j](const char* name, std::string& v) {
            auto it = j.find(name);
            if (it == j.end()) return;
            // Strings are taken with get because dump would keep their quotes; a number such as
            // 52.5 becomes "52.5".
            if (it->is_string())
                v = it->get<std::string>();
            else if (it->is_number() || it->is_boolean())
                v = it->dump();
        },
        c);
}
