// Tests of the remote-configuration reads, the local service and the cross-promotion configuration.
#include <gtest/gtest.h>

#include "engine/Settings.h"
#include "engine/Time.h"
#include "platform/CrossPromotionConfig.h"
#include "platform/RemoteConfigService.h"
#include "support/EngineTest.h"

using Platform::ConfigOrigin;
using Platform::ConfigResponse;
using Platform::LocalRemoteConfigService;
using Platform::RuntimeConfig;

namespace {

// Checks how remote configuration values are read and how the local service delivers them. Typed
// reads convert a value where it fits and otherwise return the caller's fallback, so most reads
// here pass a fallback that differs from the stored value. The service tests set the values and
// the kind of answer, call FetchConfigs and step frames until the answer falls due. Only a remote
// answer replaces the configuration in use. The last test reads the cross-promotion addresses from
// overlaid settings.
TEST(RuntimeConfig, TypedReadsConvertPlainValuesAndFallBackOtherwise) {
    RuntimeConfig c(nlohmann::json::parse(R"({
        "i": 12, "f": 2.75, "big": 5000000000, "neg": -3, "si": "42", "sf": "0.5", "junk": "twelve",
        "b": true, "sb": "False", "s": "text", "arr": ["a", "b"], "obj": {"x": 1}, "nul": null
    })"), "assign-1");
    // A key holding null counts as present, although reading it as text below gives the fallback.
    EXPECT_TRUE(c.HasKey("nul"));
    EXPECT_FALSE(c.HasKey("absent"));
    EXPECT_EQ(c.assignmentId(), "assign-1");

    EXPECT_EQ(c.GetInt("i", -1), 12);
    // The fraction is dropped, not rounded: 2.75 gives 2.
    EXPECT_EQ(c.GetInt("f", -1), 2);
    EXPECT_EQ(c.GetInt("si", -1), 42);
    EXPECT_EQ(c.GetInt("neg", -1), -3);
    // 5000000000 is over the 32-bit maximum of 2147483647 and gives the fallback instead of a
    // wrapped number; the 64-bit read below returns it whole.
    EXPECT_EQ(c.GetInt("big", -1), -1) << "out of range";
    EXPECT_EQ(c.GetInt("junk", -1), -1);
    // A bool is not read as 1 or 0.
    EXPECT_EQ(c.GetInt("b", -1), -1);
    EXPECT_EQ(c.GetLong("big", -1), 5000000000);
    EXPECT_FLOAT_EQ(c.GetFloat("f", -1), 2.75f);
    EXPECT_FLOAT_EQ(c.GetFloat("sf", -1), 0.5f);
    EXPECT_FLOAT_EQ(c.GetFloat("s", -1), -1);
    EXPECT_TRUE(c.GetBool("b", false));
    // The text is accepted with its capital letter; the fallback is true, so a false result can
    // only come from the value.
    EXPECT_FALSE(c.GetBool("sb", true));
    EXPECT_TRUE(c.GetBool("i", true)) << "a number is no bool";
    EXPECT_EQ(c.GetString("s", "d"), "text");
    EXPECT_EQ(c.GetString("i", "d"), "12");
    EXPECT_EQ(c.GetString("nul", "d"), "d");
    // An array comes back as compact JSON text, without the space that the source had after the
    // comma.
    EXPECT_EQ(c.GetJson("arr", "{}"), R"(["a","b"])");
    EXPECT_EQ(c.GetJson("s", "{}"), "text") << "a text value is taken to hold JSON";
    EXPECT_EQ(c.GetJson("absent", "{}"), "{}");
}

class LocalRemoteConfigTest : public TestSupport::EngineTest {
protected:
    LocalRemoteConfigService service;
    // Holds copies, so an answer can still be checked after its callback has returned.
    std::vector<ConfigResponse> answers;
    // Called by the tests that count answers, before they fetch, so that no answer is missed.
    void Listen() {
        service.AddFetchCompleted([this](const ConfigResponse& r) { answers.push_back(r); });
    }
};

TEST_F(LocalRemoteConfigTest, AnswersAfterItsDelayOnTheMainThread) {
    Listen();
    service.SetValues({{"EnergyMax", 11}}, "a1");
    service.SetAnswerDelay(7.0);
    service.SetCustomUserId("player-1");
    service.FetchConfigs({{"Level", 3}}, {{"Version", 5}});
    // The count, the attributes and the user id can be read at once; only the answer waits for the
    // delay.
    EXPECT_EQ(service.FetchCount(), 1);
    EXPECT_EQ(service.LastUserAttributes()["Level"], 3);
    EXPECT_EQ(service.LastAppAttributes()["Version"], 5);
    EXPECT_EQ(service.CustomUserId(), "player-1");
    // 69 frames of 0.1 s make 6.9 s, just short of the 7 s delay; two more reach 7.1 s. Until then
    // the new values must not show in the configuration.
    Frames(69, 0.1f);
    EXPECT_TRUE(answers.empty());
    EXPECT_FALSE(service.appConfig().HasKey("EnergyMax"));
    Frames(2, 0.1f);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].requestOrigin, ConfigOrigin::Remote);
    EXPECT_EQ(service.appConfig().GetInt("EnergyMax"), 11);
    EXPECT_EQ(service.appConfig().assignmentId(), "a1");
}

