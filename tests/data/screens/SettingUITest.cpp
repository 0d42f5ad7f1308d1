// The settings screen: switches that apply and persist, close, the feedback mail, the version text.
#include <gtest/gtest.h>

#include "core/util/AudioMng.h"
#include "data/records/SettingLogic.h"
#include "data/screens/SettingUI.h"
#include "data/screens/ISettingNotifications.h"
#include "core/util/Util.h"
#include "engine/Application.h"
#include "shell/AppConfig.h"
#include "data/CloudSaveSupport.h"

namespace CloudTests {
namespace {

class SettingUITest : public CloudFixture {
protected:
    SettingUI* OpenSettings() {
        auto* ui = dynamic_cast<SettingUI*>(OpenScreen(std::string(UIName::SettingUI)));
        // ASSERT_NE cannot be used in a function that returns a value, so this records the failure
        // and the callers stop on a null result themselves.
        EXPECT_NE(ui, nullptr);
        if (ui) StepUntil([&] { return ui->CanClick(); }, 120);
        return ui;
    }
    // Goes through setIsOn, which runs the switch's handlers as a player's tap would. SetVal
    // changes the switch without running them.
    static void Flip(SettingSwitchItem* item) { item->toggle->setIsOn(!item->toggle->isOn()); }
};

TEST_F(SettingUITest, MusicOffMutesAtOnceAndStaysOffAfterARestart) {
    SettingUI* ui = OpenSettings();
    ASSERT_NE(ui, nullptr);
    // In spite of the name musicOff, a toggle that is on means that music plays. Flipping it to
    // off therefore has to give mute true and Music false.
    EXPECT_TRUE(ui->musicOff->toggle->isOn());
    Flip(ui->musicOff.get());
    EXPECT_TRUE(AudioMng::Instance().MusicAudioSource()->mute);
    EXPECT_FALSE(DataMng::Instance().SettingData->Music);
    // The mute and the setting are checked before any frame has run. The position and the
    // transparency of the switch are checked after 20 frames.
    Frames(20);
    EXPECT_FLOAT_EQ(ui->musicOff->pointRectTrans->localPosition().x, SettingSwitchItem::OffX);
    EXPECT_FLOAT_EQ(ui->musicOff->openPoint->color().a, 0.f);

    // The next start reads the saved record.
    auto reloaded = std::make_shared<SettingData>();
    // Loading into a separate object reads what was saved, not the values still in memory.
    DataMng::Load(reloaded);
    EXPECT_FALSE(reloaded->Music);
    // Undoes the mute made by the flip. Without this the last check would pass even if
    // StartAudioBySetting did nothing.
    AudioMng::Instance().MusicAudioSource()->mute = false;
    SettingLogic().StartAudioBySetting();
    EXPECT_TRUE(AudioMng::Instance().MusicAudioSource()->mute);
}

TEST_F(SettingUITest, AfterReopeningEachFlipAppliesOnceAndSetValNotifiesNobody) {
    // Starts from off, so that switching the toggle on further down is a real change.
    DataMng::Instance().SettingData->Notification(false);
    SettingUI* ui = OpenSettings();
    ASSERT_NE(ui, nullptr);
    ui->Close().Forget();
    // The screen has to be gone from the manager before it is opened again. The second opening is
    // the point of the test: handlers added twice would make the counts below 2 instead of 1.
    StepUntil([&] { return manager->GetUIByName(UIName::SettingUI) == nullptr; }, 120);
    RecordTest::TrackRecorder notification;
    notification.Listen("SetNotification");
    ui = OpenSettings();
    ASSERT_NE(ui, nullptr);
    EXPECT_FALSE(ui->notificationOff->toggle->isOn());
    struct OptIn : ISettingNotifications {
        int count = 0;
        void OpenSettingNotification() override { ++count; }
    } optIn;
    int& optIns = optIn.count;
    SettingNotifications::Attach(&optIn);
    ui->notificationOff->SetVal(true);
    // Goes back to off, so that the setIsOn(true) below changes the value and runs the handlers.
    ui->notificationOff->SetVal(false);
    EXPECT_TRUE(notification.seen.empty()) << "SetVal runs no handler";
    ui->notificationOff->toggle->setIsOn(true);
    EXPECT_EQ(optIns, 1);
    EXPECT_EQ(notification.seen.size(), 1u);
    EXPECT_TRUE(DataMng::Instance().SettingData->Notification());
    Flip(ui->soundOff.get());
    EXPECT_TRUE(AudioMng::Instance().isMuteSound);
    EXPECT_FALSE(DataMng::Instance().SettingData->Sound);
    // optIn lives on this function's stack, so it has to be detached before the function returns,
    // or a pointer to a dead object would remain attached.
    SettingNotifications::Detach(&optIn);
}

TEST_F(SettingUITest, TappingCloseTwiceRunsTheCloseActionOnce) {
    SettingUI* ui = OpenSettings();
    ASSERT_NE(ui, nullptr);
    int closed = 0;
    ui->closeAction = [&] { ++closed; };
    TestSupport::Click(ui->closeBtn->gameObject());
    // No frame runs between the two taps, so the second arrives before the close has had time to
    // progress.
    TestSupport::Click(ui->closeBtn->gameObject());
    EXPECT_EQ(closed, 1);
}

TEST_F(SettingUITest, TheFeedbackMailCarriesTheSubjectAndTheVersionWidgetItsText) {
    SettingUI* ui = OpenSettings();
    ASSERT_NE(ui, nullptr);
    // The provider and platform are fixed because the expected subject and body name the provider,
    // here Apple.
    Util::EditorIapProvider = IapProvider::Apple;
    Engine::SystemInfo::Current().platform = Engine::RuntimePlatform::IPhonePlayer;
    TestSupport::Click(ui->contactUsBtn->gameObject());
    ASSERT_FALSE(Engine::Application::OpenedUrls().empty());
    const std::string url = Engine::Application::OpenedUrls().back();
    const std::string id = DataMng::Instance().PlayerData->Id();
    // rfind with position 0 can match at the very start alone, which makes this a prefix check.
    EXPECT_EQ(url.rfind("mailto:" + AppConfig::ContactInfo::Email() + "?subject=", 0), 0u) << url;
    EXPECT_NE(url.find("?subject=" + SettingUI::EscapeLinkParam("Tessaly Feedback --- provider(Apple) version(5) playerId(" +
                                                               id + ")") + "&body="),
              std::string::npos)
        << url;
    EXPECT_NE(url.find(SettingUI::EscapeLinkParam("Please don\u2019t delete the important info below!\nProvider: Apple")),
              std::string::npos);
    // A raw & or = would be read as part of the link's own syntax, so they become %26 and %3D. The
    // space becomes %20 and the line break %0A.
    EXPECT_EQ(SettingUI::EscapeLinkParam("a b&c=d?\n"), "a%20b%26c%3Dd%3F%0A");

    auto* version = ui->gameObject()->GetComponentInChildren<VersionPrivacy>();
    ASSERT_NE(version, nullptr);
    EXPECT_EQ(version->versionText->text(), "v0.2.0(5)");
    TestSupport::Click(version->privacyPolicyBtn->gameObject());
    // Opened addresses are appended to the list, so the last entry is the one from this click, not
    // the feedback mail.
    EXPECT_EQ(Engine::Application::OpenedUrls().back(), AppConfig::PrivacyUrl());
}

} // namespace
} // namespace CloudTests
