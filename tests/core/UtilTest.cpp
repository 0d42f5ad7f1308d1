// Tests of the utilities: store provider, ids, countdown texts, JSON helpers, country lookup.
#include <algorithm>
#include <cctype>
#include <future>
#include <set>

#include <gtest/gtest.h>

#include "core/time/DateTime.h"
#include "core/util/DisplayUtil.h"
#include "core/util/Util.h"
#include "engine/Application.h"
#include "engine/Settings.h"
#include "support/EngineTest.h"
#include "support/TestTls.h"

using Engine::RuntimePlatform;

namespace {

class UtilTest : public TestSupport::EngineTest {
protected:
    void TearDown() override {
        // The editor's choice is static and is changed by the provider table, so it is put back
        // for the tests that follow.
        Util::EditorIapProvider = IapProvider::Apple;
        EngineTest::TearDown();
    }
    static bool AllOf(const std::string& s, int (*pred)(int)) {
        return std::all_of(s.begin(), s.end(), [pred](unsigned char c) { return pred(c) != 0; });
    }
};

TEST_F(UtilTest, StoreProviderFollowsPlatformAndStoreBuild) {
    // In each player row the editor value differs from the expected one, and in each editor row
    // the store does. Reading the wrong source therefore fails the row instead of passing by luck.
    struct Case { RuntimePlatform platform; const char* store; IapProvider editor; IapProvider expected; };
    const Case cases[] = {
        {RuntimePlatform::Android, "GP", IapProvider::Apple, IapProvider::GP},
        {RuntimePlatform::Android, "Amazon", IapProvider::Apple, IapProvider::Amazon},
        {RuntimePlatform::Android, "Huawei", IapProvider::GP, IapProvider::Apple},
        {RuntimePlatform::IPhonePlayer, "GP", IapProvider::GP, IapProvider::Apple},
        {RuntimePlatform::OSXPlayer, "GP", IapProvider::GP, IapProvider::Apple},
        {RuntimePlatform::TvOS, "Amazon", IapProvider::GP, IapProvider::Apple},
        {RuntimePlatform::LinuxPlayer, "Amazon", IapProvider::GP, IapProvider::Apple},
        {RuntimePlatform::WindowsPlayer, "GP", IapProvider::GP, IapProvider::Apple},
        {RuntimePlatform::OSXEditor, "GP", IapProvider::Amazon, IapProvider::Amazon},
        {RuntimePlatform::WindowsEditor, "Amazon", IapProvider::GP, IapProvider::GP},
    };
    for (const Case& c : cases) {
        auto& info = Engine::SystemInfo::Current();
        info.platform = c.platform;
        info.androidStore = c.store;
        Util::EditorIapProvider = c.editor;
        EXPECT_EQ(Util::GetIapProvider(), c.expected) << static_cast<int>(c.platform) << " " << c.store;
    }
    EXPECT_EQ(ToString(IapProvider::GP), "GP");
    EXPECT_EQ(ToString(IapProvider::Amazon), "Amazon");
    EXPECT_EQ(ToString(IapProvider::Apple), "Apple");
}

TEST_F(UtilTest, RandomTextsHaveTheirLengthsAndAlphabets) {
    std::set<size_t> lengths;
    // With three possible lengths, 300 draws make it practically certain that each one turns up,
    // so the exact set below is stable.
    for (int i = 0; i < 300; ++i) {
        std::string s = Util::GenRandomStr(3, 6);
        lengths.insert(s.size());
        // The parameter is unsigned char because the character tests are undefined for negative
        // values, which a plain char can hold.
        EXPECT_TRUE(std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isupper(c) || std::isdigit(c); }));
    }
    // The upper bound is exclusive: (3, 6) gives 3, 4 or 5 characters.
    EXPECT_EQ(lengths, (std::set<size_t>{3, 4, 5}));
    // Equal bounds are a case of their own. They leave no range to draw from and yield exactly
    // that length.
    EXPECT_EQ(Util::GenRandomStr(24, 24).size(), 24u);

    std::string id = Util::GenUniqueId();
    EXPECT_EQ(id.size(), 24u);
    // Lower case here, whereas GenRandomStr gives upper case.
    EXPECT_TRUE(std::all_of(id.begin(), id.end(), [](unsigned char c) { return std::islower(c) || std::isdigit(c); }));
}

