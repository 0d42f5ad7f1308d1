// GoldenPassBonusBank: the bank's state from the record, its view and its animations.
#include "pass/GoldenPassBonusBank.h"

#include <algorithm>
#include <charconv>

#include "core/util/AudioMng.h"
#include "data/records/DataMng.h"
#include "data/records/PassData.h"
#include "engine/Debug.h"
#include "engine/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "pass/GoldenPassLogic.h"
#include "shell/GameConfig.h"
#include "shell/LogicMng.h"
#include "ui/ScreenTemplate.h"

namespace {

// Turns the record's step and bank coins, plus whether the player holds the ticket, into one of
// six states, and shows that state through two nodes, a lock sign, a fill bar and one description
// text. The stored status links the steps: updateStatus must run before updateActiveNode and
// updateDesText, which read it instead of taking it as an argument. Right after a ticket purchase,
// initView first paints the state without the ticket, and updateUnlockStatusAnim later computes
// the real one and plays the unlock. Build creates the object tree, and RemapReferences points a
// clone at its own copy of it.
GoldenPassLogic* Logic() { return LogicMng::HasInstance() ? LogicMng::Instance().GoldenPassLogic.get() : nullptr; }

PassData* Record() { return DataMng::Instance().PassData.get(); }

// std::to_chars writes the shortest text that reads back as the same float, so 500 gives "500" and
// 0.5 gives "0.5", where std::to_string would give "500.000000".
std::string Number(float value) {
    char text[32];
    auto written = std::to_chars(text, text + sizeof text, value);
    return std::string(text, written.ptr);
}

// The search resumes behind the inserted text, so a replacement that itself contains `what` is not
// replaced again. `what` must not be empty: find would match at every position and the loop would
// not end.
void ReplaceAll(std::string& text, const std::string& what, const std::string& with) {
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
}

} // namespace

// The enum values carry meaning used elsewhere: the lowest bit is the ticket and the rest is the
// stage (0 not reached, 1 filling, 2 full). Step 30 of 30 with 200 coins, a cap of 500 and the
// ticket gives Active_Pass_NoFull, 3. Coins equal to the cap already count as full.
PassBonusStatus GoldenPassBonusBank::StatusOf(int step, int maxStep, int cash, int cap, bool pass) {
    if (step < maxStep) return pass ? PassBonusStatus::NoActive_Pass : PassBonusStatus::NoActive_NoPass;
    if (cash < cap) return pass ? PassBonusStatus::Active_Pass_NoFull : PassBonusStatus::Active_NoPass_NoFull;
    return pass ? PassBonusStatus::Active_Pass_Full : PassBonusStatus::Active_NoPass_Full;
}

// With v1 = 5 and v2 = 10, "Every v2 points add v1 coins" becomes "Every 10 points add 5 coins".
// The match is on plain characters, so "v10" in a description would be read as "v1" followed by a
// 0.
std::string GoldenPassBonusBank::Substitute(const std::string& text, int v1, int v2) {
    std::string out = text;
    ReplaceAll(out, "v1", std::to_string(v1));
    ReplaceAll(out, "v2", std::to_string(v2));
    return out;
}

// The action is only tested for presence here and is not called. The logic's uiBonus is passed as
// the coins, and a negative value there makes updateView fall back to the record.
void GoldenPassBonusBank::initView(const std::function<void()>& activateAction) {
    GoldenPassLogic* logic = Logic();
    updateView(-1, logic ? logic->uiBonus : -1, static_cast<bool>(activateAction));
    if (bonusBankParticles) bonusBankParticles->SetActive(false);
}

// Only negative arguments select the record; 0 is a real value, so a caller can draw an empty
// bank. Without a record both values become 0.
void GoldenPassBonusBank::updateView(int step, int cash, bool forActiviteAction) {
    const PassData* d = Record();
    if (step < 0) step = d ? d->Step : 0;
    if (cash < 0) cash = d ? d->BonusCash : 0;
    // Must come first: the active node and the description below are chosen from the status it
    // stores.
    updateStatus(step, cash, forActiviteAction);
    updateActiveNode();
    updateLockNode(forActiviteAction);
    GoldenPassLogic* logic = Logic();
    updateFill(static_cast<float>(cash), static_cast<float>(logic ? logic->getBonusMax() : 0));
}

// forActiviteAction makes the ticket count as not held even when the logic already has it, which
// keeps the state even-numbered until the unlock is played.
void GoldenPassBonusBank::updateStatus(int step, int cash, bool forActiviteAction) {
    GoldenPassLogic* logic = Logic();
    const bool pass = !forActiviteAction && logic && logic->hasPass();
    const int maxStep = logic ? logic->getMaxStep() : 0;
    const int cap = logic ? logic->getBonusMax() : 0;
    status = StatusOf(step, maxStep, cash, cap, pass);
    Engine::Debug::Log("GoldenPassBonusBank status " + std::to_string(static_cast<int>(status)) + " step " +
                       std::to_string(step) + " cash " + std::to_string(cash));
    // The order is read from the canvas at this moment, so it is applied again with each status
    // update.
    if (lockSign) lockSign->setSorting("UI", lockOrder());
}

