// The debug panel in the game's window (debug builds): F1 opens and closes it, and coins typed into
// its "金币" field, as a tester types them, reach the player record and the home screen's coin bar;
// its buttons open the model browser and the ads harness, whose own buttons play a video.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "WindowedGame.h"
#include "core/storage/SecurityUtil.h"
#include "engine/Application.h"
#include "engine/Settings.h"
#include "support/EngineTest.h"

#ifndef NDEBUG
namespace {

using TestSupport::GameWindow;
using TestSupport::Shot;

/// A part of the window in pixels.
struct Box {
    int x0, y0, x1, y1;
};

// The panel opens at (10, 10), 440 x 560; the coin bar's number sits in the home screen's top bar.
constexpr Box kPanel{20, 40, 440, 560};
constexpr Box kCoinBar{250, 20, 350, 60};
constexpr int kPanelArea = (kPanel.x1 - kPanel.x0) * (kPanel.y1 - kPanel.y0);
/// The "金币" field: the thirteenth row of the panel (its title bar, then rows 28 pixels apart).
struct Point {
    int x, y;
};
constexpr Point kCoinsField{80, 390};

/// Pixels of `b` near the panel's dark background.
int PanelDark(const Shot& s, const Box& b) {
    int n = 0;
    for (int y = b.y0; y < std::min(b.y1, s.height); ++y)
        for (int x = b.x0; x < std::min(b.x1, s.width); ++x) {
            const uint8_t* p = s.Pixel(x, y);
            n += p[0] < 40 && p[1] < 40 && p[2] < 40 ? 1 : 0;
        }
    return n;
}

/// Pixels that are not near black (the window has drawn the game).
int Bright(const Shot& s) {
    int n = 0;
    for (int y = 0; y < s.height; ++y)
        for (int x = 0; x < s.width; ++x) {
            const uint8_t* p = s.Pixel(x, y);
            n += p[0] + p[1] + p[2] > 90 ? 1 : 0;
        }
    return n;
}

int Changed(const Shot& a, const Shot& b, const Box& r) {
    if (a.width != b.width || a.height != b.height) return (r.x1 - r.x0) * (r.y1 - r.y0);
    int n = 0;
    for (int y = r.y0; y < std::min(r.y1, a.height); ++y)
        for (int x = r.x0; x < std::min(r.x1, a.width); ++x) {
            const uint8_t *p = a.Pixel(x, y), *q = b.Pixel(x, y);
            n += std::abs(p[0] - q[0]) + std::abs(p[1] - q[1]) + std::abs(p[2] - q[2]) > 60 ? 1 : 0;
        }
    return n;
}

class DebugPanel : public TestSupport::WindowedGame {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(MakeFolder("debugpanel"));
        std::filesystem::create_directories(dir_ / "data");
        Engine::Settings::Reset();
        Engine::Application::SetResourcesPath(TestSupport::BuildResources());
        key_ = Engine::Settings::Text("Keys/Storage");
        // The second start of an install opens at the home screen.
        Start();
        bool drawn = false;
        game_->GrabUntil([](const Shot& s) { return Bright(s) > s.width * s.height / 4; }, 120, &drawn);
        ASSERT_TRUE(drawn) << game_->Log();
        // Stopped before the first start's records reach the disk, the next start would be a first one.
        auto firstStartSaved = [this] {
            if (!std::filesystem::exists(dir_ / "data" / "PlayerData.dat")) return false;
            try {
                const std::string first = SavedPlayer().value("FirstAccessTime", std::string());
                return !first.empty() && first.rfind("0001", 0) != 0;
            } catch (const std::exception&) {
                return false;
            }
        };
        bool saved = false;
        game_->GrabUntil([&](const Shot&) { return firstStartSaved(); }, 60, &saved);
        ASSERT_TRUE(saved) << game_->Log();
        ASSERT_TRUE(game_->Stop());
        Start();
    }
    /// Waits until the game is drawn and two pictures in a row are alike (the home screen has settled).
    Shot Settled() {
        Shot last = game_->Grab();
        return game_->GrabUntil(
            [&](const Shot& now) {
                bool still = Bright(now) > now.width * now.height / 4 &&
                             Changed(last, now, Box{0, 0, now.width, now.height}) * 200 < now.width * now.height;
                last = now;
                return still;
            },
            60);
    }
    nlohmann::json SavedPlayer() const {
        std::ifstream in(dir_ / "data" / "PlayerData.dat", std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return nlohmann::json::parse(SecurityUtil::Decrypt(s.str(), key_));
    }

    /// Presses F1 and waits for the panel's dark rows over the `darkBefore` of the picture without it.
    Shot OpenPanel(int darkBefore, bool* met) {
        game_->Key("F1");
        return game_->GrabUntil([&](const Shot& s) { return PanelDark(s, kPanel) > darkBefore + kPanelArea / 3; }, 20,
                                met);
    }
    /// Presses F1 until fewer than `dark` pixels of the panel are dark; false when it stays.
    /// A press that lands in a long frame (the browser loading its models) can be lost: press again.
    bool ClosePanel(int dark) {
        bool met = false;
        for (int press = 0; press < 3 && !met; ++press) {
            game_->Key("F1");
            game_->GrabUntil([&](const Shot& s) { return PanelDark(s, kPanel) < dark; }, 8, &met);
        }
        return met;
    }
    /// Rests the pointer on a window pixel, then clicks it.
    void Press(Point p) {
        game_->Point(p.x, p.y);
        game_->Click(p.x, p.y);
    }
    /// Opens the panel, scrolls it to its end and presses the button at `button` there.
    void PressAtPanelsEnd(int darkBefore, Point button) {
        bool met = false;
        OpenPanel(darkBefore, &met);
        ASSERT_TRUE(met) << "F1 showed no panel";
        game_->Wheel(200, 300, 60);
        Press(button);
    }

    std::string key_;
};

TEST_F(DebugPanel, F1OpensThePanelAndCoinsTypedIntoItReachTheHomeScreen) {
    Shot home = Settled();
    Keep(home, "panel-home");
    const int darkBefore = PanelDark(home, kPanel);

    bool met = false;
    Shot open = OpenPanel(darkBefore, &met);
    Keep(open, "panel-open");
    ASSERT_TRUE(met) << "F1 showed no panel";

    // The "金币" field of "Player 信息": select its number, type the new one, confirm.
    game_->Click(kCoinsField.x, kCoinsField.y);
    game_->Key("ctrl+a");
    game_->Type("500");
    game_->Key("Return");
    game_->Key("F1");
    Shot closed =
        game_->GrabUntil([&](const Shot& s) { return PanelDark(s, kPanel) < darkBefore + kPanelArea / 10; }, 20, &met);
    Keep(closed, "panel-closed");
    EXPECT_TRUE(met) << "F1 again left the panel open";
    EXPECT_GT(Changed(home, closed, kCoinBar), 20) << "the coin bar shows the same number";

    ASSERT_TRUE(game_->Stop()) << game_->Log();
    EXPECT_EQ(SavedPlayer().value("Cash", -1), 500) << game_->Log().substr(0, 2000);
}

// The model browser is the panel's last button: scrolled to the end, it sits on the panel's last row.
constexpr Point kModelEditorButton{68, 550};
constexpr Point kNextModel{110, 800};
constexpr Box kFilmed{40, 80, 500, 700};

TEST_F(DebugPanel, ThePanelsButtonOpensTheModelBrowserAndNextShowsAnotherToy) {
    Shot home = Settled();
    const int darkBefore = PanelDark(home, kPanel);
    ASSERT_NO_FATAL_FAILURE(PressAtPanelsEnd(darkBefore, kModelEditorButton));
    bool met = false;

    // The browser covers the home screen with its own view of the first toy.
    Shot first = game_->GrabUntil([&](const Shot& s) { return Changed(home, s, kFilmed) * 2 > (460 * 620); }, 20, &met);
    Keep(first, "browser-first");
    ASSERT_TRUE(met) << "the browser did not open";
    // The panel closes (its dark rows leave the browser's lighter view), then the browser takes clicks.
    ASSERT_TRUE(ClosePanel(kPanelArea / 10)) << "F1 left the panel open over the browser";
    first = Settled();
    Press(kNextModel);
    Shot next = game_->GrabUntil([&](const Shot& s) { return Changed(first, s, kFilmed) > 2000; }, 20, &met);
    Keep(next, "browser-next");
    EXPECT_TRUE(met) << "next showed the same picture";
    EXPECT_EQ(game_->Log().find("请确认"), std::string::npos) << game_->Log().substr(0, 2000);
}

// The "Harness" page comes just before "Tools": scrolled to the end, its "AdMngTest" button is the
// row two above the "Tools" header.
constexpr Point kAdMngTestButton{60, 466};

/// The centre of a harness button (column 0 or 1, row 1 to 3): 0.35 W × 0.15 H, columns at 0.1 W and
/// 0.55 W, rows at 0.05 H, 0.225 H and 0.4 H.
Point HarnessButton(const Shot& s, int column, int row) {
    const float rows[] = {0.05f, 0.225f, 0.4f};
    return {static_cast<int>(static_cast<float>(s.width) * ((column == 0 ? 0.1f : 0.55f) + 0.175f)),
            static_cast<int>(static_cast<float>(s.height) * (rows[row - 1] + 0.075f))};
}

/// Below the harness buttons, where the ad view's dark shade shows.
Box BelowHarness(const Shot& s) {
    return {s.width / 10, s.height * 6 / 10, s.width * 9 / 10, s.height * 9 / 10};
}

int Shaded(const Shot& s) {
    const Box b = BelowHarness(s);
    int n = 0;
    for (int y = b.y0; y < b.y1; ++y)
        for (int x = b.x0; x < b.x1; ++x) {
            const uint8_t* p = s.Pixel(x, y);
            n += p[0] < 40 && p[1] < 40 && p[2] < 50 ? 1 : 0;
        }
    return n;
}

int Area(const Box& b) { return (b.x1 - b.x0) * (b.y1 - b.y0); }

TEST_F(DebugPanel, ThePanelsAdsHarnessReportsTheVideoAndPlaysItInTheWindow) {
    Shot home = Settled();
    const int darkBefore = PanelDark(home, kPanel);
    ASSERT_NO_FATAL_FAILURE(PressAtPanelsEnd(darkBefore, kAdMngTestButton));
    bool met = false;
    ASSERT_TRUE(ClosePanel(darkBefore + kPanelArea / 10)) << "F1 left the panel open";

    // The harness's buttons lie over the home screen; its rewarded-video check answers in the log.
    const Point available = HarnessButton(home, 1, 2);
    const Box availableBox{available.x - 40, available.y - 20, available.x + 40, available.y + 20};
    Shot shown = game_->GrabUntil([&](const Shot& s) { return Changed(home, s, availableBox) > Area(availableBox) / 4; }, 20, &met);
    Keep(shown, "harness-ads");
    ASSERT_TRUE(met) << "no harness buttons in the window";
    auto logged = [&](const std::string& line) { return game_->Log().find(line) != std::string::npos; };
    for (int press = 0; press < 10 && !logged("isRewardedAvailable: True"); ++press) {
        Press(available);
        game_->GrabUntil([&](const Shot&) { return logged("isRewardedAvailable: True"); }, 2);
    }
    ASSERT_TRUE(logged("isRewardedAvailable: True")) << game_->Log().substr(0, 3000);
    EXPECT_FALSE(logged("isEarned:"));

    // "showRewarded" plays the local video over the game, and reports it watched when it ends.
    const Shot before = Settled();
    ASSERT_LT(Shaded(before), Area(BelowHarness(before)) / 4) << "the window is already dark";
    const Point rewarded = HarnessButton(home, 1, 1);
    Press(rewarded);
    Shot playing = game_->GrabUntil([&](const Shot& s) { return Shaded(s) > Area(BelowHarness(s)) * 3 / 4; }, 20, &met);
    Keep(playing, "harness-video");
    ASSERT_TRUE(met) << "no video over the game";
    EXPECT_FALSE(logged("isEarned:")) << "reported before it ended";
    Shot after = game_->GrabUntil([&](const Shot& s) { return logged("isEarned:") && Shaded(s) < Area(BelowHarness(s)) / 4; },
                                  30, &met);
    Keep(after, "harness-after");
    EXPECT_TRUE(met) << "the video never ended";
    EXPECT_TRUE(logged("isEarned: True")) << game_->Log().substr(0, 3000);

    // The panel's button again takes the harness away.
    OpenPanel(darkBefore, &met);
    ASSERT_TRUE(met) << "F1 showed no panel";
    Press(kAdMngTestButton);
    ASSERT_TRUE(ClosePanel(darkBefore + kPanelArea / 10)) << "F1 left the panel open";
    Shot gone = game_->GrabUntil([&](const Shot& s) { return Changed(shown, s, availableBox) > Area(availableBox) / 4; }, 20, &met);
    Keep(gone, "harness-gone");
    EXPECT_TRUE(met) << "the harness buttons stayed";
}

} // namespace
#endif
