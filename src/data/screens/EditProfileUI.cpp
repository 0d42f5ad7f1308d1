// EditProfileUI: choosing the avatar and the nick name.
#include "data/screens/EditProfileUI.h"

#include "core/util/UIUtil.h"
#include "data/records/DataMng.h"
#include "engine/Debug.h"
#include "engine/Prefab.h"
#include "engine/ui/LayoutGroup.h"
#include "ui/ScreenTemplate.h"
#include "ui/UIName.h"

// Lets the player pick an avatar cell and a nick name and hands both to AvatarLogic. Init attaches
// the handlers, builds the cells and marks the stored avatar; taps then only move selectIndex, and
// nothing is submitted until onConfirmBtnClick or CloseUI. Cell positions count from 0 but avatar
// indexes from 1, with 0 meaning none chosen. Cell is the guarded way into headList and gives null
// for an index out of range, so callers must test its result.
AvatarSelectItem* EditProfileUI::Cell(int index) const {
    if (index < 0 || index >= static_cast<int>(headList.size())) return nullptr;
    return headList[static_cast<size_t>(index)].get();
}

void EditProfileUI::Init(BaseEventParams* data) {
    BaseUI::Init(data);
    if (CloseBtn) {
        // Old listeners go first, here and on the other controls, so that a repeated Init does not
        // make one tap run its handler twice.
        CloseBtn->onClick.RemoveAllListeners();
        CloseBtn->onClick.AddListener([this] { CloseUI(); });
    }
    if (RandomBtn) {
        RandomBtn->onClick.RemoveAllListeners();
        RandomBtn->onClick.AddListener([this] { onRandomBtnClick(); });
    }
    if (InputName) {
        InputName->onValueChanged.RemoveAllListeners();
        InputName->onValueChanged.AddListener([this](const std::string& text) { onInputEnd(text); });
    }
    if (ConfirmBtn) {
        ConfirmBtn->onClick.RemoveAllListeners();
        ConfirmBtn->onClick.AddListener([this] { onConfirmBtnClick(); });
    }
    // Emptied even if AvatarGroup is missing; Cell then returns null for every index and the loop
    // below does nothing.
    headList.clear();
    if (AvatarGroup) {
        auto cells = UIUtil::AddChildrenInLayoutGroup<AvatarSelectItem>(AvatarGroup.get(), item.get(),
                                                                        AvatarLogic::avatarCount, false);
        headList.assign(cells.begin(), cells.end());
    }
    const AvatarData& profile = *DataMng::Instance().AvatarData;
    for (int i = 0; i < static_cast<int>(headList.size()); ++i) {
        AvatarSelectItem* cell = Cell(i);
        if (!cell) continue;
        // Converts between the two counts: a stored AvatarIndex of 5 marks the cell at i = 4. A
        // stored 0 matches no cell, as i + 1 starts at 1.
        bool selected = i + 1 == profile.AvatarIndex;
        if (selected) selectIndex = i;
        cell->InitData(i + 1, selected);
        if (auto* button = cell->gameObject()->GetComponent<Engine::Button>()) {
            button->onClick.RemoveAllListeners();
            // The position is captured by value, since the handler runs long after the loop
            // variable is gone.
            button->onClick.AddListener([this, i] { onSelectItem(i); });
        }
    }
    // With no avatar stored, the first cell is highlighted as a proposal; the profile itself is
    // not changed here.
    if (profile.AvatarIndex == 0) onSelectItem(0);
    if (InputName) InputName->setText(profile.AvatarName);
}

// The old cell is cleared before the new one is marked, so tapping the cell already chosen leaves
// it highlighted. In the reverse order it would end up unmarked.
void EditProfileUI::onSelectItem(int index) {
    if (!CanClick()) return;
    if (AvatarSelectItem* old = Cell(selectIndex)) old->SetSelect(false);
    selectIndex = index;
    if (AvatarSelectItem* cell = Cell(index)) cell->SetSelect(true);
}

// Attached to onValueChanged, so it runs as the text changes and not just when typing ends. Text
// within the limit is left alone.
void EditProfileUI::onInputEnd(const std::string& text) {
    Engine::Debug::Log("<color=green>EditProfileUI-->onInputEnd</color> " + text);
    // Counted and cut by characters, so a multi-byte letter is never split.
    if (CanClick() && InputName && AvatarLogic::CharacterCount(text) > AvatarLogic::nickNameLimit)
        InputName->setText(AvatarLogic::CutToCharacters(text, AvatarLogic::nickNameLimit));
}

void EditProfileUI::onRandomBtnClick() {
    if (!CanClick() || !InputName) return;
    try {
        InputName->setText(logic_.GetRandomNickName());
    } catch (const std::exception& e) {
        Engine::Debug::LogError(std::string("EditProfileUI: no random nick name: ") + e.what());
    }
}

