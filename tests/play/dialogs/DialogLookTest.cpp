// Dialog looks: every text of a dialog can be read over the picture behind it, as the window draws them
// (an untextured image in its colour, a sprite in its atlas colours times the image's colour), and no
// picture of a dialog lies over one of its texts or over a text of the in-level top bar under it.
#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>
#include <stb_truetype.h>

#include "engine/Sprite.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "play/screen/GroundTopView.h"
#include "play/dialogs/LastChanceItemWidget.h"
#include "play/dialogs/OutOfUI.h"
#include "play/PlayScreens.h"
#include "support/EngineTest.h"
#include "support/SpriteLook.h"
#include "support/UIHarness.h"
#include "ui/UIHelp.h"
#include "ui/UIManager.h"
#include "ui/UIName.h"
#include "ui/UIScreens.h"

namespace {
using TestSupport::Box;
using TestSupport::Contrast;
using TestSupport::Overlap;
using TestSupport::SpriteColor;

using Engine::Color;

/// What the window draws behind a text: the nearest image among its parents.
const Engine::Image* Backdrop(const Engine::Text* text) {
    // The walk starts at the parent, so an image on the text's own object never counts as its
    // backdrop. An image at alpha 0.5 or below is passed over and the search goes on upwards; null
    // means that no parent has a solid enough image, which the contrast test treats as a failure.
    for (Engine::Transform* t = text->transform()->parent(); t; t = t->parent())
        if (auto* image = t->gameObject()->GetComponent<Engine::Image>(); image && image->color().a > 0.5f) return image;
    return nullptr;
}

// The sprite multiplies the image's colour channel by channel: a red of 0.5 over a sprite red of
// 0.8 gives 0.4. With a sprite the result has alpha 1, so the backdrop counts as opaque and
// nothing further behind it is mixed in.
Color Drawn(const Engine::Image& image) {
    Color c = image.color();
    if (!image.sprite()) return c;
    Color s = SpriteColor(*image.sprite());
    return {c.r * s.r, c.g * s.g, c.b * s.b, 1};
}

/// The widest line and the line count of a text as the window lays it out in `width` (its font's
/// own advances, lines broken at the last space that fits).
struct WindowLines {
    float widest = 0;
    int count = 0;
};

// Breaks lines greedily in one pass, keeping the start of the current line and the last space seen
// on it. The font is loaded on the first call and kept in statics; stb_truetype's info points into
// the loaded bytes, so `data` has to live as long as `info`. Each char is looked up as one code
// point, so the measure holds for plain ASCII text.
WindowLines LayOut(const std::string& text, float size, float width) {
    static std::vector<unsigned char> data;
    static stbtt_fontinfo info;
    static bool loaded = false;
    if (!loaded) {
        std::ifstream in(TestSupport::BuildResources() / "Fonts" / "DejaVuSans.ttf", std::ios::binary);
        data.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        loaded = !data.empty() && stbtt_InitFont(&info, data.data(), stbtt_GetFontOffsetForIndex(data.data(), 0));
    }
    // A font that could not be loaded gives a count of -1, which no real layout can give, so a
    // caller can tell it from a measured text by testing for a count above zero.
    if (!loaded) return {-1, -1};
    const float k = stbtt_ScaleForPixelHeight(&info, size);
    auto advance = [&](char c) {
        int adv = 0, bearing = 0;
        stbtt_GetCodepointHMetrics(&info, c, &adv, &bearing);
        return adv * k;
    };
    WindowLines out;
    float line = 0, atSpace = 0;
    size_t begin = 0, space = std::string::npos;
    for (size_t i = 0; i < text.size(); ++i) {
        const float adv = advance(text[i]);
        // `atSpace` keeps the width before the space is added, so the space at which a line breaks
        // does not widen that line.
        if (text[i] == ' ') space = i, atSpace = line;
        // With a width of 50 and 10 for each character, "PLAY ON" reaches 50 after the space; the
        // O would make 60, so the line ends at the space with a width of 40 and the second line
        // measures 20. The test `i > begin` leaves at least one character on a line even when that
        // character alone is too wide, and a space itself never starts a new line.
        if (line + adv > width && i > begin && text[i] != ' ') {
            ++out.count;
            if (space != std::string::npos && space > begin) {
                out.widest = std::max(out.widest, atSpace);
                begin = space + 1;
                line = 0;
                // The characters between the break and `i` were already measured as part of the
                // old line, so they are added again as the start of the new one. The character at
                // `i` is added below, as in the case without a break.
                for (size_t j = begin; j < i; ++j) line += advance(text[j]);
            } else {
                out.widest = std::max(out.widest, line);
                begin = i, line = 0;
            }
            // The space belonged to the line just ended; the next line needs one of its own before
            // it can break at a word.
            space = std::string::npos;
        }
        line += adv;
    }
    // The last line never meets the break test, so it is counted here. An empty text therefore
    // yields one line of width 0.
    out.widest = std::max(out.widest, line);
    ++out.count;
    return out;
}

// Opening a dialog needs the UI root and the registered screens, so the set-up makes the root
// first and then registers both the general and the play screens.
class DialogLook : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Orvane::UI::UIManager::CreateRoot();
        UIScreens::Register();
        PlayScreens::Register();
    }
};

