// SettingUI: each switch applies and saves at once; the feedback mail carries the player's facts.
#include "data/screens/SettingUI.h"
#include "data/screens/ISettingNotifications.h"

#include <cstdio>

#include "core/util/AudioMng.h"
#include "core/util/IapProvider.h"
#include "core/util/Util.h"
#include "data/cloud/CloudSaveLogic.h"
#include "data/records/DataMng.h"
#include "engine/Application.h"
#include "engine/Prefab.h"
#include "engine/Time.h"
#include "shell/AppConfig.h"
#include "shell/LogicMng.h"
#include "ui/ScreenTemplate.h"
#include "ui/UIHelp.h"
#include "ui/UIName.h"
#include "ui/UIUtil2.h"

void SettingUI::Awake() {
    BaseUI::Awake();
    UIHelp::SetOnClick(closeBtn.get(), [this] { onCloseBtnClick(); });
    UIHelp::SetOnClick(restoreBtn.get(), [this] { onRestoreClick(); });
    UIHelp::SetOnClick(contactUsBtn.get(), [this] { onContactUsClick(); });
    UIHelp::SetOnClick(SaveLoadBtn.get(), [this] { OnSaveLoadBtnClick(); });
}

void SettingUI::Init(BaseEventParams* data) {
    BaseUI::Init(data);
    initView();
}

void SettingUI::initView() {
    const SettingData& s = *DataMng::Instance().SettingData;
    if (musicOff) musicOff->SetVal(s.Music);
    if (soundOff) soundOff->SetVal(s.Sound);
    if (notificationOff) notificationOff->SetVal(s.Notification());
}

// Assigning (not adding) keeps each handler attached once however often the screen is shown.
void SettingUI::RegisterEventMessage() {
    if (musicOff) musicOff->OnValueChanged = [this](bool on) { setMusicOff(on); };
    if (soundOff) soundOff->OnValueChanged = [this](bool on) { setSoundOff(on); };
    if (notificationOff) notificationOff->OnValueChanged = [this](bool on) { setNotificationOff(on); };
}

void SettingUI::UnRegisterEventMessage() {
    for (SettingSwitchItem* item : {musicOff.get(), soundOff.get(), notificationOff.get()})
        if (item) item->OnValueChanged = nullptr;
}

void SettingUI::setMusicOff(bool on) {
    SettingData& s = *DataMng::Instance().SettingData;
    s.Music = on;
    s.Save();
    AudioMng::Instance().SetMusicMute(!s.Music);
}

void SettingUI::setSoundOff(bool on) {
    SettingData& s = *DataMng::Instance().SettingData;
    s.Sound = on;
    s.Save();
    AudioMng::Instance().SetSoundMute(!s.Sound);
}

void SettingUI::setNotificationOff(bool on) {
    SettingData& s = *DataMng::Instance().SettingData;
    s.Notification(on);
    s.Save();
    if (auto* optIn = SettingNotifications::Get(); on && optIn) optIn->OpenSettingNotification();
}

void SettingUI::onCloseBtnClick() {
    if (!canClick) return;
    closeUI();
}

void SettingUI::closeUI() {
    // Closing the guard here keeps a second quick tap from running the action again.
    canClick = false;
    if (closeAction) {
        auto action = std::move(closeAction);
        closeAction = nullptr;
        action();
    }
    Close().Forget();
}

void SettingUI::onRestoreClick() {
    if (!canClick) return;
    UIUtil2::OnRestore();
}

void SettingUI::onContactUsClick() {
    if (!canClick) return;
    SendMail();
}

void SettingUI::OnSaveLoadBtnClick() {
    if (auto cloud = LogicMng::Live(&LogicMng::CloudSaveLogic)) cloud->openSaveLoadUI();
}

void SettingUI::SendMail() { Engine::Application::OpenURL(FeedbackMailUrl()); }

