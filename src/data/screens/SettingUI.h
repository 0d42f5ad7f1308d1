// The settings screen: music, sound and notification switches, restore, contact us, save/load.
#pragma once
#include <functional>
#include <string>

#include "data/screens/SettingSwitchItem.h"
#include "engine/Object.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "ui/BaseUI.h"

class SettingUI : public Orvane::UI::BaseUI {
public:
    Engine::Ref<Engine::Button> contactUsBtn;
    Engine::Ref<Engine::Button> restoreBtn;
    Engine::Ref<Engine::Button> closeBtn;
    Engine::Ref<Engine::Button> SaveLoadBtn;
    Engine::Ref<SettingSwitchItem> musicOff;
    Engine::Ref<SettingSwitchItem> soundOff;
    Engine::Ref<SettingSwitchItem> notificationOff;
    /// Filled by an opener; run once when the screen closes.
    std::function<void()> closeAction;

    void Init(BaseEventParams* data) override;
    void RegisterEventMessage() override;
    void UnRegisterEventMessage() override;

    void setMusicOff(bool on);
    void setSoundOff(bool on);
    void setNotificationOff(bool on);
    void closeUI();
    void SendMail();

    /// The "mailto:" link of the feedback mail.
    static std::string FeedbackMailUrl();
    /// Percent-escapes everything but unreserved characters, for a link parameter.
    static std::string EscapeLinkParam(const std::string& text);

    /// Registers the template "UI/SettingUI".
    static void RegisterTemplate();

protected:
    void Awake() override;

private:
    void initView();
    void onCloseBtnClick();
    void onRestoreClick();
    void onContactUsClick();
    void OnSaveLoadBtnClick();
};

/// The version text and the privacy-policy button.
class VersionPrivacy : public Engine::Component {
public:
    Engine::Ref<Engine::Text> versionText;
    Engine::Ref<Engine::Button> privacyPolicyBtn;

    /// "v0.2.0(5)".
    static std::string VersionText();
    void openPrivacyUrl();

protected:
    void Awake() override;
};
