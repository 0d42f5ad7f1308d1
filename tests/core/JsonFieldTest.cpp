// Member lists: maps keyed by numbers and enumerations, optional values, arrays of another length.
#include <array>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include <gtest/gtest.h>

#include "core/storage/JsonField.h"

namespace {

// The gap between the values shows that map keys are the underlying numbers, not positions in the
// list.
enum class Slot : int { First = 0, Seventh = 7 };

// The macro at the end supplies the conversions in both directions for the members it names.
// Members missing from the JSON keep their defaults, which lets the tests below parse objects with
// a single member.
struct Keyed {
    std::map<int, std::vector<int>> byCount;
    std::map<Slot, float> bySlot;
    std::unordered_map<int64_t, bool> flags;
    std::optional<std::string> campaign;
    std::array<int, 3> slots{0, 0, 0};
    ORVANE_JSON_FIELDS(Keyed, byCount, bySlot, flags, campaign, slots)
};

using Json = nlohmann::ordered_json;

TEST(JsonFieldTest, NumberKeyedMapsAreObjectsKeyedByDecimalText) {
    Keyed k;
    k.byCount = {{-3, {1}}, {30, {5, 4}}};
    k.bySlot = {{Slot::Seventh, 0.1f}};
    // This key does not fit in 32 bits, so it would come back changed if keys were read as int.
    k.flags = {{9000000000, true}};
    Json j = k;
    EXPECT_EQ(j["byCount"].dump(), R"({"-3":[1],"30":[5,4]})");
    // The float is written in its shortest form. Widened to a double first, 0.1f would appear as
    // 0.10000000149011612.
    EXPECT_EQ(j["bySlot"].dump(), R"({"7":0.1})");
    EXPECT_EQ(j["flags"].dump(), R"({"9000000000":true})");

    Keyed back = Json::parse(j.dump()).get<Keyed>();
    EXPECT_EQ(back.byCount, k.byCount);
    EXPECT_EQ(back.bySlot, k.bySlot);
    EXPECT_EQ(back.flags, k.flags);
}

TEST(JsonFieldTest, MalformedNumberKeysAreRefused) {
    // The key has to be a number from end to end and fit its type: 7a must not be read as 7, and
    // 99999999999 is beyond an int. An array in place of the object is refused too.
    for (const char* text : {R"({"byCount":{"x":[1]}})", R"({"byCount":{"7a":[1]}})", R"({"byCount":{"":[1]}})",
                             R"({"byCount":{"99999999999":[1]}})", R"({"byCount":[1,2]})"}) {
        Keyed k;
        EXPECT_THROW(Json::parse(text).get_to(k), std::exception) << text;
    }
}

TEST(JsonFieldTest, OptionalIsNullWhenEmpty) {
    Keyed k;
    // An empty optional is still written, as null, and not left out of the object.
    EXPECT_TRUE(Json(k)["campaign"].is_null());
    k.campaign = "spring";
    EXPECT_EQ(Json(k)["campaign"], "spring");

    Keyed fromNull;
    // The old value is there to show that an explicit null clears the member, whereas a missing
    // one would leave it alone.
    fromNull.campaign = "old";
    Json::parse(R"({"campaign":null})").get_to(fromNull);
    EXPECT_FALSE(fromNull.campaign.has_value());
    Keyed fromText = Json::parse(R"({"campaign":"autumn"})").get<Keyed>();
    EXPECT_EQ(fromText.campaign, "autumn");
}

TEST(JsonFieldTest, ArraysKeepTheirLengthWhateverTheJsonHolds) {
    // Slots that the JSON does not reach stay 0.
    Keyed shorter = Json::parse(R"({"slots":[4]})").get<Keyed>();
    EXPECT_EQ(shorter.slots, (std::array<int, 3>{4, 0, 0}));
    // Elements past the third are dropped without an error, and nothing is written beyond the
    // array.
    Keyed longer = Json::parse(R"({"slots":[1,2,3,4,5,6,7,8]})").get<Keyed>();
    EXPECT_EQ(longer.slots, (std::array<int, 3>{1, 2, 3}));
}

} // namespace

