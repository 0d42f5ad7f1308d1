// Cloud save against the loopback server: upload, fetch, the comparison and confirmation screens, restore.
#include <gtest/gtest.h>

#include "data/screens/CloudDataSelectUI.h"
#include "data/screens/SaveLoadConfirmUI.h"
#include "data/screens/SaveLoadUI.h"
#include "data/CloudSaveSupport.h"

namespace CloudTests {
namespace {

using TestServer::Fault;
using TestServer::FaultKind;

// A failed fetch shows this text as it is, a failed upload shows it with a space in front; the
// tests compare exactly.
const std::string kNetworkProblem = "Oh no! There was a problem with the network. Please try again.";

// Each test starts with a running server, a signed-in account fb-42 and no stored document.
class CloudSaveTest : public CloudFixture {
protected:
    void SetUp() override {
        CloudFixture::SetUp();
        StartServer();
        SignIn();
    }
    /// Stores a document for the signed-in account directly on the server.
    void PutCloud(int clientVersion, int level, const std::string& data) {
        // Goes through the network layer and past CloudSaveLogic, so it leaves no SyncSave
        // tracking record. A test below relies on that when it expects none before OK is clicked.
        SyncSocialAllData doc;
        doc.socialId = Account().GetSocialIds();
        doc.socialType = static_cast<int>(Account().GetSocialType());
        doc.data = data;
        doc.displayData = nlohmann::json{{"ClientVersion", clientVersion}, {"Time", "2026-01-02T03:04:00+00:00"},
                                         {"Lv", level}, {"Coins", 100}}.dump();
        ASSERT_TRUE(Run(GameNetwork::Instance().SyncSave(doc)));
    }
    // All records as one string, so comparing it before and after an operation reveals a change in
    // any of them.
    static std::string Records() { return DataMng::Instance().GetAllData(); }
    // False both when nothing was tracked and when the latest record reports a failure, so earlier
    // successes do not hide a later failure.
    bool LastTracked(const char* type) {
        auto all = track.Of(type);
        return !all.empty() && all.back()["IsSucc"] == true;
    }
};

TEST_F(CloudSaveTest, WithoutADocumentLoadIsOffAndSaveUploadsAtOnce) {
    ASSERT_TRUE(Run(Cloud().openCloudDataSelectUI(false)));
    auto* select = Screen<CloudDataSelectUI>(UIName::CloudDataSelectUI);
    ASSERT_NE(select, nullptr);
    EXPECT_FALSE(select->loadBtn->interactable());
    EXPECT_TRUE(select->loadBtn->gameObject()->activeSelf());
    EXPECT_TRUE(select->cloudNoDataNode->activeSelf());
    EXPECT_FALSE(select->cloudDataNode->activeSelf());

    DataMng::Instance().PlayerData->Level = 9;
    // The argument is true for saving and false for loading. The level was changed first, so the
    // upload has a value to be recognised by.
    ASSERT_TRUE(Run(Cloud().openCloudDataSelectUI(true)));
    // There is no cloud document to overwrite, so this uploads straight away; with one it would
    // open the confirmation screen, as the next test shows.
    ASSERT_TRUE(Run(Cloud().checkConfirmSaveToCloud()));
    EXPECT_EQ(NoticeText(), "Saved Successfully.");
    EXPECT_EQ(Screen<SaveLoadConfirmUI>(UIName::SaveLoadConfirmUI), nullptr);
    // A successful upload drops both documents. After a failed one they stay.
    EXPECT_FALSE(Cloud().localData || Cloud().cloudData);
    EXPECT_TRUE(LastTracked("SyncSave"));
    auto stored = Run(GameNetwork::Instance().SyncLoad("fb-42", 1));
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->data, Records());
    EXPECT_EQ(nlohmann::json::parse(stored->displayData)["Lv"], 9);
}

TEST_F(CloudSaveTest, WithADocumentSaveAsksFirstWithMarksByLevelAndCoins) {
    // Sets up level 15 against 12 and, since PutCloud writes 100 coins, equal coins. One mark must
    // therefore show and the other stay hidden.
    PutCloud(5, 15, Records());
    DataMng::Instance().PlayerData->Level = 12;
    DataMng::Instance().PlayerData->Cash = 100;
    ASSERT_TRUE(Run(Cloud().openCloudDataSelectUI(true)));
    auto* select = Screen<CloudDataSelectUI>(UIName::CloudDataSelectUI);
    ASSERT_NE(select, nullptr);
    EXPECT_EQ(select->cloudLvText->text(), "Lv.15");
    EXPECT_EQ(select->localLvText->text(), "Lv.12");
    // Compares just the length of the text, 16 characters, and not the time itself.
    EXPECT_EQ(select->cloudTimeText->text().size(), std::string("yyyy-MM-dd HH:mm").size());
    ASSERT_TRUE(Run(Cloud().checkConfirmSaveToCloud()));
    auto* confirm = Screen<SaveLoadConfirmUI>(UIName::SaveLoadConfirmUI);
    ASSERT_NE(confirm, nullptr);
    EXPECT_TRUE(confirm->isSave);
    EXPECT_EQ(confirm->contentText->text(), "Save this progress to cloud?");
    EXPECT_EQ(confirm->lvText->text(), "Lv.12");
    // Saving would replace level 15 with 12, a loss, hence red. After the switch to the load view
    // below, 15 would replace 12 and the same pair of arrows turns green.
    EXPECT_TRUE(confirm->redArrow->activeSelf());
    EXPECT_FALSE(confirm->greenArrow->activeSelf());
    EXPECT_FALSE(confirm->coinRedArrow->activeSelf() || confirm->coinGreenArrow->activeSelf()) << "equal coins";
    EXPECT_TRUE(track.Of("SyncSave").empty()) << "nothing uploaded before OK";

    confirm->initLoadView();
    EXPECT_EQ(confirm->lvText->text(), "Lv.15");
    EXPECT_TRUE(confirm->greenArrow->activeSelf());
    EXPECT_FALSE(confirm->redArrow->activeSelf());
}

TEST_F(CloudSaveTest, AFailedUploadShowsTheFailurePromptAndKeepsBothDocuments) {
    // The failure is held as a function because it must be set up inside the loop, after the
    // screen has opened and the cloud document has been fetched.
    struct Case {
        const char* name;
        std::function<void()> arrange;
    };
    const Case cases[] = {
        {"reply false", [&] { server->SetReply("Sync/save", {{"result", false}}); }},
        {"500", [&] { server->InjectFault("Sync/save", Fault{FaultKind::Status, 500}); }},
        {"garbage", [&] { server->InjectFault("Sync/save", Fault{FaultKind::Garbage}); }},
        {"wrong key", [&] { server->InjectFault("Sync/save", Fault{FaultKind::WrongKey}); }},
        {"time-out", [&] { server->InjectFault("Sync/save", Fault{FaultKind::NeverEnd}); }},
    };
    // Stored before any failure is arranged, because PutCloud needs a working save itself.
    PutCloud(5, 3, Records());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes the scripted reply of the case before, which would otherwise answer for this one
        // too.
        server->ClearReplies();
        ASSERT_TRUE(Run(Cloud().openCloudDataSelectUI(true)));
        const std::string before = Records();
        c.arrange();
        EXPECT_FALSE(Run(Cloud().saveToCloud()));
        EXPECT_EQ(NoticeText(), " " + kNetworkProblem);
        EXPECT_FALSE(LastTracked("SyncSave"));
        EXPECT_TRUE(Cloud().localData && Cloud().cloudData);
        EXPECT_EQ(Records(), before);
        CloseNotice();
    }
}

