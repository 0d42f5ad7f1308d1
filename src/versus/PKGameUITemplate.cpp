// The duel screen template ("UI/PKGameUI"): the two pictures and the game area, the panels with
// their avatars and boosters, the large avatars, the time bar, the out-of-space panel, the small
// animations, the coin tip and the match effect, and the opening and "TimeCount" clips with events.
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/LayerMask.h"
#include "engine/ParticleSystem.h"
#include "engine/Prefab.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "board/HintLogic.h"
#include "data/tables/GameTable.h"
#include "data/tables/ItemTable.h"
#include "ui/SetActiveInAnimEvent.h"
#include "ui/ScreenTemplate.h"
#include "ui/UIName.h"
#include "versus/PKGameUI.h"
#include "versus/PKGroundTouchArea.h"
#include "versus/PKHintItem.h"
#include "versus/PKHintItemCoinTip.h"
#include "versus/PKSelfSlotPanel.h"
#include "versus/PKSlotPanel.h"

using namespace Engine;

namespace {

// Builds a square avatar whose icon fills it. With withNick false, nick and nickObj are left
// untouched here, so code that uses the two panel avatars cannot count on a name label. The label
// hangs 30 units below the lower edge: for size 300 its centre is at -150 - 30 = -180.
Avatar* MakeAvatar(GameObject* parent, std::string_view name, Vector2 at, float size, bool withNick) {
    GameObject* go = ScreenTemplate::AddObject(parent, name, at, {size, size});
    auto* avatar = go->AddComponent<Avatar>();
    avatar->icon = ScreenTemplate::AddImage(go, "Icon", {0, 0}, {size, size});
    if (withNick) {
        avatar->nick = ScreenTemplate::AddText(go, "Nick", "", {0, -size * 0.5f - 30}, {400, 50});
        avatar->nickObj = avatar->nick->gameObject();
    }
    return avatar;
}

// Makes a small announcement object with an "Idle" state plus one state of one second for each
// name in the list. The state names are plain strings, so code that plays a state has to spell it
// exactly as in the caller's list.
Animator* MakeAnim(GameObject* parent, std::string_view name, Vector2 at, Vector2 size,
                   std::initializer_list<const char*> states) {
    GameObject* go = ScreenTemplate::AddObject(parent, name, at, size);
    auto* anim = go->AddComponent<Animator>();
    anim->AddState("Idle", 1, true);
    for (const char* s : states) anim->AddState(s, 1.0f);
    // The label text hangs on the object's name: "KeepPlaying" gets words, while the other callers
    // get an empty label. Renaming that object would silently blank its text.
    ScreenTemplate::AddText(go, "Label", name == "KeepPlaying" ? "Keep playing!" : "", {0, 0}, size);
    return anim;
}

/// A booster button: its icon, and the looks of its states (locked, a count, a price, buy more).
PKHintItem* MakeBooster(GameObject* parent, std::string_view name, ItemType type, float x) {
    constexpr float side = 140;
    Button* btn = ScreenTemplate::AddButton(parent, name, {x, -85}, {side, side});
    ScreenTemplate::SetSprite(btn->gameObject()->GetComponent<Image>(), "ui/slot");
    auto* item = btn->gameObject()->AddComponent<PKHintItem>();
    // The type and the button are filled in before AddListeners runs, so both are already there
    // for it to read. Keep this order.
    item->type = type;
    item->itemBtn = btn;
    item->AddListeners();
    Image* icon = ScreenTemplate::AddImage(btn->gameObject(), "Icon", {0, 8}, {104, 104});
    icon->setRaycastTarget(false);
    icon->setPreserveAspect(true);
    // The table names the icon; before the tables load the button shows no picture.
    std::shared_ptr<const ItemElement> row =
        GameTable::IsInit() ? HintLogic::GetTableElement(static_cast<int>(type)) : nullptr;
    if (row) ScreenTemplate::SetSprite(icon, "common3d/" + row->Icon);
    // This covers a missing row as well as a row whose sprite could not be set: either way the
    // image is switched off instead of being drawn without a picture.
    if (!icon->sprite()) icon->setEnabled(false);
    Image* lock = ScreenTemplate::AddImage(btn->gameObject(), "Lock", {0, 0}, {side, side});
    ScreenTemplate::SetSprite(lock, "ui/booster_locked");
    lock->setRaycastTarget(false);
    item->lockNode = lock->gameObject();
    item->lockText = ScreenTemplate::AddText(item->lockNode, "Text", "", {0, -45}, {side, 40});
    item->lockText->setFontSize(30);
    // Count, price and plus sign all hang under this node, so switching it off hides the three
    // together, while the lock stays apart as its sibling. Nothing is switched off here, so the
    // state shown has to be picked at run time.
    item->unlockNode = ScreenTemplate::AddObject(btn->gameObject(), "Unlock", {0, 0}, {side, side});
    Image* count = ScreenTemplate::AddImage(item->unlockNode, "Count", {50, 50}, {52, 52});
    ScreenTemplate::SetSprite(count, "ui/badge");
    count->setRaycastTarget(false);
    item->countNode = count->gameObject();
    item->countText = ScreenTemplate::AddText(item->countNode, "Text", "", {0, 0}, {52, 52});
    item->countText->setFontSize(32);
    // A count of three digits runs past the badge rather than wrapping its last digit out of sight.
    item->countText->setHorizontalOverflow(HorizontalWrapMode::Overflow);
    Image* price = ScreenTemplate::AddImage(item->unlockNode, "Price", {0, -55}, {130, 42});
    ScreenTemplate::SetSprite(price, "ui/price_tag");
    price->setRaycastTarget(false);
    item->priceNode = price->gameObject();
    Image* coin = ScreenTemplate::AddImage(item->priceNode, "Coin", {-42, 0}, {34, 34});
    ScreenTemplate::SetSprite(coin, "ui/coin");
    coin->setRaycastTarget(false);
    // The coin spans -59 to -25 and this text -34 to 62, so both fit the 130-wide tag (-65 to 65),
    // with their boxes overlapping by 9 units. A wider coin would run further into the price.
    item->priceText = ScreenTemplate::AddText(item->priceNode, "Text", "", {14, 0}, {96, 42});
    item->priceText->setFontSize(32);
    // The plus sign has the same place and size as the count badge, so showing both at once would
    // draw one over the other.
    Image* add = ScreenTemplate::AddImage(item->unlockNode, "Add", {50, 50}, {52, 52});
    ScreenTemplate::SetSprite(add, "ui/button_plus");
    add->setRaycastTarget(false);
    item->addNode = add->gameObject();
    ScreenTemplate::AddText(item->addNode, "Text", "+", {0, 0}, {52, 52});
    return item;
}

GameObject* BuildPKGameUI() {
    ScreenTemplate t(UIName::PKGameUI);
    auto* ui = t.root->AddComponent<PKGameUI>();
    // The lines below add events to "Open", so this call has to come before them.
    Animator* anim = t.AddAnimator(PKGameUI::OpenClipLength, 0.2f);
    // Event names are strings spelled like the methods of PKGameUI, so the compiler does not
    // notice when a method is renamed and its event is not.
    anim->AddEvent("Open", {0.1f, "ShakeAvatars"});
    anim->AddEvent("Open", {0.6f, "MoveAvatars"});
    anim->AddState("TimeCount", PKGameUI::TimeCountClipLength);
    // The boards spawn early, so that they settle during the count-down.
    anim->AddEvent("TimeCount", {0.2f, "CloseMainUIAndPKAcitivityUI"});
    // The number is a position in countDownTxts: "3" comes at 3 s, "2" at 4 s and "1" at 5 s, so
    // each tells the seconds left in the 6 s clip. These times are literals; if
    // TimeCountClipLength changes, they must be moved by hand.
    anim->AddEvent("TimeCount", {3.0f, "SetCountDownText", 0});
    anim->AddEvent("TimeCount", {4.0f, "SetCountDownText", 1});
    anim->AddEvent("TimeCount", {5.0f, "SetCountDownText", 2});
    // The count-down and the duel's length belong to the ready sequence: shown for it, gone in play.
    t.root->AddComponent<SetActiveInAnimEvent>();
    // "ReadyInfo" is found by name and must match the object created further down. Both clips
    // switch it on, so it also shows when "TimeCount" plays without "Open" before it.
    anim->AddEvent("Open", {0.01f, "SetActive", 1, 0, "ReadyInfo"});
    anim->AddEvent("TimeCount", {0.01f, "SetActive", 1, 0, "ReadyInfo"});
    // Hiding the count-down and starting the duel both use the length constant, so they stay at
    // the clip's end when it changes.
    anim->AddEvent("TimeCount", {PKGameUI::TimeCountClipLength, "SetActive", 0, 0, "ReadyInfo"});
    anim->AddEvent("TimeCount", {PKGameUI::TimeCountClipLength, "TimeReady2Start"});
    ui->countDownTxts = {"3", "2", "1"};

    GameObject* toyPic = ScreenTemplate::AddObject(t.root, "ToyRawImage", {0, 0}, {1080, 1920});
    static_cast<RectTransform*>(toyPic->transform())->Stretch();
    toyPic->AddComponent<CanvasRenderer>();
    ui->toyRawImage = toyPic->AddComponent<RawImage>();
    ui->toyTouchArea = toyPic->AddComponent<PKGroundTouchArea>();
    GameObject* rowPic = ScreenTemplate::AddObject(t.root, "TargetRawImage", {0, 0}, {1080, 1920});
    static_cast<RectTransform*>(rowPic->transform())->Stretch();
    rowPic->AddComponent<CanvasRenderer>();
    ui->targetRawImage = rowPic->AddComponent<RawImage>();
    // This picture covers the same full area as the toy picture; taking no raycasts lets touches
    // through to the touch area there.
    ui->targetRawImage->setRaycastTarget(false);
    // The walls follow this area: the full width, from 17% to 85% of the height.
    ui->gameArea = static_cast<RectTransform*>(ScreenTemplate::AddObject(t.root, "GameArea", {0, 19}, {1080, 1306})->transform());

    // The mask repeats the game area's numbers, so change both together. On a 1920-high screen
    // they reach from 326 to 1632, counted from the bottom.
    GameObject* mask = ScreenTemplate::AddImage(t.root, "MaskInBattle", {0, 19}, {1080, 1306})->gameObject();
    mask->GetComponent<Image>()->setRaycastTarget(false);
    mask->GetComponent<Image>()->setColor({0, 0, 0, 0.4f});
    ui->maskInBattle = mask;

    GameObject* otherPanel = ScreenTemplate::AddObject(t.root, "OtherSlotPanel", {0, 860}, {1080, 200});
    auto* other = otherPanel->AddComponent<PKOtherSlotPanel>();
    other->avatar = MakeAvatar(otherPanel, "Avatar", {-440, 0}, 130, false);
    other->avatarCanvasGroup = other->avatar->gameObject()->AddComponent<CanvasGroup>();
    ui->otherSlotPanel = other;

    // The panel spans -960 to -640: it touches the screen's bottom edge and ends just under the
    // game area, whose lower edge is at -634.
    GameObject* selfPanel = ScreenTemplate::AddObject(t.root, "SelfSlotPanel", {0, -800}, {1080, 320});
    auto* self = selfPanel->AddComponent<PKSelfSlotPanel>();
    // The player's row lies across the panel's upper part; the avatar and the boosters sit under it.
    self->avatar = MakeAvatar(selfPanel, "Avatar", {-440, -85}, 130, false);
    self->avatarCanvasGroup = self->avatar->gameObject()->AddComponent<CanvasGroup>();
    self->hintItem = MakeBooster(selfPanel, "HintItem", ItemType::Hint, -250);
    self->shuffleItem = MakeBooster(selfPanel, "ShuffleItem", ItemType::Shuffle, 0);
    self->undoItem = MakeBooster(selfPanel, "UndoItem", ItemType::Undo, 250);
    Image* tipBox = ScreenTemplate::AddImage(selfPanel, "CantUseItemTip", {0, 120}, {320, 70});
    ScreenTemplate::SetSprite(tipBox, "ui/panel_dark");
    GameObject* tip = tipBox->gameObject();
    tip->GetComponent<Image>()->setRaycastTarget(false);
    ScreenTemplate::AddText(tip, "Text", "Not enough coins", {0, 0}, {320, 70});
    tip->AddComponent<PKHintItemCoinTip>();
    auto* tipAnim = tip->AddComponent<Animator>();
    tipAnim->AddState("Show", 1.2f);
    // The event sits at the very end of the "Show" state, so a new clip length must be set in both
    // places.
    tipAnim->AddEvent("Show", {1.2f, "OnCoinNotEnoughTipAnimComplete"});
    tip->SetActive(false);
    self->cantUseItemTip = tip;
    ui->selfSlotPanel = self;

    // The large avatars carry names, unlike those in the panels. These positions are the template
    // places that PlaceLargeAvatars can return to.
    ui->selfAvatar = MakeAvatar(t.root, "SelfAvatar", {0, -320}, 300, true);
    ui->otherAvatar = MakeAvatar(t.root, "OtherAvatar", {0, 320}, 300, true);

    Image* bar = ScreenTemplate::AddImage(t.root, "TimeProgressBar", {0, 740}, {900, 30});
    // A filled image is cut off rather than squeezed: at progress 0.25 the fill is 0.75, so 675 of
    // the 900 units show.
    bar->setType(Image::Type::Filled);
    bar->setFillMethod(Image::FillMethod::Horizontal);
    bar->setColor({0.3f, 0.8f, 0.4f, 1});
    ui->timeProgressBar = bar;
    // One parent holds the duel's length and the count-down, so a single SetActive event switches
    // both.
    GameObject* ready = ScreenTemplate::AddObject(t.root, "ReadyInfo", {0, 0}, {0, 0});
    static_cast<RectTransform*>(ready->transform())->Stretch();
    ui->timeDescText = ScreenTemplate::AddText(ready, "TimeDesc", "", {0, 700}, {600, 50});
    ui->countDownText = ScreenTemplate::AddText(ready, "CountDown", "", {0, 0}, {400, 300});
    ui->countDownText->setFontSize(160);
    ui->closeBtn = ScreenTemplate::AddButton(t.root, "CloseBtn", {460, 900}, {100, 100});

    GameObject* out = t.Panel("SelfOutOfSpacePanel", 800, 500);
    ScreenTemplate::AddText(out, "Title", "Out of space!", {0, 150}, {700, 80});
    ui->quitBtn = ScreenTemplate::AddButton(out, "QuitBtn", {-180, -150}, {300, 110});
    ScreenTemplate::AddText(ui->quitBtn->gameObject(), "Text", "Give up", {0, 0}, {300, 110});
    ui->reviveBtn = ScreenTemplate::AddButton(out, "ReviveBtn", {180, -150}, {300, 110});
    // The cost stays empty in the template and must be filled in before the panel is shown.
    ui->reviveCostText = ScreenTemplate::AddText(ui->reviveBtn->gameObject(), "Cost", "", {0, 0}, {300, 110});
    out->SetActive(false);
    ui->selfOutOfSpacePanel = out;

    ui->selfFailedAnim = MakeAnim(t.root, "SelfFailed", {0, -400}, {600, 200}, {"Failed"});
    ui->otherFailedAnim = MakeAnim(t.root, "OtherFailed", {0, 400}, {600, 200}, {"Failed"});
    ui->keepPlayingAnim = MakeAnim(t.root, "KeepPlaying", {0, -200}, {600, 120}, {"Play"});
    // Booster use and revive share this object and its one icon, so a new announcement replaces
    // the picture of one still playing.
    ui->otherUseHintItemAnim = MakeAnim(t.root, "OtherUseHintItem", {300, 700}, {200, 200}, {"Use", "Revive"});
    ui->otherUseHintItemImg = ScreenTemplate::AddImage(ui->otherUseHintItemAnim->gameObject(), "Icon", {0, 0}, {140, 140});
    ui->reviveSprite = ScreenTemplate::FindSprite("ui/slot");

    // The effect plays in the rows' world, where the row camera sees it.
    GameObject* effect = GameObject::Create("MatchEffect", t.root->transform());
    // A negative index means there is no "slot" layer; layer 0 is used then, so setLayer gets a
    // valid index.
    effect->setLayer(LayerMask::NameToLayer("slot") >= 0 ? LayerMask::NameToLayer("slot") : 0);
    auto* particles = effect->AddComponent<ParticleSystem>();
    particles->main.loop = false;
    // Emission lasts 0.5 s and a particle lives 1 s, so at normal speed the last one is gone after
    // 1.5 s, well within EffectShowTime of 3 s. Lengthening either value eats into that margin.
    particles->main.duration = 0.5f;
    particles->main.startLifetime = 1;
    particles->main.playOnAwake = false;
    // The original stays inactive and serves as the pattern for the copies in effectPool.
    effect->SetActive(false);
    ui->matchEffect = effect;
    return t.root;
}

} // namespace

// Hands over the builder function, not a finished tree. It has to run before the screen is first
// requested under this key.
void PKGameUI::RegisterTemplate() {
    Templates::Register("UI/" + std::string(UIName::PKGameUI), BuildPKGameUI);
}