// Starts from the stored values and replaces just what the editor can supply: an empty input keeps
// the old name, and a missing cell keeps the old avatar. With selectIndex 6 the cell supplies
// avatar index 7.
void EditProfileUI::onConfirmBtnClick() {
    if (!CanClick()) return;
    const AvatarData& profile = *DataMng::Instance().AvatarData;
    std::string nickName = profile.AvatarName;
    int avatarIndex = profile.AvatarIndex;
    if (InputName && !InputName->text().empty()) nickName = InputName->text();
    if (AvatarSelectItem* cell = Cell(selectIndex)) avatarIndex = cell->avatarIndex;
    logic_.ChangeNickNameAndAvatarIndex(nickName, avatarIndex);
    // Must follow the change above, because CloseUI goes on to CheckDefaultVals, which reads the
    // profile again and submits what it finds there.
    CloseUI();
}

// A stored index of 0 is replaced by the highlighted cell's, so position 0 submits 1; a nonzero
// index is submitted unchanged. The name is taken from the profile, so unconfirmed typing is
// dropped.
void EditProfileUI::CheckDefaultVals() {
    const AvatarData& profile = *DataMng::Instance().AvatarData;
    int avatarIndex = profile.AvatarIndex;
    if (avatarIndex == 0) {
        AvatarSelectItem* cell = Cell(selectIndex);
        avatarIndex = cell ? cell->avatarIndex : 0;
    }
    logic_.ChangeNickNameAndAvatarIndex(profile.AvatarName, avatarIndex);
}

void EditProfileUI::CloseUI() {
    if (CanClick()) Close().Forget();
    CheckDefaultVals();
    if (closeAction) closeAction();
}

void EditProfileUI::RegisterTemplate() {
    Engine::Templates::Register("UI/" + std::string(UIName::EditProfileUI), [] {
        ScreenTemplate t(UIName::EditProfileUI);
        auto* ui = t.root->AddComponent<EditProfileUI>();
        ui->hasBlock = true;
        ui->isDarkBlock = true;
        Engine::GameObject* panel = t.Panel("Panel", 1000, 1500);
        ui->CloseBtn = ScreenTemplate::AddButton(panel, "CloseBtn", {440, 690}, {100, 100});
        Engine::Image* field = ScreenTemplate::AddImage(panel, "InputName", {0, 560}, {700, 110});
        ScreenTemplate::SetSprite(field, "ui/bar_bg");
        auto* input = field->gameObject()->AddComponent<Engine::InputField>();
        input->setTextComponent(ScreenTemplate::AddText(field->gameObject(), "Text", "", {0, 0}, {680, 100}));
        ui->InputName = input;
        ui->RandomBtn = ScreenTemplate::AddButton(panel, "RandomBtn", {420, 560}, {110, 110});
        ScreenTemplate::AddText(ui->RandomBtn->gameObject(), "Label", "Random", {0, 0}, {100, 60});
        // Six rows of 160 with 20 between them, above the confirm button.
        Engine::GameObject* group = ScreenTemplate::AddObject(panel, "AvatarGroup", {0, -60}, {900, 1060});
        auto* grid = group->AddComponent<Engine::GridLayoutGroup>();
        // Five cells and four gaps take 5 * 160 + 4 * 20 = 880 of the group's 900 width, and a
        // sixth cell would need 1060. Six rows need exactly the 1060 height.
        grid->setCellSize({160, 160});
        grid->setSpacing({20, 20});
        ui->AvatarGroup = group->transform();
        // The cell template is the group's first child.
        Engine::Button* cellBtn = ScreenTemplate::AddButton(group, "Item", {0, 0}, {160, 160});
        // The component sits on the same object as the button, which is where Init looks for the
        // Button when it attaches onSelectItem.
        auto* cell = cellBtn->gameObject()->AddComponent<AvatarSelectItem>();
        cell->Icon = ScreenTemplate::AddImage(cellBtn->gameObject(), "Icon", {0, 0}, {140, 140});
        // The chosen avatar: a glow over it and a tick in its corner.
        Engine::Image* chosen = ScreenTemplate::AddImage(cellBtn->gameObject(), "Background", {0, 0}, {160, 160});
        ScreenTemplate::SetSprite(chosen, "goldenpass/cell_glow");
        cell->background = chosen->gameObject();
        // Centred 55 from the middle and 40 wide, the tick ends at 75, just inside the cell's half
        // width of 80.
        Engine::Image* tick = ScreenTemplate::AddImage(cellBtn->gameObject(), "Select", {55, 55}, {40, 40});
        ScreenTemplate::SetSprite(tick, "ui/goal_done");
        cell->Select = tick->gameObject();
        ui->item = cellBtn->gameObject();
        ui->ConfirmBtn = ScreenTemplate::AddButton(panel, "ConfirmBtn", {0, -660}, {400, 130});
        ScreenTemplate::AddText(ui->ConfirmBtn->gameObject(), "Label", "OK", {0, 0}, {380, 110});
        return t.root;
    });
}