TEST_F(LocalRemoteConfigTest, ADefaultAnswerKeepsTheConfigurationAndSilenceAnswersNothing) {
    Listen();
    // The first fetch brings k = 1 in. The second is answered with the origin Default, so the
    // waiting k = 2 must not replace it, though the listener still hears the answer.
    service.SetValues({{"k", 1}});
    service.FetchConfigs({}, {});
    Frame();
    service.SetValues({{"k", 2}});
    service.SetAnswerOrigin(ConfigOrigin::Default);
    service.FetchConfigs({}, {});
    Frame();
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[1].requestOrigin, ConfigOrigin::Default);
    EXPECT_EQ(service.appConfig().GetInt("k"), 1);

    // An empty delay means that no answer comes at all; 300 frames of 0.1 s wait 30 s to show it.
    service.SetAnswerDelay(std::nullopt);
    service.FetchConfigs({}, {});
    Frames(300, 0.1f);
    EXPECT_EQ(answers.size(), 2u);
}

TEST_F(LocalRemoteConfigTest, HandlersCanBeRemovedAndADroppedServiceAnswersNothing) {
    int calls = 0;
    int id = service.AddFetchCompleted([&](const ConfigResponse&) { ++calls; });
    service.AddFetchCompleted([&](const ConfigResponse&) { ++calls; });
    EXPECT_EQ(service.HandlerCount(), 2u);
    // Only the handler with this id goes; the other one still hears the fetch, which makes one
    // call and not two.
    service.RemoveFetchCompleted(id);
    service.FetchConfigs({}, {});
    Frame();
    EXPECT_EQ(calls, 1);

    auto dropped = std::make_unique<LocalRemoteConfigService>();
    dropped->AddFetchCompleted([&](const ConfigResponse&) { ++calls; });
    dropped->FetchConfigs({}, {});
    // The service goes away while its answer is pending. The frames after it must neither call the
    // handler nor touch the destroyed object.
    dropped.reset();
    Frames(3);
    EXPECT_EQ(calls, 1);
}

TEST_F(LocalRemoteConfigTest, CrossPromotionConfigComesFromTheSettings) {
    Engine::Settings::Overlay({{"ServerUrl",
                                {{"CrossPromotion", "https://promo.example"},
                                 {"CrossPromotionTest", "https://promo-test.example"},
                                 {"CrossPromotionResource", "https://res.example"}}}});
    // The last argument picks the server: false takes CrossPromotion, true takes
    // CrossPromotionTest.
    Orvane::CrossPromotionConfig release("u1", "Pondrel", false), debug("u1", "Pondrel", true);
    EXPECT_EQ(release.ServerUrl(), "https://promo.example");
    EXPECT_EQ(debug.ServerUrl(), "https://promo-test.example");
    EXPECT_EQ(release.ResourceUrl, "https://res.example");
    // Compared with the setting itself, because the overlay above does not set this key.
    EXPECT_EQ(release.Key, Engine::Settings::Text("Keys/Network"));
    EXPECT_EQ(release.UserId, "u1");
    EXPECT_EQ(release.App, "Pondrel");
}

} // namespace
