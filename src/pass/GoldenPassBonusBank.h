// The bonus bank panel of the pass progress screen: its state, fill, lock sign and description.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/Animator.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Task.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Text.h"
#include "home/LockSign.h"
#include "pass/IPassBonusBankPanel.h"

enum class PassBonusStatus : int {
    NoActive_NoPass = 0,
    NoActive_Pass = 1,
    Active_NoPass_NoFull = 2,
    Active_Pass_NoFull = 3,
    Active_NoPass_Full = 4,
    Active_Pass_Full = 5,
};

class GoldenPassBonusBank : public Engine::Cloneable<GoldenPassBonusBank, Engine::Component>, public IPassBonusBankPanel {
public:
    PassBonusStatus status = PassBonusStatus::NoActive_NoPass;
    Engine::Ref<Engine::GameObject> activeNode;
    Engine::Ref<Engine::GameObject> notActiveNode;
    /// May be absent.
    Engine::Ref<LockSign> lockSign;
    /// One text per state, by the state's value; missing entries are skipped.
    std::vector<Engine::Ref<Engine::Text>> desArray;
    /// Each state's description; "v1" reads the coins per payment, "v2" the points per payment.
    std::vector<std::string> desStrList;
    Engine::Ref<Engine::RectMask2D> fillMask;
    Engine::Ref<Engine::Text> fillText;
    int fillMax = 680;
    float fillFrame = 15;
    Engine::Ref<Engine::GameObject> tipPos;
    Engine::Ref<Engine::Animator> boxAnim;
    Engine::Ref<Engine::GameObject> bonusBankParticles;

    /// A non-empty `activateAction` means the ticket was just bought: the states without it show
    /// first and the unlock plays later.
    void initView(const std::function<void()>& activateAction) override;
    /// step below 0: the record's step; cash below 0: the record's bank coins.
    void updateView(int step, int cash, bool forActiviteAction) override;
    void updateStatus(int step, int cash, bool forActiviteAction);
    void updateActiveNode();
    void updateLockNode(bool forActiviteAction);
    void updateFill(float t, float max);
    void updateDesText();
    /// After the ticket is bought: the new state, with the unlock when the ticket made the change.
    void updateUnlockStatusAnim() override;
    void playUnlockAnim(bool isAnim);
    /// Fills from `f` to `t` in `fillFrame` frames; a newer fill ends this one.
    Engine::Task<void> fillAnim(float f, float t, float max) override;
    void PlayBankActiveParticles() override;
    Engine::Transform* TipPos() override { return tipPos ? tipPos->transform() : transform(); }
    Engine::Transform* BoxAnim() override { return boxAnim ? boxAnim->transform() : transform(); }

    /// The state of a bank at `step` holding `cash`, with or without the ticket.
    static PassBonusStatus StatusOf(int step, int maxStep, int cash, int cap, bool pass);
    /// `text` with every "v1" and "v2" replaced.
    static std::string Substitute(const std::string& text, int v1, int v2);
    /// Builds the panel's tree under `parent`.
    static GoldenPassBonusBank* Build(Engine::GameObject* parent, Engine::Vector2 position);

    void RemapReferences(const Engine::CloneMap& map) override;

private:
    /// The order of the screen's canvas above the bank, + 10.
    int lockOrder() const;
    int fillRun_ = 0;
};