TEST_F(DialogLook, EveryTextReadsOverWhatLiesBehindIt) {
    for (std::string_view screen : {UIName::BuyItemUI, UIName::OutOfUI, UIName::LevelFailUI, UIName::PauseUI,
                                    UIName::LevelQuitUI, UIName::LevelStartUI, UIName::GuideUI}) {
        SCOPED_TRACE(screen);
        auto* ui = UIHelp::Open(screen);
        ASSERT_NE(ui, nullptr);
        int checked = 0;
        // No visibility filter is applied here, unlike in the overlap test, so a text that is
        // returned while hidden must be readable too.
        for (const Engine::Text* text : ui->gameObject()->GetComponentsInChildren<Engine::Text>(true)) {
            const Engine::Image* back = Backdrop(text);
            ASSERT_NE(back, nullptr) << text->gameObject()->name();
            Color behind = Drawn(*back);
            // Stops before the contrast is worked out from a colour that stands for no picture at
            // all.
            ASSERT_GE(behind.r, 0) << "no picture for the sprite behind " << text->gameObject()->name();
            EXPECT_GE(Contrast(text->color(), behind), 3.0)
                << text->gameObject()->name() << " on " << back->gameObject()->name();
            ++checked;
        }
        // A dialog without texts would pass the loop untested; the count turns that into a
        // failure.
        EXPECT_GT(checked, 0);
    }
}

bool Shown(const Engine::GameObject* go) { return go->activeInHierarchy(); }

// Includes the start itself: a transform is under itself. The two-way use below thus skips a text
// and an image on the same object as well as parent and child.
bool IsUnder(const Engine::Transform* t, const Engine::Transform* ancestor) {
    for (; t; t = t->parent())
        if (t == ancestor) return true;
    return false;
}

