// The player profile: avatar pictures, nick cutting by characters, when the editor opens, what
// the editor stores, and the random identities.
#include <gtest/gtest.h>

#include "data/screens/Avatar.h"
#include "data/records/AvatarLogic.h"
#include "data/records/DataMng.h"
#include "data/screens/EditProfileUI.h"
#include "data/tables/GameTable.h"
#include "data/tables/NickNameTable.h"
#include "engine/ui/Image.h"
#include "support/UIHarness.h"
#include "ui/UIManager.h"
#include "ui/UIName.h"
#include "ui/UIScreens.h"

namespace {

// Checks the player profile from its plain functions up to its editor. Parameterised cases cover
// the picture name of an avatar index and the cutting of nicks. ProfileTest then loads the tables,
// creates the UI root and opens the editor through AvatarLogic, clicks its controls and compares
// the stored AvatarData. Opening and closing take effect over some frames, so the tests step
// frames before they look the editor up again. Avatar indexes count from 1 while the editor's
// cells count from 0.
struct PictureCase {
    int avatarIndex;
    const char* sprite;
};

class AvatarPictures : public ::testing::TestWithParam<PictureCase> {};

TEST_P(AvatarPictures, MapToTheirPictureNumber) {
    EXPECT_EQ(AvatarLogic::AvatarSpriteName(GetParam().avatarIndex), GetParam().sprite);
}

// The 30 pictures repeat: 31 is picture 1 again, and 60 is picture 30, where a plain remainder
// would give 0. Zero and negative indexes share picture 0.
INSTANTIATE_TEST_SUITE_P(Cases, AvatarPictures,
                         ::testing::Values(PictureCase{1, "avatar/avatar1"}, PictureCase{30, "avatar/avatar30"},
                                           PictureCase{31, "avatar/avatar1"}, PictureCase{60, "avatar/avatar30"},
                                           PictureCase{0, "avatar/avatar0"}, PictureCase{-3, "avatar/avatar0"}));

std::string Repeat(const std::string& s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += s;
    return out;
}

// The texts are UTF-8 bytes. The label becomes part of the test name, so it must be unique and
// hold just letters and digits.
struct CutCase {
    const char* label;
    std::string text;
    std::string cut;
};

class NickCuts : public ::testing::TestWithParam<CutCase> {};

// The limit counts characters and not bytes: fifteen two-byte letters are 30 bytes and all stay,
// while a cut at byte 15 would split the eighth.
TEST_P(NickCuts, KeepFifteenWholeCharacters) {
    const CutCase& c = GetParam();
    EXPECT_EQ(AvatarLogic::CutToCharacters(c.text, AvatarLogic::nickNameLimit), c.cut);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NickCuts,
    ::testing::Values(CutCase{"Ascii", Repeat("a", 20), Repeat("a", 15)},
                      CutCase{"TwoByteLetters", Repeat("\xC3\xA9", 20), Repeat("\xC3\xA9", 15)},
                      CutCase{"ThreeByteLetters", Repeat("\xE5\x90\x8D", 20), Repeat("\xE5\x90\x8D", 15)},
                      // 14 letters then a four-byte one that must stay whole.
                      CutCase{"FourByteAtTheEdge", Repeat("b", 14) + Repeat("\xF0\x9F\x98\x80", 3),
                              Repeat("b", 14) + "\xF0\x9F\x98\x80"},
                      CutCase{"ShortIsKept", "\xC3\xA9t\xC3\xA9", "\xC3\xA9t\xC3\xA9"}),
    [](const auto& info) { return std::string(info.param.label); });

// A ranking entry with just the two fields that the random identities compare.
RankItemData Row(std::string name, int avatar) {
    RankItemData r;
    r.PlayerName = std::move(name);
    r.AvatarImageIndex = avatar;
    return r;
}

class ProfileTest : public TestSupport::UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        auto task = GameTable::ForceInit("Table");
        // The tables load as a task that needs frames to finish. Result() then passes on a load
        // error, so a failure stops the test here and not later in a lookup.
        StepUntil([&] { return task.IsCompleted(); });
        ASSERT_NO_THROW(task.Result());
        manager = Orvane::UI::UIManager::CreateRoot();
        UIScreens::Register();
        EditProfileUI::RegisterTemplate();
    }
    AvatarData& Profile() { return *DataMng::Instance().AvatarData; }
    EditProfileUI* Editor() { return dynamic_cast<EditProfileUI*>(manager->GetUIByName(UIName::EditProfileUI)); }
    // Returns the index of the one selected cell. Otherwise the result is negative and tells the
    // count: -100 for none, -102 for two, so it cannot match a real cell.
    int Highlighted(EditProfileUI* ui) {
        int n = -1, count = 0;
        for (size_t i = 0; i < ui->headList.size(); ++i)
            if (ui->headList[i]->selected) {
                n = static_cast<int>(i);
                ++count;
            }
        return count == 1 ? n : -100 - count;
    }
    Orvane::UI::UIManager* manager = nullptr;
    AvatarLogic logic;
};