// States 0 and 1 are the ones before the last step, 2 to 5 the ones after it, so exactly one of
// the two nodes is on.
void GoldenPassBonusBank::updateActiveNode() {
    const int s = static_cast<int>(status);
    if (activeNode) activeNode->SetActive(s > 1);
    if (notActiveNode) notActiveNode->SetActive(s < 2);
    updateDesText();
}

// Sets a resting pose without animation. The ticket test has to match the one in updateStatus, or
// the sign and the description would disagree.
void GoldenPassBonusBank::updateLockNode(bool forActiviteAction) {
    GoldenPassLogic* logic = Logic();
    const bool pass = !forActiviteAction && logic && logic->hasPass();
    if (!lockSign) return;
    if (pass)
        lockSign->stayUnlock();
    else
        lockSign->stayLock();
}

// With t = 250, max = 500 and fillMax = 680 the text reads "250/500" and the mask becomes 340
// wide. A maximum of 0 gives width 0 instead of a division by zero. Fractions of t, which occur
// during fillAnim, are cut off in the text only.
void GoldenPassBonusBank::updateFill(float t, float max) {
    if (fillText) fillText->setText(std::to_string(static_cast<int>(t)) + "/" + Number(max));
    if (!fillMask) return;
    if (auto* rect = dynamic_cast<Engine::RectTransform*>(fillMask->transform()))
        rect->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Horizontal,
                                        max > 0 ? t / max * static_cast<float>(fillMax) : 0.0f);
}

void GoldenPassBonusBank::updateDesText() {
    const int s = static_cast<int>(status);
    GoldenPassLogic* logic = Logic();
    const int perPayment = logic ? logic->getBonusExchangeCount() : 0;
    // The index in desArray is the status value, so its order must follow PassBonusStatus. A state
    // without an entry in desStrList still shows its text object, with the wording it had before.
    for (size_t i = 0; i < desArray.size(); ++i) {
        Engine::Text* text = desArray[i].get();
        if (!text) continue;
        const bool shown = static_cast<int>(i) == s;
        text->gameObject()->SetActive(shown);
        if (shown && static_cast<size_t>(s) < desStrList.size())
            text->setText(Substitute(desStrList[static_cast<size_t>(s)], perPayment,
                                     GameConfig::GoldenPass::BonusExchangeScore));
    }
}

void GoldenPassBonusBank::updateUnlockStatusAnim() {
    // Taken before updateStatus overwrites the field; the comparison below needs both values.
    const int old = static_cast<int>(status);
    const PassData* d = Record();
    updateStatus(d ? d->Step : 0, d ? d->BonusCash : 0, false);
    updateActiveNode();
    const int now = static_cast<int>(status);
    // Even states lack the ticket and odd ones have it, so 2 to 3 plays the unlock, while 3 to 5,
    // a bank that merely became full, does not.
    if (old % 2 == 0 && now % 2 == 1) playUnlockAnim(true);
}

void GoldenPassBonusBank::playUnlockAnim(bool isAnim) {
    if (!lockSign) return;
    if (!isAnim) {
        lockSign->stayUnlock();
        return;
    }
    lockSign->playUnlockAnim();
    lockSign->setSorting("UI", lockOrder());
}

// Going from 0 to 150 with fillFrame 15 adds 10 per frame. The first step is drawn at once, before
// any wait, and when t is not above f nothing is drawn.
Engine::Task<void> GoldenPassBonusBank::fillAnim(float f, float t, float max) {
    // Each call takes a new number; an older fill sees after its next frame that the number has
    // changed and stops, so two fills never write the bar in turn.
    const int run = ++fillRun_;
    Engine::Ref<GoldenPassBonusBank> self(this);
    const float delta = (t - f) / fillFrame;
    while (t > f) {
        // The minimum makes the last step land exactly on t despite rounding in the added steps.
        f = std::min(t, f + delta);
        updateFill(f, max);
        if (f >= t) break;
        co_await Engine::NextFrame();
        // The panel may be destroyed during the wait, so the reference is tested before fillRun_
        // is read.
        if (!self || fillRun_ != run) co_return;
    }
}

void GoldenPassBonusBank::PlayBankActiveParticles() {
    if (bonusBankParticles) bonusBankParticles->SetActive(true);
    AudioMng::Instance().PlaySound("booster_collect", 0.02f);
}

// The search starts at the parent, so a canvas on the bank itself is not taken. A canvas with
// order 200 gives 210; with no canvas the result is 10.
int GoldenPassBonusBank::lockOrder() const {
    const Engine::Transform* above = transform()->parent();
    Engine::Canvas* canvas = above ? above->gameObject()->GetComponentInParent<Engine::Canvas>() : nullptr;
    return (canvas ? canvas->sortingOrder() : 0) + 10;
}