TEST_F(UtilTest, UniqueIdReplacesAMissingOrAllZeroDeviceId) {
    auto& info = Engine::SystemInfo::Current();
    info.deviceUniqueIdentifier = "6f1c2a9e-55aa-4b1e-9d33-0a1b2c3d4e5f";
    EXPECT_EQ(Util::GetUniqueId(), info.deviceUniqueIdentifier);
    for (const char* bad : {"00000000-0000-0000-0000-000000000000", ""}) {
        info.deviceUniqueIdentifier = bad;
        // Two calls in a row show that the replacement is not remembered, so a caller who needs a
        // lasting id has to store the first one.
        std::string a = Util::GetUniqueId(), b = Util::GetUniqueId();
        EXPECT_EQ(a.size(), 24u);
        EXPECT_NE(a, b) << "a new value at every call";
    }
}

TEST_F(UtilTest, PlayerIdMixesRandomAndDeviceCharacters) {
    auto& info = Engine::SystemInfo::Current();
    // Its 18 characters leave positions 18 to 23 without a device character, and the dashes at 8
    // and 13 are not usable either, so those eight places must be filled at random. Its letters
    // are all lower case, while random characters are upper case or digits, so the source of each
    // character can be told.
    info.deviceUniqueIdentifier = "abcdefgh-ijkl-mnop";  // shorter than 24, lower case, with dashes
    const std::string& d = info.deviceUniqueIdentifier;
    bool sawDevice = false, sawRandom = false;
    for (int n = 0; n < 50; ++n) {
        std::string id = Util::GenUUID();
        ASSERT_EQ(id.size(), 24u);
        EXPECT_EQ(id.find('-'), std::string::npos);
        for (size_t i = 0; i < id.size(); ++i) {
            bool fromRandom = std::isupper(static_cast<unsigned char>(id[i])) || std::isdigit(static_cast<unsigned char>(id[i]));
            // A device character counts only at its own index: the id mixes place by place and
            // does not shift the device text to close up the dashes.
            bool fromDevice = i < d.size() && d[i] != '-' && id[i] == d[i];
            EXPECT_TRUE(fromRandom || fromDevice) << id << " at " << i;
            sawDevice |= fromDevice;
            // Places that have no usable device character are left out. Random characters are
            // forced there and would prove nothing about the mixing.
            sawRandom |= fromRandom && i < d.size() && d[i] != '-';
        }
    }
    // Sixteen places per id over 50 ids make it practically certain that both sources appear, if
    // the choice is made per place.
    EXPECT_TRUE(sawDevice && sawRandom);
}

TEST_F(UtilTest, ReachabilityCountsCarrierAndLocalNetworks) {
    using R = Engine::NetworkReachability;
    for (auto [r, expected] : {std::pair{R::NotReachable, false}, std::pair{R::ReachableViaCarrierDataNetwork, true},
                               std::pair{R::ReachableViaLocalAreaNetwork, true}}) {
        Engine::SystemInfo::Current().internetReachability = r;
        EXPECT_EQ(Util::IsInternetReachable(), expected);
    }
}