TEST_F(ProfileTest, AFreshInstallOpensTheEditorOnceWithAvatarOneAndTheCloseButtonStoresIt) {
    int actions = 0;
    // The second argument marks an opening from the lobby, which shows the editor just once per
    // profile; hasOpenUI records that it was shown.
    logic.openAvatarUI([&] { ++actions; }, true);
    Frames(20);
    EditProfileUI* ui = Editor();
    ASSERT_TRUE(ui);
    EXPECT_TRUE(Profile().hasOpenUI);
    ASSERT_EQ(ui->headList.size(), 30u);
    // Cell 0 stands for avatar 1, the value that closing stores on a fresh profile.
    EXPECT_EQ(Highlighted(ui), 0);
    EXPECT_EQ(ui->InputName->text(), "");
    TestSupport::Click(ui->CloseBtn->gameObject());
    Frames(20);
    // The action handed over at opening has run once by the time the editor is closed.
    EXPECT_EQ(actions, 1);
    EXPECT_EQ(Profile().AvatarIndex, 1);
    EXPECT_EQ(Profile().AvatarName, "");
    EXPECT_FALSE(Editor());

    logic.openAvatarUI([&] { ++actions; }, true);
    EXPECT_EQ(actions, 2) << "a later lobby open runs the action at once";
    EXPECT_FALSE(Editor());
    logic.openAvatarUI([&] { ++actions; }, false);
    Frames(20);
    EXPECT_TRUE(Editor()) << "the avatar button always opens it";
}

TEST_F(ProfileTest, TheEditorCutsNicksConfirmsChoicesAndNeverClearsANick) {
    Profile().AvatarName = "Keeper";
    Profile().AvatarIndex = 12;
    logic.openAvatarUI(nullptr, false);
    Frames(20);
    EditProfileUI* ui = Editor();
    ASSERT_TRUE(ui);
    EXPECT_EQ(Highlighted(ui), 11);
    EXPECT_EQ(ui->InputName->text(), "Keeper");

    ui->InputName->setText(Repeat("\xC3\xA9", 20));
    // The cut happens as the text is set, before any confirming, and keeps 15 characters, here 30
    // bytes.
    EXPECT_EQ(ui->InputName->text(), Repeat("\xC3\xA9", 15));
    ui->InputName->setText(Repeat("x", 20));
    EXPECT_EQ(ui->InputName->text(), Repeat("x", 15));

    // The random button fills the input only; closing without confirming keeps the stored nick.
    TestSupport::Click(ui->RandomBtn->gameObject());
    EXPECT_NE(ui->InputName->text(), Repeat("x", 15));
    // A click moves the highlight from cell 11 to cell 3 in the editor, while the profile keeps
    // avatar 12 until the choice is confirmed.
    TestSupport::Click(ui->headList[3]->gameObject());
    EXPECT_EQ(Highlighted(ui), 3);
    TestSupport::Click(ui->CloseBtn->gameObject());
    Frames(20);
    EXPECT_EQ(Profile().AvatarName, "Keeper");
    EXPECT_EQ(Profile().AvatarIndex, 12) << "a chosen avatar is changed only by confirming";

    logic.openAvatarUI(nullptr, false);
    Frames(20);
    ui = Editor();
    ASSERT_TRUE(ui);
    // Confirming with an empty input splits the result: the avatar is stored, cell 3 as index 4,
    // and the old nick stays.
    ui->InputName->setText("");
    TestSupport::Click(ui->headList[3]->gameObject());
    TestSupport::Click(ui->ConfirmBtn->gameObject());
    Frames(20);
    EXPECT_EQ(Profile().AvatarName, "Keeper") << "an empty input keeps the nick";
    EXPECT_EQ(Profile().AvatarIndex, 4);
}

