// The IP-geolocation service's reply; only countryCode is used.
#pragma once
#include <string>

#include <nlohmann/json.hpp>

struct Country {
    std::string businessName;
    std::string businessWebsite;
    std::string city;
    std::string continent;
    std::string country;
    std::string countryCode;
    std::string ipName;
    std::string ipType;
    std::string isp;
    std::string lat;
    std::string lon;
    std::string org;
    std::string query;
    std::string region;
    std::string status;

};

void to_json(nlohmann::json& j, const Country& c);
/// Lenient: a member sent as a number or a bool keeps its JSON text; absent or other members keep "".
/// Throws when `j` is not an object.
void from_json(const nlohmann::json& j, Country& c);