std::string SettingUI::EscapeLinkParam(const std::string& text) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : text) {
        bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                          c == '_' || c == '.' || c == '~';
        if (unreserved) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

std::string SettingUI::FeedbackMailUrl() {
    const auto& info = Engine::SystemInfo::Current();
    std::string provider(ToString(Util::GetIapProvider()));
    std::string id = DataMng::Instance().PlayerData->Id();
    std::string version = std::to_string(AppConfig::Version);
    std::string subject = std::string(AppConfig::AppFullName) + " Feedback --- provider(" + provider + ") version(" +
                          version + ") playerId(" + id + ")";
    std::string zone = Engine::DeviceClock::TimeZone();
    if (zone.empty()) zone = "Local";
    std::string body = "My suggestion is: " + std::string(14, '\n') + "Please don\u2019t delete the important info below!" +
                       "\nProvider: " + provider + "\nversion: " + version + "\nPlayerId: " + id +
                       "\nGame Version: " + info.version + "\nSystem Info: " + info.operatingSystem +
                       "\nDevice Info: " + info.deviceModel + "\nTimezone: " + zone + "\nScreen Resolution: " +
                       std::to_string(info.screenWidth) + " x " + std::to_string(info.screenHeight) +
                       "\nSystem Language: " + info.systemLanguage;
    return "mailto:" + AppConfig::ContactInfo::Email() + "?subject=" + EscapeLinkParam(subject) +
           "&body=" + EscapeLinkParam(body);
}

std::string VersionPrivacy::VersionText() {
    return "v" + std::string(AppConfig::BundleVersion) + "(" + std::to_string(AppConfig::Version) + ")";
}

void VersionPrivacy::Awake() {
    if (versionText) versionText->setText(VersionText());
    if (privacyPolicyBtn) {
        privacyPolicyBtn->onClick.RemoveAllListeners();
        privacyPolicyBtn->onClick.AddListener([this] { openPrivacyUrl(); });
    }
}

void VersionPrivacy::openPrivacyUrl() { Engine::Application::OpenURL(AppConfig::PrivacyUrl()); }

void SettingUI::RegisterTemplate() {
    Engine::Templates::Register("UI/" + std::string(UIName::SettingUI), [] {
        ScreenTemplate t(UIName::SettingUI);
        auto* ui = t.root->AddComponent<SettingUI>();
        ui->hasBlock = true;
        ui->isDarkBlock = true;
        t.AddAnimator(0.25f, 0.2f);
        Engine::GameObject* panel = t.Panel("Panel", 900, 1200);
        ScreenTemplate::AddText(panel, "Title", "SETTINGS", {0, 520}, {700, 100});
        ui->closeBtn = ScreenTemplate::AddButton(panel, "CloseBtn", {400, 560}, {90, 90});
        ScreenTemplate::AddText(panel, "MusicLabel", "Music", {-200, 340}, {300, 90});
        ui->musicOff = SettingSwitchItem::Build(panel, "Music", {160, 340});
        ScreenTemplate::AddText(panel, "SoundLabel", "Sound", {-200, 200}, {300, 90});
        ui->soundOff = SettingSwitchItem::Build(panel, "Sound", {160, 200});
        ScreenTemplate::AddText(panel, "NotificationLabel", "Notification", {-200, 60}, {300, 90});
        ui->notificationOff = SettingSwitchItem::Build(panel, "Notification", {160, 60});
        ui->restoreBtn = ScreenTemplate::AddButton(panel, "RestoreBtn", {0, -100}, {500, 110});
        ScreenTemplate::AddText(ui->restoreBtn->gameObject(), "Text", "Restore Purchases", {0, 0}, {480, 100});
        ui->contactUsBtn = ScreenTemplate::AddButton(panel, "ContactUsBtn", {0, -240}, {500, 110});
        ScreenTemplate::AddText(ui->contactUsBtn->gameObject(), "Text", "Contact Us", {0, 0}, {480, 100});
        ui->SaveLoadBtn = ScreenTemplate::AddButton(panel, "SaveLoadBtn", {0, -380}, {500, 110});
        ScreenTemplate::AddText(ui->SaveLoadBtn->gameObject(), "Text", "Save/Load", {0, 0}, {480, 100});
        Engine::GameObject* version = ScreenTemplate::AddObject(panel, "VersionPrivacy", {0, -530}, {700, 80});
        auto* vp = version->AddComponent<VersionPrivacy>();
        vp->versionText = ScreenTemplate::AddText(version, "Version", "", {-200, 0}, {300, 70});
        vp->privacyPolicyBtn = ScreenTemplate::AddButton(version, "PrivacyBtn", {200, 0}, {300, 70});
        ScreenTemplate::AddText(vp->privacyPolicyBtn->gameObject(), "Text", "Privacy Policy", {0, 0}, {280, 60});
        return t.root;
    });
}