TEST_F(ProfileTest, TheEditorsAvatarCellsLieClearOfItsButtonsAndTheNickField) {
    logic.openAvatarUI(nullptr, false);
    Frames(20);
    EditProfileUI* ui = Editor();
    ASSERT_TRUE(ui);
    ASSERT_EQ(ui->headList.size(), 30u);
    const Engine::Rect controls[] = {TestSupport::Box(ui->ConfirmBtn->transform()), TestSupport::Box(ui->CloseBtn->transform()),
                                     TestSupport::Box(ui->RandomBtn->transform()), TestSupport::Box(ui->InputName->transform())};
    // Compares each of the 30 cells with the four controls, since an overlap could let one take
    // the clicks meant for the other.
    for (size_t i = 0; i < ui->headList.size(); ++i) {
        SCOPED_TRACE(i);
        const Engine::Rect cell = TestSupport::Box(ui->headList[i]->transform());
        for (const auto& control : controls) EXPECT_FALSE(TestSupport::Overlap(cell, control));
    }
}

TEST_F(ProfileTest, TheAvatarWidgetShowsWrappedPicturesAndKeepsItsPictureWithoutOne) {
    Engine::GameObject* go = TestSupport::MakeUIObject("Avatar", canvasRoot());
    auto* avatar = go->AddComponent<Avatar>();
    avatar->SetAvatar(3);  // no icon on this screen: nothing
    avatar->icon = TestSupport::MakeUIObject("Icon", go->transform())->AddComponent<Engine::Image>();
    // The same wrapping as in the picture cases, now seen through the widget. Index 7 comes last
    // because the null check below expects that picture to remain.
    for (auto [idx, sprite] : {std::pair{31, "avatar1"}, {60, "avatar30"}, {-3, "avatar0"}, {7, "avatar7"}}) {
        avatar->SetAvatar(idx);
        ASSERT_TRUE(avatar->icon->sprite()) << idx;
        EXPECT_EQ(avatar->icon->sprite()->name(), sprite) << idx;
    }
    log.Clear();
    // The typed null selects the sprite overload rather than the index one; it is logged once and
    // the shown picture is not cleared.
    avatar->SetAvatar(std::shared_ptr<Engine::Sprite>{});
    EXPECT_EQ(log.Count("avatar sprite is null!!!"), 1u);
    EXPECT_EQ(avatar->icon->sprite()->name(), "avatar7") << "the picture stays";
}

TEST_F(ProfileTest, RandomIdentitiesAvoidTheNamesAndFullAvatarsOfTheList) {
    const auto& rows = GameTable::GetTable<NickNameTable>()->GetAllElement();
    ASSERT_GE(rows.size(), 2u);
    std::vector<RankItemData> list;
    // Starts at 1, so the name of row 0 is the only one not in use and twenty draws must all
    // return it.
    for (size_t i = 1; i < rows.size(); ++i) list.push_back(Row(rows[i]->NickName, 0));
    for (int i = 0; i < 20; ++i) EXPECT_EQ(logic.GetRandomNickName(&list), rows[0]->NickName);
    list.push_back(Row(rows[0]->NickName, 0));
    EXPECT_THROW(logic.GetRandomNickName(&list), std::runtime_error) << "no free name ends, not loops";

    // Five entries with avatar 7 are enough to bar it. If the numbers are drawn evenly, 600 draws
    // would miss an allowed 7 about once in 700 million runs.
    std::vector<RankItemData> sevens(5, Row("", 7));
    bool sawSeven = false;
    for (int i = 0; i < 600; ++i) {
        int n = logic.GetRandomAvatarIndex(&sevens);
        EXPECT_TRUE(n >= 1 && n <= 30 && n != 7) << n;
    }
    // One entry fewer puts 7 back among the candidates, which fixes the limit at exactly five
    // uses.
    sevens.pop_back();
    for (int i = 0; i < 600 && !sawSeven; ++i) sawSeven = logic.GetRandomAvatarIndex(&sevens) == 7;
    EXPECT_TRUE(sawSeven) << "four uses leave 7 a candidate";
    std::string name = logic.GetRandomNickName();
    EXPECT_FALSE(name.empty());
}

} // namespace
