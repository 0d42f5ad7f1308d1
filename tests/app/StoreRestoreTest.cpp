// The whole game with a local store: a player on a new install taps "restore purchases" in settings.
#include <gtest/gtest.h>

#include "FreshProcess.h"

#include <memory>
#include <string>

#include "data/records/DataMng.h"
#include "data/screens/SettingUI.h"
#include "engine/Application.h"
#include "engine/Scene.h"
#include "engine/Settings.h"
#include "platform/LocalStore.h"
#include "shell/LogicMng.h"
#include "shop/IAPSDK.h"
#include "support/EngineTest.h"
#include "support/UIHarness.h"
#include "ui/NoticeUI.h"
#include "ui/UIHelp.h"
#include "ui/UIManager.h"
#include "ui/UIName.h"

namespace {

// The local store and the Keys/Store setting are given this same value, and so is the store that
// stands for the earlier install.
constexpr const char* TestKey = "app-test-receipt-key-0123456789a";

// A case prepares the store file if it needs to, calls StartGame, and then reads the outcome from
// the text TapRestore returns and from the player's record.
class StoreRestoreTest : public TestSupport::EngineTest {
protected:
    void TearDown() override {
        LogicMng::Reset();
        EngineTest::TearDown();
    }
    static Orvane::UI::UIManager* Screens() { return Orvane::UI::UIManager::Instance.get(); }

    /// Starts the game with a local store over the data folder's store file, on an Apple device.
    void StartGame() {
        // The new process comes first; the key, the platform and the store are then set on it
        // before the scene loads, so they are in place when the start runs.
        TestSupport::FreshGameProcess(dataDir);
        Engine::Settings::Overlay({{"Keys", {{"Store", TestKey}}}});
        Engine::SystemInfo::Current().platform = Engine::RuntimePlatform::IPhonePlayer;
        Platform::StorePackage::Install(std::make_unique<Platform::LocalStore>(TestKey));
        Engine::Scene::Instance().LoadSceneNow(0);
        StepUntil([] { return IAPSDK::HasInstance() && IAPSDK::Instance().IsInitialized(); }, 1500);
        Frames(30);
    }

    /// Opens settings, taps restore and returns the prompt's text.
    std::string TapRestore() {
        UIHelp::Open(UIName::SettingUI);
        SettingUI* ui = nullptr;
        StepUntil([&] {
            // The cast gives null while the screen is not there, so the wait covers both its
            // opening and the moment it takes clicks.
            ui = dynamic_cast<SettingUI*>(Screens()->GetUIByName(UIName::SettingUI));
            return ui && ui->CanClick();
        }, 300);
        // An empty text makes the caller's comparison fail, where going on would use a null
        // screen.
        if (!ui) return "";
        TestSupport::Click(ui->restoreBtn->gameObject());
        NoticeUI* notice = nullptr;
        StepUntil([&] {
            notice = dynamic_cast<NoticeUI*>(Screens()->GetUIByName(UIName::NoticeUI));
            return notice != nullptr;
        }, 600);
        return notice ? notice->ShowMsg->text() : "";
    }
};

TEST_F(StoreRestoreTest, AnAdRemovalOwnedFromAnEarlierInstallIsRestoredFromSettings) {
    {
        // The block ends this store before the game opens its own over the same file.
        Platform::LocalStore earlier(TestKey);
        earlier.AddOwned("noAd");
    }
    StartGame();
    // Checked before the tap, so that the flag found afterwards can only come from the restore.
    ASSERT_FALSE(DataMng::Instance().PlayerData->IsRemoveAd());
    EXPECT_EQ(TapRestore(), "Restore successful!");
    EXPECT_TRUE(DataMng::Instance().PlayerData->IsRemoveAd());
}

TEST_F(StoreRestoreTest, WithNothingOwnedTheRestoreSaysSo) {
    StartGame();
    EXPECT_EQ(TapRestore(),
              "No purchase needed to be restored. Please make sure to use the correct account that you purchased in "
              "the Store.");
    EXPECT_FALSE(DataMng::Instance().PlayerData->IsRemoveAd());
}

} // namespace
