// Dialog looks: every text of a dialog can be read over the picture behind it, as the window draws them
// (an untextured image in its colour, a sprite in its atlas colours times the image's colour), and no
// picture of a dialog lies over one of its texts or over a text of the in-level top bar under it.
#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>
#include <stb_image.h>

#include "engine/Sprite.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "play/screen/GroundTopView.h"
#include "play/dialogs/LastChanceItemWidget.h"
#include "play/PlayScreens.h"
#include "support/EngineTest.h"
#include "support/UIHarness.h"
#include "ui/UIHelp.h"
#include "ui/UIManager.h"
#include "ui/UIName.h"
#include "ui/UIScreens.h"

namespace {
using TestSupport::Box;
using TestSupport::Overlap;

using Engine::Color;

/// The average colour of a sprite's opaque pixels in its atlas picture (rows of the atlas counted
/// from the bottom, as its description gives them).
Color SpriteColor(const Engine::Sprite& sprite) {
    static std::map<std::string, std::shared_ptr<stbi_uc>> atlases;
    static std::map<std::string, std::pair<int, int>> sizes;
    const std::string name = sprite.texture() ? sprite.texture()->name() : "";
    if (!atlases.count(name)) {
        auto file = TestSupport::BuildResources() / "Textures" / (name + ".png");
        int w = 0, h = 0, n = 0;
        stbi_uc* pixels = stbi_load(file.c_str(), &w, &h, &n, 4);
        atlases[name] = std::shared_ptr<stbi_uc>(pixels, [](stbi_uc* p) { stbi_image_free(p); });
        sizes[name] = {w, h};
    }
    stbi_uc* pixels = atlases[name].get();
    if (!pixels) return {-1, -1, -1, -1};
    auto [w, h] = sizes[name];
    Engine::Rect r = sprite.rect();
    double sum[3] = {0, 0, 0};
    long count = 0;
    for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.height); ++y)
        for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.width); ++x) {
            if (x < 0 || y < 0 || x >= w || y >= h) continue;
            const stbi_uc* p = pixels + (static_cast<size_t>(h - 1 - y) * w + x) * 4;
            if (p[3] < 128) continue;
            for (int c = 0; c < 3; ++c) sum[c] += p[c] / 255.0;
            ++count;
        }
    if (count == 0) return {-1, -1, -1, -1};
    return {static_cast<float>(sum[0] / count), static_cast<float>(sum[1] / count), static_cast<float>(sum[2] / count), 1};
}

double Luminance(Color c) {
    auto lin = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * lin(c.r) + 0.7152 * lin(c.g) + 0.0722 * lin(c.b);
}

/// The contrast ratio of two colours (1: the same, 21: black on white).
double Contrast(Color a, Color b) {
    double la = Luminance(a), lb = Luminance(b);
    if (la < lb) std::swap(la, lb);
    return (la + 0.05) / (lb + 0.05);
}

/// What the window draws behind a text: the nearest image among its parents.
const Engine::Image* Backdrop(const Engine::Text* text) {
    for (Engine::Transform* t = text->transform()->parent(); t; t = t->parent())
        if (auto* image = t->gameObject()->GetComponent<Engine::Image>(); image && image->color().a > 0.5f) return image;
    return nullptr;
}

Color Drawn(const Engine::Image& image) {
    Color c = image.color();
    if (!image.sprite()) return c;
    Color s = SpriteColor(*image.sprite());
    return {c.r * s.r, c.g * s.g, c.b * s.b, 1};
}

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
        for (const Engine::Text* text : ui->gameObject()->GetComponentsInChildren<Engine::Text>(true)) {
            const Engine::Image* back = Backdrop(text);
            ASSERT_NE(back, nullptr) << text->gameObject()->name();
            Color behind = Drawn(*back);
            ASSERT_GE(behind.r, 0) << "no picture for the sprite behind " << text->gameObject()->name();
            EXPECT_GE(Contrast(text->color(), behind), 3.0)
                << text->gameObject()->name() << " on " << back->gameObject()->name();
            ++checked;
        }
        EXPECT_GT(checked, 0);
    }
}

bool Shown(const Engine::GameObject* go) { return go->activeInHierarchy(); }

bool IsUnder(const Engine::Transform* t, const Engine::Transform* ancestor) {
    for (; t; t = t->parent())
        if (t == ancestor) return true;
    return false;
}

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
            static_cast<Engine::RectTransform*>(screen->transform())
                ->SetLayout({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {1080, 1920}, {0, 0});
            GroundTopView* bar = GroundTopView::Build(screen);
            for (const Engine::Text* t : bar->gameObject()->GetComponentsInChildren<Engine::Text>(false)) barTexts.push_back(t);
            ASSERT_GE(barTexts.size(), 3u);
        }
        // Images in drawing order: a later one is drawn over an earlier text.
        std::vector<const Engine::Image*> images;
        for (const Engine::Image* image : ui->gameObject()->GetComponentsInChildren<Engine::Image>(false))
            if (Shown(image->gameObject()) && image->color().a > 0.9f) images.push_back(image);
        auto all = ui->gameObject()->GetComponentsInChildren<Engine::Graphic>(false);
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
            for (Engine::GameObject* e : {widget->collectItem, widget->crown, widget->life, widget->star})
                if (e && Shown(e)) entries.push_back(Box(e->transform()));
            ASSERT_FALSE(entries.empty());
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

TEST_F(DialogLook, TheFailScreensCoinBarShowsTheCoinBesideItsCountAndPlus) {
    auto* ui = UIHelp::Open(UIName::LevelFailUI);
    ASSERT_NE(ui, nullptr);
    Engine::GameObject* bar = TestSupport::FindByPath(ui->gameObject(), "CashBar");
    const Engine::Image* coin = nullptr;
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