TEST(DisplayUtil, CountdownTexts) {
    struct Case { int seconds; const char* text; };
    // The rows sit on both sides of each change of form: 3599 has minutes and seconds, 3600 adds
    // hours, and 86400 turns to days and hours with the rest dropped. So 90001 = 86400 + 3600 + 1
    // reads "1d 1h". Negative input counts as zero.
    const Case cases[] = {
        {0, "00:00"},        {-1, "00:00"},       {-3725, "00:00"},   {-90000, "00:00"},
        {1, "00:01"},        {59, "00:59"},       {60, "01:00"},      {65, "01:05"},
        {600, "10:00"},      {3599, "59:59"},     {3600, "01:00:00"}, {3725, "01:02:05"},
        {86399, "23:59:59"}, {86400, "1d 0h"},    {90001, "1d 1h"},   {2 * 86400 + 13 * 3600 + 59, "2d 13h"},
        {100 * 86400, "100d 0h"},
    };
    for (const Case& c : cases) EXPECT_EQ(DisplayUtil::GetSecondsToSting(c.seconds), c.text) << c.seconds;
}

struct Reply {
    int code = 0;
    std::string name;
    // The default variant of the macro keeps a member's initial value when its key is absent,
    // where the plain one would throw. The conversion of a reply without "code" depends on it.
    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(Reply, code, name)
};

TEST_F(UtilTest, FilterOutNullValueDropsAbsentValuesAndMinimumDates) {
    Orvane::DateTime day(2024, 5, 1, 8, 0, 0);
    // Falsy values such as false, 0 and an empty text are real data and stay. An empty any, a null
    // pointer, an empty optional and the minimum date count as absent.
    Util::ObjectMap in = {
        {"false", false}, {"zero", 0}, {"empty", std::string()}, {"none", std::any()}, {"null", nullptr},
        {"minDate", Orvane::DateTime::MinValue()}, {"date", day}, {"noText", std::optional<std::string>()},
        {"text", std::optional<std::string>("x")}, {"noDate", std::optional<Orvane::DateTime>()}, {"last", 2.5},
    };
    auto out = Util::FilterOutNullValue(in);
    std::vector<std::string> keys;
    for (const auto& [k, v] : out) keys.push_back(k);
    // Order matters too: the six kept entries come out in the order they went in, which makes
    // index 3 below the date.
    EXPECT_EQ(keys, (std::vector<std::string>{"false", "zero", "empty", "date", "text", "last"}));
    EXPECT_EQ(std::any_cast<Orvane::DateTime>(out[3].second), day);
    EXPECT_EQ(in.size(), 11u) << "the input is left as it was";
}

TEST_F(UtilTest, JsonConveniences) {
    EXPECT_EQ(Util::ToJsonStr(Reply{3, "x"}), R"({"code":3,"name":"x"})");
    // "code" is absent and stays 0, and the unknown key "extra" is ignored.
    auto reply = Util::ConvertObj<Reply>(nlohmann::json::parse(R"({"name":"y","extra":true})"));
    EXPECT_EQ(reply.code, 0);
    EXPECT_EQ(reply.name, "y");
    Util::PrintJsonStr(Reply{1, "z"}, "reply: ");
    // Printing uses an indented form over several lines, unlike the compact text of ToJsonStr.
    EXPECT_TRUE(log.Contains("reply: {\n  \"code\": 1,\n  \"name\": \"z\"\n}"));
}

