// The promotion service against the loopback server: the start-up fetch, its failures, the bundles
// on disk, the home slot and its analytics.
#include <filesystem>
#include <fstream>
#include <random>

#include <gtest/gtest.h>

#include "ads/BlockAdBundle.h"
#include "ads/BlockAdWidget.h"
#include "ads/CrossPromotion.h"
#include "ads/CrossPromotionNetwork.h"
#include "ads/IPromotionAnalytics.h"
#include "blockad/BlockAdWriter.h"
#include "core/GameServerFixture.h"
#include "core/track/AdTrackEvents.h"
#include "core/track/TrackEventMng.h"
#include "core/track/TrackEventType.h"
#include "core/util/Util.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "platform/StorePages.h"

namespace {

namespace fs = std::filesystem;
using TestServer::Fault;
using TestServer::FaultKind;

// Drives the promotion service from its start-up fetch to the tap on an ad, with a loopback server
// answering in place of the real one. Fetch runs UpdateServerInfo, which asks for the settings and
// the ad list and stores the art under ArtDir. LoadMainUIAd and LoadAd then bring a stored bundle
// into a slot, and Settle steps frames until those loads are done. The service is a singleton, so
// the tests look at its public state directly, while RecordingAnalytics keeps the events it sends.
// A slot can only be filled from the home pick after a fetch that succeeded.
const std::string ArtRoute = "crosspromotion/blockad/android/";

struct Sent {
    std::string event;
    // ordered_json keeps the keys in the order they were inserted, which lets the tests compare
    // dump() with an exact string.
    nlohmann::ordered_json properties;
};

class RecordingAnalytics : public IPromotionAnalytics {
public:
    void Track(const std::string& eventName, const nlohmann::ordered_json& properties) override {
        // Both arguments are references, so the record takes copies that stay valid after the call
        // and keeps them in the order of arrival.
        sent.push_back({eventName, properties});
    }
    std::vector<Sent> sent;
};

class CrossPromotionServiceTest : public CoreTests::GameServerFixture {
protected:
    void SetUp() override {
        // The base fixture comes first because the addresses below are read from its server, and
        // the overlay comes before Init so that the service never sees other addresses.
        GameServerFixture::SetUp();
        // The normal and the test address both lead to the loopback server, so it does not matter
        // which of the two a build uses. The art has a base address of its own.
        Engine::Settings::Overlay({{"ServerUrl",
                                    {{"CrossPromotion", server->BaseUrl()},
                                     {"CrossPromotionTest", server->BaseUrl()},
                                     {"CrossPromotionResource", server->PromotionResourceUrl()}}}});
        analytics = std::make_shared<RecordingAnalytics>();
        PromotionAnalytics::Attach(analytics);
        // The lambda borrows rng from the fixture, so the service must not ask for a seed after
        // the test has ended. The mask keeps the seed from being negative.
        cp().crossPromotionLogic.seedSource = [this] { return static_cast<int>(rng() & 0x7fffffff); };
        cp().Init(Orvane::CrossPromotionConfig("user-7", "Pondrel", false));
        // The count tells a fetch that went through from one that failed: the event comes once
        // after a success and not at all after a failure.
        Orvane::Track::TrackEventMng::Instance().AddEventListener(
            Orvane::Track::TrackEventType::CrossPromotionUpdateServerInfoFinished,
            {this, [this](const Orvane::Track::TrackEvent&) { ++finishedEvents; }});
    }
    void TearDown() override {
        // The time-out is static and outlives the test. Setting it back here, and not at the end
        // of the test that shortens it, also covers a test that stops early at an ASSERT.
        CrossPromotionNetwork::TimeoutSeconds = 8;
        PromotionAnalytics::Detach();
        GameServerFixture::TearDown();
    }
    static CrossPromotion& cp() { return CrossPromotion::Instance(); }
    fs::path ArtDir() const { return Engine::Application::persistentDataPath() / "CrossPromotion" / "BlockAd"; }
    // A fetch that fails still completes its task without a fault. Whether it worked has to be
    // read from isUpdateServerInfoFinished, which is why this helper does not judge the outcome.
    void Fetch() {
        auto done = Await(cp().UpdateServerInfo());
        EXPECT_FALSE(done.IsFaulted());
    }
    /// A slot as the home page has it: a button with a holder for the art.
    BlockAdWidget* MakeSlot(const std::string& name = "Slot") {
        auto* slot = Engine::GameObject::CreateWith<Engine::RectTransform>(name);
        return BlockAdWidget::AttachTo(slot);
    }
    /// The device as an Android build of `androidStore`, with the local store pages it opens.
    static Platform::LocalStorePages* OnAndroidOfTheStore(const std::string& androidStore) {
        auto& info = Engine::SystemInfo::Current();
        info.platform = Engine::RuntimePlatform::Android;
        info.androidStore = androidStore;
        auto pages = std::make_unique<Platform::LocalStorePages>();
        // The raw pointer is taken before the move, since StorePages owns the object afterwards.
        // It stays usable only as long as that object remains installed.
        Platform::LocalStorePages* store = pages.get();
        Platform::StorePages::Install(std::move(pages));
        return store;
    }
    /// Steps frames until no bundle load is under way and the detached loads have shown.
    void Settle() {
        StepUntil([] { return cp().adLoader.loadingAdNames.empty(); });
        Frames(3);
    }
    static std::string Read(const fs::path& p) {
        // Binary mode keeps the bytes as they are on every platform, so two reads can be compared
        // exactly. A file that cannot be opened reads as an empty string.
        std::ifstream in(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    void Write(const fs::path& p, const std::string& bytes) {
        fs::create_directories(p.parent_path());
        // The stream is a temporary, so it is flushed and closed at the end of this statement and
        // the bytes are on disk when the helper returns. An existing file is replaced.
        std::ofstream(p, std::ios::binary) << bytes;
    }
    int Count(const std::string& event) const {
        int n = 0;
        for (const auto& s : analytics->sent) n += s.event == event;
        return n;
    }

    std::mt19937 rng{99};
    std::shared_ptr<RecordingAnalytics> analytics;
    int finishedEvents = 0;
};

TEST_F(CrossPromotionServiceTest, TheStartUpFetchAsksBothRoutesAndStoresTheArtOnce) {
    Fetch();
    ASSERT_TRUE(cp().isUpdateServerInfoFinished);
    EXPECT_EQ(finishedEvents, 1);
    // Worked out at run time, so the expected request bodies follow whatever provider the build
    // reports.
    std::string provider(ToString(Util::GetIapProvider()));
    std::vector<std::string> plains;
    // Only the two API calls are POST requests. The art downloads are counted by route further
    // down, since the list compared here must hold exactly two entries.
    for (const auto& r : server->Requests())
        if (r.method == "POST") plains.push_back(r.route + " " + r.plain);
    // The comparison covers the order of the calls and of the keys: the basic info goes first and
    // without a user id, the ad list second with userId in front.
    EXPECT_EQ(plains, (std::vector<std::string>{
                          R"(CrossPromotion/getBasicInfo {"iapProvider":")" + provider + R"(","fromApp":"Pondrel","country":"US"})",
                          R"(CrossPromotion/getAdInfos {"userId":"user-7","iapProvider":")" + provider +
                              R"(","fromApp":"Pondrel","country":"US"})"}));
    for (const char* name : {"lumora_main.tsba", "brindle_main.tsba", "quillet_clear.tsba"}) {
        EXPECT_TRUE(fs::is_regular_file(ArtDir() / name)) << name;
        EXPECT_EQ(server->RequestCount(ArtRoute + name), 1) << name;
    }
    ASSERT_TRUE(cp().basicInfo.appInfos);
    EXPECT_EQ(cp().basicInfo.appInfos->size(), 3u);
    EXPECT_EQ(cp().crossPromotionLogic.mainUIMaxSameAppNum, 3);

    // The next start: the server's art changed, the stored file stays and is not fetched again.
    std::string before = Read(ArtDir() / "lumora_main.tsba");
    server->PutPromotionArt("lumora_main.tsba", BlockAdWriter::Write(BlockAdWriter::Plain(10, 10, 0xff0000ff)));
    Fetch();
    EXPECT_TRUE(cp().isUpdateServerInfoFinished);
    EXPECT_EQ(server->RequestCount(ArtRoute + "lumora_main.tsba"), 1);
    EXPECT_EQ(Read(ArtDir() / "lumora_main.tsba"), before);
}

TEST_F(CrossPromotionServiceTest, AnyFailureLeavesTheServiceOffForTheRun) {
    // The reply that never ends runs into this limit, so the first case takes about a second
    // instead of eight.
    CrossPromotionNetwork::TimeoutSeconds = 1;
    struct Case {
        const char* name;
        std::function<void(TestServer::TestGameServer&)> arrange;
    } cases[] = {
        {"time-out", [](auto& s) { s.InjectFault("CrossPromotion/getBasicInfo", Fault{FaultKind::NeverEnd}); }},
        {"does not decipher", [](auto& s) { s.InjectFault("CrossPromotion/getAdInfos", Fault{FaultKind::WrongKey}); }},
        {"garbage", [](auto& s) { s.InjectFault("CrossPromotion/getBasicInfo", Fault{FaultKind::Garbage}); }},
        {"no result", [](auto& s) { s.SetReply("CrossPromotion/getAdInfos", {{"code", 0}}); }},
        {"result of the wrong type", [](auto& s) { s.SetReply("CrossPromotion/getBasicInfo", {{"result", {{"clearUIBlockNum", "8"}}}}); }},
        {"over the size cap", [](auto& s) { s.InjectFault("CrossPromotion/getBasicInfo", Fault{FaultKind::Huge, 200, 0, 5u << 20}); }},
        {"failed download", [](auto& s) { s.InjectFault(ArtRoute + "brindle_main.tsba", Fault{FaultKind::Status, 500}); }},
        {"download over its cap", [](auto& s) { s.PutPromotionArt("brindle_main.tsba", std::string(BlockAdBundle::MaxFileBytes + 1, 'x')); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server->ClearReplies();
        // The last two cases spoil this one bundle, by its status or by a body one byte over
        // MaxFileBytes, so a good copy is put back before each case is arranged.
        server->PutPromotionArt("brindle_main.tsba", BlockAdWriter::Write(BlockAdWriter::Plain(20, 20, 0x102030ff)));
        // A bundle already on disk is not fetched again. If an earlier case had left its art here,
        // the cases about failed downloads would never reach the download.
        fs::remove_all(ArtDir());
        c.arrange(*server);
        // The failure message is searched for after each fetch, so the log must not still hold the
        // one from the case before.
        log.Clear();
        finishedEvents = 0;
        Fetch();
        EXPECT_FALSE(cp().isUpdateServerInfoFinished);
        EXPECT_EQ(finishedEvents, 0);
        EXPECT_TRUE(log.Contains("CrossPromotion UpdateServerInfo Fail: "));
        BlockAdWidget* slot = MakeSlot();
        EXPECT_FALSE(cp().LoadMainUIAd(slot));
        // A refused home slot must not use up a pick, or the app would move towards its cap
        // without having been shown.
        EXPECT_TRUE(cp().crossPromotionLogic.mainUIApp2Num.empty());
        EXPECT_EQ(Count("ad_cp_main_impression"), 0);
        // This holds in each case, whether the fetch ended before the downloads began or during
        // this one: a partial or oversized body leaves no file under the final name.
        EXPECT_FALSE(fs::exists(ArtDir() / "brindle_main.tsba"));
        EXPECT_FALSE(log.Contains(key)) << "the transport key was logged";
    }
}

TEST_F(CrossPromotionServiceTest, TheHomeSlotShowsOneArtForTwoQuickBuilds) {
    Fetch();
    ASSERT_TRUE(cp().isUpdateServerInfoFinished);
    BlockAdWidget* slot = MakeSlot();
    EXPECT_TRUE(cp().LoadMainUIAd(slot));
    EXPECT_TRUE(cp().LoadMainUIAd(slot));
    Settle();
    EXPECT_EQ(Count("ad_cp_main_impression"), 2);
    // The two picks may fall on one app or on two, so the counts are summed: {A: 2} and {A: 1, B:
    // 1} both give 2.
    int picks = 0;
    for (const auto& [app, n] : cp().crossPromotionLogic.mainUIApp2Num) picks += n;
    EXPECT_EQ(picks, 2);
    EXPECT_TRUE(slot->isShowActive);
    EXPECT_TRUE(slot->gameObject()->activeSelf());
    // Counted before the next two frames run, when a replaced art may still hang under the holder
    // although it is marked as destroyed. Afterwards exactly one child may be left.
    int visible = 0;
    for (int i = 0; i < slot->AdObj->transform()->childCount(); ++i)
        visible += !slot->AdObj->transform()->GetChild(i)->gameObject()->IsDestroyed();
    Frames(2);
    EXPECT_EQ(slot->AdObj->transform()->childCount(), 1);
    EXPECT_GE(visible, 1);
    auto* image = slot->AdObj->transform()->GetChild(0)->gameObject()->GetComponent<Engine::Image>();
    ASSERT_TRUE(image && image->sprite());
    EXPECT_EQ(image->sprite()->rect().width, 120);
    EXPECT_EQ(image->sprite()->rect().height, 60);
}

TEST_F(CrossPromotionServiceTest, TwoSlotsAskingForOneBundleShareOneLoad) {
    Fetch();
    BlockAdWidget* first = MakeSlot("First");
    BlockAdWidget* second = MakeSlot("Second");
    AdInfo ad{"Lumora", "MainBlock", "lumora_main.tsba", 2.0};
    // Both loads start before another frame is stepped, so the second finds the first still under
    // way and has to wait for it instead of opening the bundle again.
    cp().LoadAd(ad, first, PlacementType::MainBlock, 0).Forget();
    cp().LoadAd(ad, second, PlacementType::MainBlock, 0).Forget();
    Settle();
    EXPECT_EQ(cp().adLoader.bundleLoads, 1);
    ASSERT_TRUE(first->isShowActive && second->isShowActive);
    // The load is shared but the result is not: each slot gets an object of its own, so replacing
    // the art in one leaves the other alone.
    EXPECT_NE(first->AdObj->transform()->GetChild(0), second->AdObj->transform()->GetChild(0));
}

TEST_F(CrossPromotionServiceTest, TheTapOpensTheStorePageOfTheBuildsStore) {
    Fetch();
    Platform::LocalStorePages* store = OnAndroidOfTheStore("GP");

    BlockAdWidget* slot = MakeSlot();
    cp().LoadAd(AdInfo{"Lumora", "MainBlock", "lumora_main.tsba", 2.0}, slot, PlacementType::MainBlock, 0).Forget();
    Settle();
    ASSERT_TRUE(slot->isShowActive);
    slot->SelfButton->onClick.Invoke();
    EXPECT_EQ(store->Requests(), std::vector<std::string>{"openGPStore:com.tessaly.lumora"});
    ASSERT_EQ(Count("ad_cp_main_click"), 1);
    // back() is the newest record, and the ASSERT above makes sure that there is one.
    EXPECT_EQ(analytics->sent.back().properties.dump(), R"({"app":"Lumora","ad_name":"lumora_main.tsba"})");

    // A promoted app the server lists no store ids for: the art shows, the tap sends nothing.
    BlockAdWidget* orphan = MakeSlot("Orphan");
    // The art of another app is used because it is already on disk. Only the app name is unknown,
    // so the load succeeds and the lookup of the store ids is what finds nothing.
    cp().LoadAd(AdInfo{"Nobody", "MainBlock", "brindle_main.tsba", 1.0}, orphan, PlacementType::MainBlock, 0).Forget();
    Settle();
    ASSERT_TRUE(orphan->isShowActive);
    EXPECT_FALSE(orphan->appInfo);
    orphan->OnSelect();
    EXPECT_TRUE(log.Contains("BlockAdWidget OnSelect Should find appId for Nobody"));
    // The one request left is that of the first slot's tap, so the count of 1 means that this tap
    // added none.
    EXPECT_EQ(store->Requests().size(), 1u);
    EXPECT_EQ(Count("ad_cp_main_click"), 1);
}

TEST_F(CrossPromotionServiceTest, StoreIdsOfTheWrongFormAreRefused) {
    nlohmann::json basic = TestServer::TestGameServer::SamplePromotionBasicInfo();
    // One id carries a space, a semicolon and slashes, the other is a whole store address. Each is
    // dropped by itself: the fetch still finishes and the other ids of the app remain.
    basic["appInfos"][0]["googlePlay"] = "com.x; rm -rf /";
    basic["appInfos"][1]["googlePlay"] = "market://details?id=evil";
    server->SetReply("CrossPromotion/getBasicInfo", {{"result", basic}});
    Fetch();
    ASSERT_TRUE(cp().isUpdateServerInfoFinished);
    Platform::LocalStorePages* store = OnAndroidOfTheStore("GP");
    EXPECT_TRUE(log.Contains("CrossPromotion ignores the store id"));
    EXPECT_EQ((*cp().basicInfo.appInfos)[0].apple, "1450001") << "a valid id of the same app stays";
    for (const char* app : {"Lumora", "Brindle"}) {
        BlockAdWidget* slot = MakeSlot(app);
        // Both apps show the same art, since only the store id looked up by the app name matters
        // for the tap.
        cp().LoadAd(AdInfo{app, "MainBlock", "lumora_main.tsba", 1.0}, slot, PlacementType::MainBlock, 0).Forget();
        Settle();
        slot->OnSelect();
    }
    EXPECT_TRUE(store->Requests().empty());
    EXPECT_EQ(Count("ad_cp_main_click"), 0);
}

TEST_F(CrossPromotionServiceTest, HostileAdNamesWriteNothingOutsideTheArtFolder) {
    const fs::path data = Engine::Application::persistentDataPath();
    // The names try parent folders, both kinds of slash, the bare dot names, a drive prefix, an
    // absolute path and a length of 65, one more than the 64 accepted at the end of the test.
    const std::string names[] = {"../escape.tsba", "a/b.tsba", "a\\b.tsba", "..", ".", "C:evil.tsba", "/tmp/abs.tsba",
                                 std::string(65, 'a'), ""};
    nlohmann::json ads = TestServer::TestGameServer::SamplePromotionAdInfos();
    for (const auto& n : names) ads.push_back({{"toApp", "Lumora"}, {"placement", "MainBlock"}, {"adName", n}, {"eCPM", 1.0}});
    server->SetReply("CrossPromotion/getAdInfos", {{"result", ads}});
    Fetch();
    ASSERT_TRUE(cp().isUpdateServerInfoFinished) << "the refused entries do not fail the rest";
    EXPECT_EQ(cp().adInfos.size(), 3u);
    // Other files may exist in the data folder, so the scan does not ask for it to be empty. It
    // collects the names outside ArtDir and requires that none of them contains tsba.
    std::vector<std::string> inData;
    for (const auto& e : fs::recursive_directory_iterator(data))
        if (e.is_regular_file() && e.path().parent_path() != ArtDir()) inData.push_back(e.path().filename().string());
    for (const auto& n : inData) EXPECT_EQ(n.find("tsba"), std::string::npos) << n;
    // One file for each of the three sample entries, so no refused name ended up inside the folder
    // either.
    EXPECT_EQ(std::distance(fs::directory_iterator(ArtDir()), fs::directory_iterator()), 3);
    EXPECT_FALSE(fs::exists("/tmp/abs.tsba"));
    // The names must not reach the server either, so the paths it received are checked as well as
    // the disk.
    for (const auto& r : server->Requests()) EXPECT_EQ(r.path.find(".."), std::string::npos) << r.path;
    std::string out;
    EXPECT_FALSE(CrossPromotion::BundlePath(ArtDir().string(), "../x", out));
    // Letters, digits, a hyphen, an underscore and a dot are accepted, and the resulting path has
    // to lie directly in the art folder.
    EXPECT_TRUE(CrossPromotion::BundlePath(ArtDir().string(), "x-1_2.tsba", out));
    EXPECT_EQ(fs::path(out).parent_path(), ArtDir());
    EXPECT_TRUE(CrossPromotion::IsValidAdName(std::string(64, 'a')));
}

TEST_F(CrossPromotionServiceTest, ADamagedBundleHidesTheSlotReleasesWaitersAndIsFetchedAgain) {
    BlockAdWriter::Art good = BlockAdWriter::Plain(8, 8, 0x808080ff);
    BlockAdWriter::Art wrongVersion = good;
    wrongVersion.version = 2;
    // One pixel over on a single side has to be enough for a refusal, even though an image one
    // pixel high has a small area.
    BlockAdWriter::Art tooLarge = BlockAdWriter::Plain(BlockAdBundle::MaxSide + 1, 1, 0x808080ff);
    BlockAdWriter::Art tapOutside = good;
    tapOutside.tapX = 6;
    std::string whole = BlockAdWriter::Write(good);
    // Changing one byte keeps the length the same, so it is the parsing and not a length check
    // that has to refuse this bundle.
    std::string badJson = whole;
    badJson[8] = '[';
    const std::pair<const char*, std::string> damaged[] = {
        {"truncated", whole.substr(0, whole.size() - 5)},
        {"wrong version", BlockAdWriter::Write(wrongVersion)},
        {"image too large", BlockAdWriter::Write(tooLarge)},
        {"tap area outside", BlockAdWriter::Write(tapOutside)},
        {"bad JSON", badJson},
        {"not a bundle", "<script>alert(1)</script>"},
        {"empty", ""},
    };
    Fetch();
    const fs::path file = ArtDir() / "lumora_main.tsba";
    for (const auto& [name, bytes] : damaged) {
        SCOPED_TRACE(name);
        // Written anew in each round, because the service deletes the file once it has failed to
        // load.
        Write(file, bytes);
        BlockAdWidget* a = MakeSlot("A");
        BlockAdWidget* b = MakeSlot("B");
        AdInfo ad{"Lumora", "MainBlock", "lumora_main.tsba", 2.0};
        // The tasks are kept here instead of being forgotten, so the test can see both complete.
        // The second waits for the load of the first and would hang if a failure did not release
        // it.
        auto first = cp().LoadAd(ad, a, PlacementType::MainBlock, 0);
        auto second = cp().LoadAd(ad, b, PlacementType::MainBlock, 0);
        StepUntil([&] { return first.IsCompleted() && second.IsCompleted(); }, 300);
        EXPECT_FALSE(a->isShowActive || b->isShowActive);
        EXPECT_FALSE(a->gameObject()->activeSelf());
        EXPECT_TRUE(cp().adLoader.loadingAdNames.empty());
        EXPECT_FALSE(cp().adLoader.adName2GameObj.contains("lumora_main.tsba"));
        // Deleting the file is what makes recovery possible: a stored bundle is never fetched
        // again, so a damaged one left in place would keep its slot hidden at every start.
        EXPECT_FALSE(fs::exists(file));
    }
    // The next start fetches it again, and it loads.
    int fetched = server->RequestCount(ArtRoute + "lumora_main.tsba");
    Fetch();
    EXPECT_EQ(server->RequestCount(ArtRoute + "lumora_main.tsba"), fetched + 1);
    BlockAdWidget* slot = MakeSlot();
    cp().LoadAd(AdInfo{"Lumora", "MainBlock", "lumora_main.tsba", 2.0}, slot, PlacementType::MainBlock, 0).Forget();
    Settle();
    EXPECT_TRUE(slot->isShowActive);
}

TEST_F(CrossPromotionServiceTest, TheTrackerForwardsTheFourRecords) {
    CrossPromotionClearImpressionTrackEvent impression;
    impression.AppNames = {"A", "B"};
    impression.AdNames = {"a", "b"};
    impression.Trigger();
    CrossPromotionClearClickTrackEvent click;
    click.AppName = "B";
    click.AdName = "b";
    click.AdPos = 1;
    click.Trigger();
    CrossPromotionMainImpressionTrackEvent main;
    main.AppName = "A";
    main.AdName = "a";
    main.Trigger();
    ASSERT_EQ(analytics->sent.size(), 3u);
    EXPECT_EQ(analytics->sent[0].event, "ad_cp_clear_impression");
    // The two lists travel as strings that hold JSON arrays, hence the escaped quotes, while
    // ad_pos in the next record is a plain number.
    EXPECT_EQ(analytics->sent[0].properties.dump(), R"({"apps":"[\"A\",\"B\"]","ad_names":"[\"a\",\"b\"]"})");
    EXPECT_EQ(analytics->sent[1].properties.dump(), R"({"app":"B","ad_name":"b","ad_pos":1})");
    EXPECT_EQ(analytics->sent[2].event, "ad_cp_main_impression");
    // Without a provider the events are logged.
    PromotionAnalytics::Detach();
    // The same event object is sent a second time, so the only difference from the record above is
    // that no provider is attached.
    main.Trigger();
    EXPECT_TRUE(log.Contains("TA Track ad_cp_main_impression"));
}

} // namespace