TEST_F(CloudSaveTest, AFailedFetchOpensNoScreenAndChangesNoRecord) {
    const Fault faults[] = {{FaultKind::Status, 500}, {FaultKind::Garbage}, {FaultKind::WrongKey}};
    for (const Fault& f : faults) {
        SCOPED_TRACE(static_cast<int>(f.kind));
        const std::string before = Records();
        // Injected before the call, unlike in the upload test, because opening the screen is what
        // fetches the document.
        server->InjectFault("Sync/load", f);
        EXPECT_FALSE(Run(Cloud().openCloudDataSelectUI(false)));
        EXPECT_EQ(NoticeText(), kNetworkProblem);
        EXPECT_EQ(Screen<CloudDataSelectUI>(UIName::CloudDataSelectUI), nullptr);
        EXPECT_EQ(Records(), before);
        CloseNotice();
    }
    // A document keyed to another account is not taken.
    SyncSocialAllData other{"fb-99", 1, Records(), R"({"ClientVersion":5,"Lv":1,"Coins":0})"};
    // The reply is well formed and reports a document, but its id is fb-99 while the account is
    // fb-42, so the id alone must get it refused.
    server->SetReply("Sync/load", {{"result", nlohmann::json(other)}});
    EXPECT_FALSE(Run(Cloud().openCloudDataSelectUI(false)));
    EXPECT_FALSE(Cloud().cloudData);
}