namespace {

struct Counts {
    int32_t cash = 125;
    uint8_t small = 1;
    int64_t big = 0;
    ORVANE_JSON_FIELDS(Counts, cash, small, big)
};

TEST(JsonFieldTest, WholeNumbersOutOfTheirMembersRangeAreRefused) {
    struct Case { const char* json; bool ok; };
    // The limits themselves pass and the next number fails: 2147483647 fits an int32_t, 2147483648
    // does not. Without the check 256 would be stored in the byte as 0, -1 as 255, and
    // 18446744073709551615 in the 64-bit member as -1.
    for (const Case& c : {Case{R"({"cash": 2147483647})", true}, Case{R"({"cash": -2147483648})", true},
                          Case{R"({"cash": 12.9})", true}, Case{R"({"big": 9007199254740993})", true},
                          Case{R"({"cash": 2147483648})", false}, Case{R"({"cash": 1.5e20})", false},
                          Case{R"({"cash": -1e300})", false}, Case{R"({"small": 256})", false},
                          Case{R"({"small": -1})", false}, Case{R"({"big": 18446744073709551615})", false}}) {
        Counts counts;
        auto j = nlohmann::ordered_json::parse(c.json);
        if (c.ok) {
            EXPECT_NO_THROW(from_json(j, counts)) << c.json;
        } else {
            // The type matters: the JSON library's own out_of_range does not derive from the
            // standard one, so only a range check of the member conversion satisfies this.
            EXPECT_THROW(from_json(j, counts), std::out_of_range) << c.json;
        }
    }
    Counts fraction;
    from_json(nlohmann::ordered_json::parse(R"({"cash": 12.9})"), fraction);
    // A fraction is cut, not rounded: 12.9 gives 12.
    EXPECT_EQ(fraction.cash, 12);
    // Digits inside quotes are not converted. The JSON library reports the wrong type with its own
    // exception.
    EXPECT_THROW(from_json(nlohmann::ordered_json::parse(R"({"cash": "12"})"), fraction), nlohmann::json::exception);
}

// Has a single float and a list of them, so the range check is tested on elements as well as on a
// plain member.
struct Reals {
    float ratio = 0.5f;
    std::vector<float> weights;
    ORVANE_JSON_FIELDS(Reals, ratio, weights)
};

TEST(JsonFieldTest, RealsBeyondAFloatAreRefused) {
    // Beyond the float the value would be infinite, which the file's JSON cannot hold (it is written as null).
    struct Case { const char* json; bool ok; };
    // 3.4028235e38 rounds to the largest float and passes, 3.5e38 lies beyond it. A number too
    // small for a float, such as 1e-50, is accepted and becomes 0.
    for (const Case& c : {Case{R"({"ratio": 3.4028235e38})", true}, Case{R"({"ratio": -3.4028235e38})", true},
                          Case{R"({"ratio": 1e-50})", true}, Case{R"({"weights": [1.5, 0]})", true},
                          Case{R"({"ratio": 3.5e38})", false}, Case{R"({"ratio": -1e39})", false},
                          Case{R"({"ratio": 1e300})", false},
                          Case{R"({"weights": [1.5, 1e39]})", false}}) {
        Reals reals;
        auto j = nlohmann::ordered_json::parse(c.json);
        if (c.ok) {
            EXPECT_NO_THROW(from_json(j, reals)) << c.json;
            // An infinite value would be written as null, so its absence shows that the accepted
            // numbers stayed finite.
            EXPECT_EQ(Json(reals).dump().find("null"), std::string::npos) << c.json;
        } else {
            EXPECT_THROW(from_json(j, reals), std::out_of_range) << c.json;
        }
    }
}

} // namespace