// Boxes are compared on one canvas with the dialog really open. Within a dialog the drawing order
// decides which pictures can cover a text; against the top bar, each of the nearly opaque pictures
// counts.
TEST_F(DialogLook, NoPictureOfADialogLiesOverAText) {
    std::vector<const Engine::Text*> barTexts;
    for (std::string_view name : {UIName::LevelFailUI, UIName::LevelQuitUI}) {
        SCOPED_TRACE(name);
        auto* ui = UIHelp::Open(name);
        ASSERT_NE(ui, nullptr);
        if (barTexts.empty()) {
            // The in-level top bar the dialogs open over, on the same canvas; its texts stay readable
            // behind the dim.
            auto* screen = Engine::GameObject::CreateWith<Engine::RectTransform>("Screen", ui->transform()->parent());
            // The screen object is centred on the canvas at 1080 by 1920, which gives the bar a
            // definite area to lay itself out in. The bar hangs beside the dialog and not in it,
            // so the collected text pointers still serve in the second round, after the first
            // dialog has closed.
            static_cast<Engine::RectTransform*>(screen->transform())
                ->SetLayout({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {1080, 1920}, {0, 0});
            GroundTopView* bar = GroundTopView::Build(screen);
            for (const Engine::Text* t : bar->gameObject()->GetComponentsInChildren<Engine::Text>(false)) barTexts.push_back(t);
            ASSERT_GE(barTexts.size(), 3u);
        }
        // Images in drawing order: a later one is drawn over an earlier text.
        std::vector<const Engine::Image*> images;
        // Only nearly opaque pictures can hide a text. A translucent one, such as a dim over the
        // whole screen, would otherwise overlap everything.
        for (const Engine::Image* image : ui->gameObject()->GetComponentsInChildren<Engine::Image>(false))
            if (Shown(image->gameObject()) && image->color().a > 0.9f) images.push_back(image);
        auto all = ui->gameObject()->GetComponentsInChildren<Engine::Graphic>(false);
        // Texts and images are looked up in one shared list of graphics, so their positions can be
        // compared. An image at position 2 lies behind a text at 5 and is skipped; one at 7 is
        // tested for overlap.
        auto order = [&](const Engine::Graphic* g) { return std::find(all.begin(), all.end(), g) - all.begin(); };
        for (const Engine::Text* text : ui->gameObject()->GetComponentsInChildren<Engine::Text>(false)) {
            if (!Shown(text->gameObject()) || text->text().empty()) continue;
            for (const Engine::Image* image : images) {
                if (order(image) < order(text) || IsUnder(text->transform(), image->transform()) ||
                    IsUnder(image->transform(), text->transform()))
                    continue;
                EXPECT_FALSE(Overlap(Box(text->transform()), Box(image->transform())))
                    << image->gameObject()->name() << " covers the text " << text->gameObject()->name();
            }
        }
        for (const Engine::Text* text : barTexts)
            for (const Engine::Image* image : images)
                EXPECT_FALSE(Overlap(Box(text->transform()), Box(image->transform())))
                    << image->gameObject()->name() << " covers the top bar's " << text->gameObject()->name();
        // What quitting loses stands centred under its line, its entries side by side.
        if (auto* widget = ui->gameObject()->GetComponentInChildren<LastChanceItemWidget>(); widget && Shown(widget->gameObject())) {
            const Engine::Rect panel = Box(widget->transform());
            std::vector<Engine::Rect> entries;
            // The widget shows a changing subset of its entries, so null and hidden ones are left
            // out and the centring is judged by what is on screen.
            for (Engine::GameObject* e : {widget->collectItem, widget->crown, widget->life, widget->star})
                if (e && Shown(e)) entries.push_back(Box(e->transform()));
            ASSERT_FALSE(entries.empty());
            // Starts from the first entry, which the assertion above guarantees. Entries spanning
            // 100 to 180 and 220 to 300 have their middle at 200, which fits a panel at x 50 with
            // a width of 300.
            float left = entries.front().x, right = entries.front().x + entries.front().width;
            for (size_t i = 0; i < entries.size(); ++i) {
                left = std::min(left, entries[i].x), right = std::max(right, entries[i].x + entries[i].width);
                for (size_t j = i + 1; j < entries.size(); ++j) EXPECT_FALSE(Overlap(entries[i], entries[j]));
            }
            EXPECT_NEAR((left + right) / 2, panel.x + panel.width / 2, 1.0f) << "the entries are not centred";
        }
        UIHelp::Close(name);
    }
}

/// How far a word stays inside its button's edge, so that it reads as on the button.
constexpr float Rim = 8;

// Both words are put on both buttons, whichever pair a real offer would show, because either
// button can carry either word.
TEST_F(DialogLook, TheContinueButtonsWordsStayInsideTheirButtonsAndClearOfThePrice) {
    auto* ui = dynamic_cast<OutOfUI*>(UIHelp::Open(UIName::OutOfUI));
    ASSERT_NE(ui, nullptr);
    for (Engine::Button* button : {ui->sureBtnShort, ui->sureBtnLong}) {
        SCOPED_TRACE(button->gameObject()->name());
        Engine::Text* desc = TestSupport::FindByPath(button->gameObject(), "Desc")->GetComponent<Engine::Text>();
        Engine::Text* price = TestSupport::FindByPath(button->gameObject(), "Price")->GetComponent<Engine::Text>();
        // These are the boxes of the rects, not of the glyphs, so changing the word below leaves
        // them valid; the width of the glyphs comes from LayOut.
        const Engine::Rect box = Box(button->transform()), label = Box(desc->transform()), cost = Box(price->transform());
        EXPECT_GE(label.x, box.x);
        EXPECT_LE(label.x + label.width, box.x + box.width);
        EXPECT_FALSE(Overlap(label, cost));
        for (const char* word : {"CLEAR BAR", "PLAY ON"}) {
            SCOPED_TRACE(word);
            desc->setText(word);
            const WindowLines lines = LayOut(word, static_cast<float>(desc->fontSize()), label.width);
            ASSERT_GT(lines.count, 0) << "no font";
            EXPECT_EQ(lines.count, 1) << "the word breaks";
            // With a label at x 20 of width 200 and a word 120 wide, the word runs from 60 to 180,
            // and those ends are compared with the button and the price.
            EXPECT_LE(lines.widest, label.width) << "the word runs out of its label";
            // Centred in its label, the word keeps clear of the button's rim and of the price.
            const float left = label.x + (label.width - lines.widest) / 2, right = left + lines.widest;
            EXPECT_GE(left - box.x, Rim) << "the word touches the button's left edge";
            EXPECT_LE(right, cost.x);
        }
        // Four digits are more than the prices of 100 to 200 need, which leaves room for a higher
        // one.
        const WindowLines digits = LayOut("9999", static_cast<float>(price->fontSize()), cost.width);
        EXPECT_LE(digits.widest, cost.width);
    }
    UIHelp::Close(UIName::OutOfUI);
}

TEST_F(DialogLook, TheFailScreensCoinBarShowsTheCoinBesideItsCountAndPlus) {
    auto* ui = UIHelp::Open(UIName::LevelFailUI);
    ASSERT_NE(ui, nullptr);
    Engine::GameObject* bar = TestSupport::FindByPath(ui->gameObject(), "CashBar");
    const Engine::Image* coin = nullptr;
    // The coin is recognised by part of its sprite's name, so the object that carries it may be
    // renamed or moved within the bar without breaking the test.
    for (const Engine::Image* image : bar->GetComponentsInChildren<Engine::Image>(false))
        if (image->sprite() && image->sprite()->name().find("icon_coin") != std::string::npos) coin = image;
    ASSERT_NE(coin, nullptr) << "the count stands without its coin";
    const Engine::Rect count = Box(TestSupport::FindByPath(bar, "Count")->transform());
    const Engine::Rect plus = Box(TestSupport::FindByPath(bar, "AddBtn")->transform());
    EXPECT_FALSE(Overlap(Box(coin->transform()), count));
    EXPECT_FALSE(Overlap(count, plus));
    UIHelp::Close(UIName::LevelFailUI);
}

} // namespace