GoldenPassBonusBank* GoldenPassBonusBank::Build(Engine::GameObject* parent, Engine::Vector2 position) {
    Engine::GameObject* root = ScreenTemplate::AddObject(parent, "GoldenPassBonusBank", position, {960, 320});
    auto* bank = root->AddComponent<GoldenPassBonusBank>();
    // One entry per PassBonusStatus value, in enum order. Both states before the last step share
    // the same wording.
    bank->desStrList = {
        "Reach the last step to open the bonus bank",
        "Reach the last step to open the bonus bank",
        "Every v2 points add v1 coins. Get the Golden Pass to collect them!",
        "Every v2 points add v1 coins to your bank!",
        "The bank is full! Get the Golden Pass to collect it!",
        "The bank is full! Collect it when the season ends.",
    };
    bank->notActiveNode = ScreenTemplate::AddObject(root, "NotActiveNode", {0, 0}, {960, 320});
    ScreenTemplate::AddText(bank->notActiveNode.get(), "Title", "Bonus Bank", {0, 100}, {700, 80});
    bank->activeNode = ScreenTemplate::AddObject(root, "ActiveNode", {0, 0}, {960, 320});
    ScreenTemplate::AddText(bank->activeNode.get(), "Title", "Bonus Bank", {0, 100}, {700, 80});
    ScreenTemplate::SetSprite(ScreenTemplate::AddImage(bank->activeNode.get(), "FillBg", {0, -20}, {680, 50}), "ui/bar_bg");
    // The bar is 680 wide and centred, so its left end lies at -340. The mask starts there with no
    // width, and updateFill widens it to fillMax when the bank is full. A change of bar width has
    // to be made in fillMax too.
    Engine::GameObject* mask = ScreenTemplate::AddObject(bank->activeNode.get(), "FillMask", {-340, -20}, {0, 50});
    if (auto* rect = dynamic_cast<Engine::RectTransform*>(mask->transform())) {
        // Grows to the right from the bar's left end.
        rect->setPivot({0, 0.5f});
        rect->setAnchoredPosition({-340, -20});
    }
    bank->fillMask = mask->AddComponent<Engine::RectMask2D>();
    ScreenTemplate::SetSprite(ScreenTemplate::AddImage(mask, "Fill", {340, 0}, {680, 50}), "ui/bar_fill");
    bank->fillText = ScreenTemplate::AddText(bank->activeNode.get(), "FillText", "", {0, -20}, {300, 50});
    // All six texts share one position, which works because updateDesText keeps only the current
    // state's text active.
    for (int i = 0; i < 6; ++i)
        bank->desArray.emplace_back(ScreenTemplate::AddText(root, "Des" + std::to_string(i), "", {0, -100}, {900, 70}));
    Engine::GameObject* lock = ScreenTemplate::AddObject(root, "LockSign", {400, 60}, {80, 80});
    auto* lockAnim = lock->AddComponent<Engine::Animator>();
    lockAnim->AddState("Lock", 0.1f, true);
    lockAnim->AddState("Unlock", 0.1f, true);
    lockAnim->AddState("UnlockAnim", 0.6f);
    auto* sign = lock->AddComponent<LockSign>();
    sign->anim = lockAnim;
    bank->lockSign = sign;
    bank->tipPos = ScreenTemplate::AddObject(root, "TipPos", {-380, 120}, {10, 10});
    Engine::Image* boxImage = ScreenTemplate::AddImage(root, "BoxAnim", {-380, 40}, {160, 160});
    ScreenTemplate::SetSprite(boxImage, "ui/chest");
    // The chest is only a picture here, so it must not catch taps meant for controls beneath it.
    boxImage->setRaycastTarget(false);
    Engine::GameObject* box = boxImage->gameObject();
    auto* boxAnim = box->AddComponent<Engine::Animator>();
    boxAnim->AddState("idle", 0.1f, true);
    boxAnim->AddState("collect", 0.5f);
    bank->boxAnim = boxAnim;
    bank->bonusBankParticles = ScreenTemplate::AddObject(root, "BonusBankParticles", {-380, 40}, {200, 200});
    bank->bonusBankParticles->AddComponent<Engine::ParticleSystem>();
    bank->bonusBankParticles->SetActive(false);
    return bank;
}

// A clone's fields first hold the source's objects, and mapping makes them point at the clone's
// own parts. A new reference into the tree has to be added here, or the clone would drive the
// source panel.
void GoldenPassBonusBank::RemapReferences(const Engine::CloneMap& map) {
    activeNode = map.Map(activeNode.get());
    notActiveNode = map.Map(notActiveNode.get());
    lockSign = map.Map(lockSign.get());
    for (auto& text : desArray) text = map.Map(text.get());
    fillMask = map.Map(fillMask.get());
    fillText = map.Map(fillText.get());
    tipPos = map.Map(tipPos.get());
    boxAnim = map.Map(boxAnim.get());
    bonusBankParticles = map.Map(bonusBankParticles.get());
}