TEST_F(CloudSaveTest, RestoreReplacesTheRecordsOnlyForAWholeCompatibleDocument) {
    // Set before the records are copied, so the local and the cloud version both hold 7 for level
    // 3. The value must come out the same whether or not a restore takes place, which also covers
    // the integer key's way through JSON.
    DataMng::Instance().LevelStatData->Level2StatInfo[3].PlayNum = 7;
    nlohmann::json cloudRecords = nlohmann::json::parse(Records());
    cloudRecords["PlayerData"]["Level"] = 40;
    nlohmann::json bad = cloudRecords;
    // One member has the wrong type while the level in the same document is 40. A restore that
    // applied the readable parts first would show up as level 40 or as changed records.
    bad["SettingData"]["Music"] = "loud";
    struct Case {
        const char* name;
        int clientVersion;
        std::string data;
        bool restored;
        std::string prompt;
    };
    // The successful case comes last because it changes the records: the refused ones expect the
    // level to be still 1, and the restart count is not reset between cases, so it stays 0 three
    // times and then becomes 1.
    const Case cases[] = {
        {"newer client", 6, cloudRecords.dump(), false,
         "The archive is not compatible with the current version, please update now for better experience."},
        {"bad member", 5, bad.dump(), false, kNetworkProblem},
        {"not JSON", 5, "{oops", false, kNetworkProblem},
        {"older client", 4, cloudRecords.dump(), true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PutCloud(c.clientVersion, 40, c.data);
        const std::string before = Records();
        ASSERT_TRUE(Run(Cloud().openCloudDataSelectUI(false)));
        ASSERT_TRUE(Cloud().checkConfirmLoadFromCloud());
        auto* confirm = Screen<SaveLoadConfirmUI>(UIName::SaveLoadConfirmUI);
        ASSERT_NE(confirm, nullptr);
        // The dialog does not take clicks right after opening; a click sent too early would not
        // test the restore.
        StepUntil([&] { return confirm->CanClick(); }, 120);
        TestSupport::Click(confirm->okBtn->gameObject());
        EXPECT_EQ(restarts, c.restored ? 1 : 0);
        EXPECT_EQ(DataMng::Instance().PlayerData->Level, c.restored ? 40 : 1);
        EXPECT_EQ(DataMng::Instance().LevelStatData->Level2StatInfo[3].PlayNum, 7);
        if (!c.restored) {
            EXPECT_EQ(Records(), before);
            EXPECT_EQ(NoticeText(), c.prompt);
            CloseNotice();
            EXPECT_TRUE(confirm->CanClick()) << "the dialog can still be closed";
            // Closes the dialog and waits until it is gone, so that the next case finds its own
            // dialog and not this one.
            TestSupport::Click(confirm->closeBtn->gameObject());
            StepUntil([&] { return Screen<SaveLoadConfirmUI>(UIName::SaveLoadConfirmUI) == nullptr; }, 120);
        } else {
            EXPECT_TRUE(LastTracked("SyncLoad"));
            EXPECT_FALSE(Cloud().cloudData);
        }
    }
}

} // namespace
} // namespace CloudTests
