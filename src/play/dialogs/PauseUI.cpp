// PauseUI: resume, the way to the quit confirmation, and switches that apply and save at once.
#include "play/dialogs/PauseUI.h"

#include "core/flow/AsyncHelp.h"
#include "core/util/AudioMng.h"
#include "core/track/LevelTrackEvents.h"
#include "core/track/TrackHelper.h"
#include "data/records/DataMng.h"
#include "engine/Prefab.h"
#include "engine/ui/Toggle.h"
#include "play/ctrl/GameCtrl.h"
#include "play/dialogs/ILevelFlow.h"
#include "play/dialogs/LevelQuitUI.h"
#include "ui/ScreenTemplate.h"
#include "ui/UIHelp.h"
#include "ui/UIName.h"

using namespace Engine;

void PauseUI::OnEnable() {
    BaseUI::OnEnable();
    // The switches take the saved values before their handlers are attached. OnDisable has dropped
    // the old handlers, so showing the dialog again cannot write settings back through SetVal.
    initView();
    addListeners();
}

void PauseUI::OnDisable() {
    BaseUI::OnDisable();
    if (soundOff) soundOff->OnValueChanged = nullptr;
    if (musicOff) musicOff->OnValueChanged = nullptr;
}

void PauseUI::initView() {
    refreshSound();
    refreshMusic();
}

void PauseUI::refreshSound() {
    // Despite the member's name, true means the sound is on. The same holds for musicOff.
    if (soundOff) soundOff->SetVal(DataMng::Instance().SettingData->Sound);
}

void PauseUI::refreshMusic() {
    if (musicOff) musicOff->SetVal(DataMng::Instance().SettingData->Music);
}

void PauseUI::addListeners() {
    Ref<PauseUI> self(this);
    if (homeBtn) {
        // This runs at each showing. Without the removal, a second showing would leave two
        // listeners and one tap would run the handler twice.
        homeBtn->onClick.RemoveAllListeners();
        homeBtn->onClick.AddListener([self] {
            if (self) RunOwned(*self, [&] { self->onHomeBtnClick().Forget(); });
        });
    }
    if (playBtn) {
        playBtn->onClick.RemoveAllListeners();
        playBtn->onClick.AddListener([this] { onPlayBtnClick(); });
    }
    // Assigned, not added: each showing holds each handler once.
    if (musicOff) musicOff->OnValueChanged = [this](bool on) { setMusicOff(on); };
    if (soundOff) soundOff->OnValueChanged = [this](bool on) { setSoundOff(on); };
}

void PauseUI::setMusicOff(bool on) {
    SettingData& s = *DataMng::Instance().SettingData;
    // The switch value is stored as it is, and the audio manager gets its opposite: on = true
    // saves Music = true and sets mute to false.
    s.Music = on;
    s.Save();
    AudioMng::Instance().SetMusicMute(!s.Music);
}

void PauseUI::setSoundOff(bool on) {
    SettingData& s = *DataMng::Instance().SettingData;
    s.Sound = on;
    s.Save();
    AudioMng::Instance().SetSoundMute(!s.Sound);
}

void PauseUI::onPlayBtnClick() {
    if (!canClick) return;
    canClick = false;
    // resumeGame is called but not cleared, so it stays set for later showings. The canClick gate
    // above keeps a second tap from calling it again.
    if (resumeGame) resumeGame();
    Close().Forget();
}

Task<void> PauseUI::onHomeBtnClick() {
    if (!canClick) co_return;
    // Closed here too: a second tap during the wait would open the confirmation twice.
    canClick = false;
    // resumeGame is not called on this path. It is handed to the confirmation below, which runs it
    // if the player closes that dialog without quitting.
    Close().Forget();
    co_await AsyncHelp::Delay(0.3f);
    auto* quit = dynamic_cast<LevelQuitUI*>(UIHelp::Open(UIName::LevelQuitUI));
    if (!quit) co_return;
    // Detached: the quit outlives both dialogs, which close as it starts.
    quit->quitGame = [] { RunDetached([] { return QuitLevel(); }).Forget(); };
    Ref<PauseUI> self(this);
    Ref<LevelQuitUI> q(quit);
    quit->closeAction = [self, q] {
        if (self && self->resumeGame) self->resumeGame();
        // Must stay the last statement: clearing the member may destroy this very lambda together
        // with `self` and `q`.
        if (q) q->closeAction = nullptr;
    };
}

// Static and started detached, so it touches no dialog member and can finish after both dialogs
// are gone.
Task<void> PauseUI::QuitLevel() {
    // No provider: no ad, the level is left at once.
    if (auto flow = LevelFlow::Get()) {
        try {
            // The level is left only after this wait has ended, so the ad comes before
            // quitOrRetry.
            co_await flow->ShowInterstitial(InterstitialAdFrom::LevelQuit);
        } catch (const TaskCanceled&) {
            // Has to stand before the general handler. A cancelled task passes on and skips the
            // leaving and the records below, while other exceptions are dropped and the quit goes
            // on.
            throw;
        } catch (const std::exception&) {
            // Whether an ad showed does not matter: the level is left either way.
        }
    }
    GameCtrl& ctrl = GameCtrl::Instance();
    ctrl.quitOrRetry();
    LevelQuitTrackEvent record;
    // -1 stands for unlimited life; otherwise the number of lives is recorded, for example 4. Both
    // values are read after quitOrRetry, so they show the state that call leaves.
    record.FinishEnergy = ctrl.isUnlimitedLife ? -1 : DataMng::Instance().PlayerData->getCurrentLife();
    record.Trigger();
    TrackHelper::QuitLevel();
}

void PauseUI::RegisterTemplate() {
    // Buttons and switches are built without handlers here. OnEnable attaches them at each
    // showing.
    Templates::Register("UI/" + std::string(UIName::PauseUI), [] {
        ScreenTemplate t(UIName::PauseUI);
        auto* ui = t.root->AddComponent<PauseUI>();
        ui->hasBlock = true;
        ui->isDarkBlock = true;
        t.AddAnimator(0.25f, 0.2f);
        GameObject* panel = t.Panel("Panel", 860, 1000);
        ScreenTemplate::SetSprite(panel->GetComponent<Image>(), "ui/dialog_Normal");
        ScreenTemplate::AddText(panel, "Title", "PAUSED", {0, 420}, {700, 100});
        ScreenTemplate::AddText(panel, "MusicLabel", "Music", {-180, 220}, {300, 90});
        ui->musicOff = SettingSwitchItem::Build(panel, "Music", {160, 220});
        ScreenTemplate::AddText(panel, "SoundLabel", "Sound", {-180, 80}, {300, 90});
        ui->soundOff = SettingSwitchItem::Build(panel, "Sound", {160, 80});
        ui->playBtn = ScreenTemplate::AddButton(panel, "PlayBtn", {0, -140}, {520, 130}, "ui/button_green");
        ScreenTemplate::AddText(ui->playBtn->gameObject(), "Text", "Continue", {0, 0}, {500, 120});
        ui->homeBtn = ScreenTemplate::AddButton(panel, "HomeBtn", {0, -320}, {520, 130}, "ui/button_blue");
        ScreenTemplate::AddText(ui->homeBtn->gameObject(), "Text", "Home", {0, 0}, {500, 120});
        return t.root;
    });
}