// The country lookup against a loopback HTTPS server whose authority the client trusts through the setting.
class CountryLookupTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Shared, because the handler may run for more than one request and each run waits on its
        // own; a plain future can be waited out and read just once.
        released = release.get_future().share();
        server.server().Get("/json", [this](const httplib::Request&, httplib::Response& res) {
            // Runs on the server's thread. The wait is capped, so a test that fails to release it
            // still ends.
            if (stall) released.wait_for(std::chrono::seconds(5));
            res.status = status;
            res.set_content(body, "application/json");
        });
        server.Start();
        // Set after the server has started, since the address is taken from the running server.
        // The authority file lets the client accept the test certificate.
        Engine::Settings::Overlay({{"CountryLookupUrl", server.BaseUrl() + "/json"},
                                   {"Tls", {{"CaFile", TestSupport::TestCertificates::Get().caFile.string()}}}});
        // Shorter than the handler's 5 s wait, so in the stalled case it is the client that gives
        // up.
        Util::CountryLookupTimeoutSeconds = 1;
    }
    void TearDown() override {
        // Wakes the stalled handler before the members are destroyed; otherwise joining its thread
        // would last until the 5 s cap.
        if (stall) release.set_value();
        Util::CountryLookupTimeoutSeconds = 3;
        EngineTest::TearDown();
    }
    // Pumps frames until the lookup is done and returns its result. A failed lookup has to show as
    // an empty result and not as a failed task. Status, body and stall must be set before the
    // call, because the handler reads them while it runs.
    std::optional<std::string> Lookup() {
        auto task = Util::GetCountryCode();
        EXPECT_TRUE(TestSupport::PumpUntil([&] { return task.IsCompleted(); }));
        EXPECT_TRUE(task.IsSucceeded()) << "the caller's flow goes on";
        return task.IsSucceeded() ? task.Result() : std::nullopt;
    }

    int status = 200;
    std::string body;
    bool stall = false;
    std::promise<void> release;
    std::shared_future<void> released;
    // Last, so it is destroyed first: its handler thread reads the members above until joined.
    TestSupport::LoopbackServer server;
};

TEST_F(CountryLookupTest, ReadsTheCodeOfAServiceReply) {
    body = R"({"status":"success","country":"Germany","countryCode":"DE","lat":52.52,"lon":13.4,"query":"1.2.3.4"})";
    EXPECT_EQ(Lookup(), std::optional<std::string>("DE"));
}

TEST_F(CountryLookupTest, BrokenRepliesLeaveTheCodeUnsetAndAreLogged) {
    // The rows fail at different stages: text that is not JSON, JSON that is not an object, an
    // object with a missing or malformed code, and an error status whose body must be ignored even
    // though it holds a good code.
    struct Case { int status; std::string body; const char* logged; };
    const Case cases[] = {
        {200, "<html>busy</html>", "GetCountryCode Parse Error: "},
        {200, R"(["DE"])", "GetCountryCode Parse Error: "},
        {200, R"({"status":"fail"})", "GetCountryCode Error: the reply holds no country code"},
        {200, R"({"countryCode":"<script>"})", "GetCountryCode Error: the reply holds no country code"},
        {503, R"({"countryCode":"DE"})", "GetCountryCode Network Error: "},
    };
    for (const Case& c : cases) {
        status = c.status;
        body = c.body;
        // Several rows expect the same message, so entries of an earlier row could otherwise
        // satisfy a later one.
        log.Clear();
        EXPECT_EQ(Lookup(), std::nullopt) << c.body;
        EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, c.logged)) << c.body;
    }
}

TEST_F(CountryLookupTest, AReplyThatNeverComesTimesOut) {
    stall = true;
    body = R"({"countryCode":"DE"})";
    EXPECT_EQ(Lookup(), std::nullopt);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "GetCountryCode Network Error: "));
}

TEST_F(CountryLookupTest, OnlyATrustedHttpsServiceIsAsked) {
    body = R"({"countryCode":"DE"})";
    // Replaces just the authority file; the address still points to the running server. The reply
    // would be good, so the failure comes from the certificate check.
    Engine::Settings::Overlay({{"Tls", {{"CaFile", ""}}}});
    EXPECT_EQ(Lookup(), std::nullopt) << "the test authority is not trusted without the setting";
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "GetCountryCode Network Error: "));

    log.Clear();
    // Same server and port with the plain scheme. The message checked below shows that the address
    // itself is refused, not that a handshake with the server failed.
    Engine::Settings::Overlay({{"CountryLookupUrl", "http://127.0.0.1:" + std::to_string(server.port()) + "/json"}});
    EXPECT_EQ(Lookup(), std::nullopt);
    EXPECT_TRUE(log.Contains("GetCountryCode Network Error: the lookup address is not an HTTPS address"));
}

} // namespace
