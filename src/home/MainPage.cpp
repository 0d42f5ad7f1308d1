// MainPage: from the play button to the level, through the level-start dialog when it is due.
#include "home/MainPage.h"
#include "home/LifeWidget.h"

#include "board/HintLogic.h"
#include "data/records/DataMng.h"
#include "data/records/ItemType.h"
#include "play/ctrl/GameCtrl.h"
#include "core/track/TrackEventMng.h"
#include "core/track/TrackEventType.h"
#include "engine/Debug.h"
#include "engine/ui/Text.h"
#include "home/IHomePromotion.h"
#include "shell/GameConfig.h"
#include "play/dialogs/LevelStartUI.h"
#include "ui/UIHelp.h"
#include "ui/UIName.h"

void MainPage::OnEnable() {
    canClick = true;
    if (levelText) levelText->setText(std::to_string(DataMng::Instance().PlayerData->Level));
    ShowBlockAd();
}

void MainPage::OnDisable() {
    if (!isRegisterCrossPromotionUpdateServerInfoFinished) return;
    isRegisterCrossPromotionUpdateServerInfoFinished = false;
    Orvane::Track::TrackEventMng::Instance().RemoveEventListener(
        Orvane::Track::TrackEventType::CrossPromotionUpdateServerInfoFinished,
        {this, &MainPage::OnCrossPromotionUpdateServerInfoFinished});
}

void MainPage::ShowBlockAd() {
    if (!BlockAdWidget || DataMng::Instance().PlayerData->Level < GameConfig::CrossPromotion::MainBlockStartLevel())
        return;
    Engine::Debug::Log("CrossPromotion ShowBlockAd 1");
    isRegisterCrossPromotionUpdateServerInfoFinished = false;
    auto provider = HomePromotion::Get();
    if (!provider || provider->LoadMainUIAd(BlockAdWidget)) return;
    Engine::Debug::Log("CrossPromotion ShowBlockAd 2");
    Orvane::Track::TrackEventMng::Instance().AddEventListener(
        Orvane::Track::TrackEventType::CrossPromotionUpdateServerInfoFinished,
        {this, &MainPage::OnCrossPromotionUpdateServerInfoFinished}, Orvane::Track::TrackEventMng::Priority::Low);
    isRegisterCrossPromotionUpdateServerInfoFinished = true;
}

void MainPage::OnCrossPromotionUpdateServerInfoFinished(const Orvane::Track::TrackEvent&) { ShowBlockAd(); }

void MainPage::onPlayBtnClick() {
    if (!canClick) return;
    if (!DataMng::Instance().PlayerData->checkLife(1)) {
        LifeWidget::BuyLife(nullptr);
        return;
    }
    checkLevelStartUI();
}

void MainPage::checkLevelStartUI() {
    GameCtrl& ctrl = GameCtrl::Instance();
    const int level = DataMng::Instance().PlayerData->Level;
    if (!HintLogic::isUnLock(static_cast<int>(ItemType::AddTime)) && !ctrl.IsLevelHardOrExtreme(level)) {
        onStartGameAction();
        return;
    }
    auto* ui = LevelStartUI::OpenForNextLevel();
    if (!ui) {
        // No dialog to choose boosters in: the level starts as it would without one.
        onStartGameAction();
        return;
    }
    Engine::Ref<MainPage> self(this);
    ui->startGame = [self] {
        if (self) self->onStartGameAction();
    };
    ui->closeAction = nullptr;
}

void MainPage::onStartGameAction() {
    // One start per showing: the page takes taps again when it shows next.
    canClick = false;
    if (auto action = startGame) action();
    GameCtrl::Instance().startPuzzle();
}
