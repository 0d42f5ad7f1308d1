// The game in its window on a fresh install, played through the window system as a person would:
// its picture shows the board, the slot row and the goal cards; the tutorial's marker points at a toy
// of the goal's kind, a click on it puts it into its place in the row, three alike leave it and win
// the first level; every toy lies inside the view; a landscape window keeps the board and its screen
// inside.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "WindowedGame.h"
#include "core/storage/SecurityUtil.h"
#include "engine/Application.h"
#include "engine/Settings.h"
#include "support/EngineTest.h"

namespace {

using TestSupport::GameWindow;
using TestSupport::Shot;

/// A part of the picture in fractions of its size, from the top left.
struct Region {
    float x0, y0, x1, y1;
};

// Where the in-level screen puts things on a portrait window (a tall phone shape).
// The goal cards lie in the middle of the top bar, clear of its yellow star counter at the side.
constexpr Region kGoals{0.15f, 0.02f, 0.85f, 0.16f};
constexpr Region kBoard{0.0f, 0.17f, 1.0f, 0.76f};
constexpr Region kRow{0.0f, 0.77f, 1.0f, 0.89f};
// The band of the top bar that holds the level number, the white countdown and the combo.
constexpr Region kTopBand{0.0f, 0.0f, 1.0f, 0.06f};

// The first level's toys: yellow ducks (its goal, and every toy of the tutorial's level); the second
// level's red apples and hearts; the row's brown tray and its lighter places; the tutorial's light
// blue hand.
bool Yellow(const uint8_t *p) { return p[0] > 110 && p[1] > 85 && p[2] < 80 && p[1] * 10 > p[0] * 6; }
bool Place(const uint8_t *p) {
    return p[0] > 80 && p[0] < 150 && p[1] * 100 > p[0] * 82 && p[1] * 100 < p[0] * 97 && p[2] * 100 > p[0] * 60 &&
           p[2] * 100 < p[0] * 82;
}
bool Hand(const uint8_t *p) { return p[0] > 90 && p[0] < 175 && p[1] > 170 && p[2] > 215; }
bool Red(const uint8_t *p) { return p[0] > 90 && p[1] < 60 && p[2] < 80 && p[0] > 2 * p[1] + 30; }
bool Tray(const uint8_t *p) {
    return p[0] > 45 && p[0] < 150 && p[1] * 10 > p[0] * 5 && p[1] * 10 < p[0] * 8 && p[2] * 10 > p[0] * 2 &&
           p[2] * 10 < p[0] * 5;
}
bool Floor(const uint8_t *p) { return p[2] > 50 && p[2] > p[0] + 15 && p[1] > p[0]; }
bool Dark(const uint8_t *p) { return p[0] + p[1] + p[2] < 360; }

using Test = std::function<bool(const uint8_t *)>;

int Count(const Shot &s, const Region &r, const Test &test) {
    int n = 0;
    for (int y = static_cast<int>(r.y0 * s.height); y < static_cast<int>(r.y1 * s.height); ++y)
        for (int x = static_cast<int>(r.x0 * s.width); x < static_cast<int>(r.x1 * s.width); ++x)
            n += test(s.Pixel(x, y)) ? 1 : 0;
    return n;
}

struct Blob {
    int x = 0, y = 0, size = 0;
    Region box{}; ///< its bounding box in fractions of the picture
};

/// The connected patches of pixels that pass `test` in `r`, largest first; each
/// with the pixel of the patch nearest its centre.
std::vector<Blob> Blobs(const Shot &s, const Region &r, const Test &test) {
    int x0 = static_cast<int>(r.x0 * s.width), x1 = static_cast<int>(r.x1 * s.width);
    int y0 = static_cast<int>(r.y0 * s.height), y1 = static_cast<int>(r.y1 * s.height);
    int w = x1 - x0, h = y1 - y0;
    std::vector<int> label(static_cast<size_t>(w) * h, -1);
    std::vector<Blob> blobs;
    std::vector<std::pair<int, int>> stack, members;
    for (int sy = 0; sy < h; ++sy)
        for (int sx = 0; sx < w; ++sx) {
            if (label[sy * w + sx] != -1) continue;
            if (!test(s.Pixel(x0 + sx, y0 + sy))) {
                label[sy * w + sx] = -2;
                continue;
            }
            int id = static_cast<int>(blobs.size());
            members.clear();
            stack.assign(1, {sx, sy});
            label[sy * w + sx] = id;
            long cx = 0, cy = 0;
            int bx0 = w, by0 = h, bx1 = 0, by1 = 0;
            while (!stack.empty()) {
                auto [px, py] = stack.back();
                stack.pop_back();
                members.push_back({px, py});
                cx += px;
                cy += py;
                bx0 = std::min(bx0, px);
                by0 = std::min(by0, py);
                bx1 = std::max(bx1, px + 1);
                by1 = std::max(by1, py + 1);
                const int dx[] = {1, -1, 0, 0}, dy[] = {0, 0, 1, -1};
                for (int k = 0; k < 4; ++k) {
                    int nx = px + dx[k], ny = py + dy[k];
                    if (nx < 0 || ny < 0 || nx >= w || ny >= h || label[ny * w + nx] != -1) continue;
                    if (test(s.Pixel(x0 + nx, y0 + ny))) {
                        label[ny * w + nx] = id;
                        stack.push_back({nx, ny});
                    }
                }
            }
            Blob b;
            b.size = static_cast<int>(members.size());
            float fw = static_cast<float>(s.width), fh = static_cast<float>(s.height);
            b.box = {static_cast<float>(x0 + bx0) / fw, static_cast<float>(y0 + by0) / fh,
                     static_cast<float>(x0 + bx1) / fw, static_cast<float>(y0 + by1) / fh};
            long mx = cx / b.size, my = cy / b.size, best = -1;
            for (auto [px, py] : members) {
                long d = (px - mx) * (px - mx) + (py - my) * (py - my);
                if (best < 0 || d < best) {
                    best = d;
                    b.x = x0 + px;
                    b.y = y0 + py;
                }
            }
            blobs.push_back(b);
        }
    std::sort(blobs.begin(), blobs.end(), [](const Blob &a, const Blob &b) { return a.size > b.size; });
    return blobs;
}

class GamePlay : public TestSupport::WindowedGame {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(MakeFolder("gameplay"));
        Start();
    }

    /// Waits until the first level's ducks lie on the board with the goal cards dealt.
    Shot WaitForLevel(const Region &board, const Region &goals) {
        bool met = false;
        Shot s = game_->GrabUntil(
            [&](const Shot &s) { return Count(s, board, Yellow) > 2000 && Count(s, goals, Yellow) > 100; }, 120,
            &met);
        EXPECT_TRUE(met) << "no level on the board: " << game_->Log().substr(0, 2000);
        return s;
    }

    /// Waits (up to 20 s) until the board looks the same in two pictures in a row; the last one.
    Shot WaitForStill() {
        Shot last = game_->Grab();
        return game_->GrabUntil(
            [&](const Shot& now) {
                bool still = Changed(last, now, kBoard) * 400 < now.width * now.height;
                last = now;
                return still;
            },
            20);
    }

    /// Pixels of `r` that differ between two pictures of one size (all of them when the sizes differ).
    static int Changed(const Shot& a, const Shot& b, const Region& r) {
        if (a.width != b.width || a.height != b.height) return a.width * a.height;
        int n = 0;
        for (int y = static_cast<int>(r.y0 * a.height); y < static_cast<int>(r.y1 * a.height); ++y)
            for (int x = static_cast<int>(r.x0 * a.width); x < static_cast<int>(r.x1 * a.width); ++x) {
                const uint8_t *p = a.Pixel(x, y), *q = b.Pixel(x, y);
                n += std::abs(p[0] - q[0]) + std::abs(p[1] - q[1]) + std::abs(p[2] - q[2]) > 24 ? 1 : 0;
            }
        return n;
    }
};

/// The bounding box of the pixels that pass `test`, in fractions of the picture; empty when none do.
Region Bounds(const Shot &s, const Test &test) {
    int x0 = s.width, y0 = s.height, x1 = -1, y1 = -1;
    for (int y = 0; y < s.height; ++y)
        for (int x = 0; x < s.width; ++x)
            if (test(s.Pixel(x, y))) {
                x0 = std::min(x0, x);
                y0 = std::min(y0, y);
                x1 = std::max(x1, x);
                y1 = std::max(y1, y);
            }
    if (x1 < 0) return {0, 0, 0, 0};
    float w = static_cast<float>(s.width), h = static_cast<float>(s.height);
    return {static_cast<float>(x0) / w, static_cast<float>(y0) / h, static_cast<float>(x1 + 1) / w,
            static_cast<float>(y1 + 1) / h};
}

/// Ducks big enough to be a whole toy (not a sliver behind another).
std::vector<Blob> Ducks(const Shot &s, const Region &r) {
    auto all = Blobs(s, r, Yellow);
    std::erase_if(all, [](const Blob &b) { return b.size < 150; });
    return all;
}

TEST_F(GamePlay, FreshInstallFollowsTheTutorialsMarkerIntoTheRowsPlacesAndWinsTheGoal) {
    Shot s = WaitForLevel(kBoard, kGoals);
    ASSERT_FALSE(s.empty());
    EXPECT_EQ(s.width, 540);
    EXPECT_EQ(s.height, 960);
    // The board's floor under the toys, the empty row's tray with its places, and a goal card with
    // the duck's portrait.
    EXPECT_GT(Count(s, kBoard, Floor), s.width * s.height / 5);
    EXPECT_GT(Count(s, kRow, Tray), 3000);
    EXPECT_EQ(Count(s, kRow, Yellow), 0);
    EXPECT_GT(Count(s, kGoals, Yellow), 300);
    EXPECT_EQ(Count(s, kGoals, Red), 0);
    // White texts need a dark bar behind them.
    const int band = static_cast<int>(s.width * kTopBand.x1) * static_cast<int>(s.height * kTopBand.y1);
    EXPECT_GT(Count(s, kTopBand, Dark), band * 8 / 10);
    auto places = Blobs(s, kRow, Place);
    std::erase_if(places, [](const Blob &b) { return b.size < 400; });
    std::sort(places.begin(), places.end(), [](const Blob &a, const Blob &b) { return a.x < b.x; });
    ASSERT_EQ(places.size(), 7u) << "the tray's seven places";
    Keep(s, "level");
    if (HasFailure()) return;

    for (int click = 1; click <= 3; ++click) {
        // The tutorial's hand marks the toy to take: a toy of the goal's kind lies under it.
        bool met = false;
        Shot marked = game_->GrabUntil(
            [&](const Shot &a) {
                auto hands = Blobs(a, kBoard, Hand);
                return !hands.empty() && hands[0].size > 800;
            },
            20, &met);
        EXPECT_TRUE(met) << "no marker for click " << click;
        Keep(marked, "marker" + std::to_string(click));
        if (!met) return;
        Blob hand = Blobs(marked, kBoard, Hand)[0];
        const float w = hand.box.x1 - hand.box.x0, h = hand.box.y1 - hand.box.y0;
        const Region under{hand.box.x0 - w / 2, hand.box.y0 - h / 2, hand.box.x1 + w / 2, hand.box.y1 + h / 2};
        EXPECT_GT(Count(marked, under, Yellow), 100) << "the marker of click " << click << " is over no duck";
        EXPECT_LT(Count(marked, under, Red), 50) << "the marker of click " << click << " is over a toy of no goal kind";

        game_->Click(hand.x, hand.y);
        // The first two wait in the row, each inside its own place; the third makes three alike, and
        // all three leave it.
        Shot after = game_->GrabUntil(
            [&](const Shot &a) {
                if (click < 3) return static_cast<int>(Ducks(a, kRow).size()) == click;
                return Count(a, kRow, Yellow) < 20;
            },
            20, &met);

        EXPECT_TRUE(met) << "click " << click << " on the marker at " << hand.x << "," << hand.y;
        Keep(after, "click" + std::to_string(click));
        if (!met) return;
        if (click < 3) {
            // Once it has flown in: each toy's picture lies inside its place in the tray. A toy still in
            // flight is small in the row and can look still between two pictures of a slow machine, so
            // this waits for the placement itself and reports the last picture when it never comes.
            std::string misplaced;
            auto placed = [&](const Shot& a) {
                auto ducks = Ducks(a, kRow);
                std::sort(ducks.begin(), ducks.end(), [](const Blob& p, const Blob& q) { return p.x < q.x; });
                if (static_cast<int>(ducks.size()) != click) {
                    misplaced = std::to_string(ducks.size()) + " toys in the row";
                    return false;
                }
                for (int i = 0; i < click; ++i) {
                    const Region &place = places[static_cast<size_t>(i)].box, &toy = ducks[static_cast<size_t>(i)].box;
                    // Whole and over the middle of its place, but for the toy's own shape: a duck keeps the
                    // turn it had on the board, and its head reaches out to one side.
                    const float w = place.x1 - place.x0, h = place.y1 - place.y0;
                    const float dx = (toy.x0 + toy.x1 - place.x0 - place.x1) / 2, dy = (toy.y0 + toy.y1 - place.y0 - place.y1) / 2;
                    if (!(toy.x0 >= place.x0 - w / 8 && toy.x1 <= place.x1 + w / 8 && toy.y0 >= place.y0 - h / 8 &&
                          toy.y1 <= place.y1 + h / 8 && std::abs(dx) < w / 4 && std::abs(dy) < h / 4)) {
                        std::ostringstream out;
                        out << "toy " << i << " at x " << toy.x0 << ".." << toy.x1 << ", y " << toy.y0 << ".." << toy.y1
                            << " outside its place at x " << place.x0 << ".." << place.x1 << ", y " << place.y0 << ".."
                            << place.y1;
                        misplaced = out.str();
                        return false;
                    }
                }
                return true;
            };
            Shot settled = game_->GrabUntil(placed, 20, &met);
            EXPECT_TRUE(met) << misplaced;
            Keep(settled, "settled" + std::to_string(click));
        }
    }
    // The tutorial is over; the player matches the goal's other three ducks alone, each click on a
    // duck that lies still (and again when one rolled away under the pointer).
    for (int click = 1; click <= 3; ++click) {
        bool met = false;
        for (int attempt = 0; attempt < 3 && !met; ++attempt) {
            Shot before = WaitForStill();
            auto ducks = Ducks(before, kBoard);
            ASSERT_FALSE(ducks.empty()) << "no duck to click on the board for free click " << click;
            game_->Click(ducks[0].x, ducks[0].y);
            game_->GrabUntil(
                [&](const Shot &a) {
                    if (click < 3) return static_cast<int>(Ducks(a, kRow).size()) == click;
                    return Count(a, kRow, Yellow) < 20 && Count(a, kBoard, Yellow) < 20;
                },
                20, &met);
        }
        ASSERT_TRUE(met) << "free click " << click;
    }
    // The six ducks were the level's goal: the level is won, and the player's record moves on.
    ASSERT_TRUE(game_->Stop());
    std::string log = game_->Log();
    auto at = log.rfind("{\"frames\"");
    ASSERT_NE(at, std::string::npos) << log;
    auto summary = nlohmann::json::parse(log.substr(at, log.find('\n', at) - at));
    EXPECT_EQ(summary["level"], 2) << summary.dump();
}

TEST_F(GamePlay, EveryToyOfTheFirstLevelLiesInsideTheView) {
    WaitForLevel(kBoard, kGoals);
    Shot s = WaitForStill();
    Keep(s, "inside");
    // A toy cut by the view's edge shows as a patch that touches it.
    for (const Blob &duck : Blobs(s, kBoard, Yellow)) {
        if (duck.size < 30) continue;
        EXPECT_GT(duck.box.x0, 0.004f) << "a duck at the left edge, at y " << duck.box.y0;
        EXPECT_LT(duck.box.x1, 0.996f) << "a duck at the right edge, at y " << duck.box.y0;
    }
}

TEST_F(GamePlay, LandscapeAndBackKeepTheBoardAndTheScreenInside) {
    Shot s = WaitForLevel(kBoard, kGoals);
    ASSERT_FALSE(s.empty());
    const int toysAtStart = Count(s, kBoard, Yellow);
    // The tray whole and clear of the edges; the toys above it and, in landscape,
    // clear of the sides (there the board is narrower than the window).
    auto check = [&](const Shot &a, bool landscape, std::string *why) {
        auto trays = Blobs(a, {0, 0, 1, 1}, Tray);
        if (trays.empty() || trays[0].size < 2000) return *why = "no tray", false;
        Region tray = trays[0].box;
        if (tray.x0 <= 0.01f || tray.x1 >= 0.99f || tray.y1 >= 0.99f) return *why = "the tray is cut", false;
        // The ducks below the top bar (its goal card is yellow too).
        const ::Test duckOnBoard = [&](const uint8_t *p) {
            return Yellow(p) && (p - a.rgb.data()) / 3 / a.width > a.height * 17 / 100;
        };
        Region toys = Bounds(a, duckOnBoard);
        int count = Count(a, {0, 0, 1, 1}, duckOnBoard);
        int least = landscape ? toysAtStart / 5 : toysAtStart * 7 / 10;
        if (count < least) return *why = "toys missing: " + std::to_string(count), false;
        if (toys.y1 > tray.y0 + 0.02f) return *why = "toys beyond the board", false;
        if (landscape && (toys.x0 < 0.05f || toys.x1 > 0.95f)) return *why = "toys at the sides", false;
        if (Count(a, {0, 0, 1, 0.2f}, Yellow) < 100) return *why = "no goal card", false;
        return true;
    };
    struct Size {
        int width, height;
    } sizes[] = {{960, 540}, {540, 960}};
    for (const Size &size : sizes) {
        game_->Resize(size.width, size.height);
        bool met = false;
        std::string why;
        Shot r = game_->GrabUntil(
            [&](const Shot &a) {
                if (a.width != size.width || a.height != size.height) return why = "not resized", false;
                return check(a, size.width > size.height, &why);
            },
            20, &met);
        std::string at = std::to_string(size.width) + "x" + std::to_string(size.height);
        Keep(r, "resized" + at);
        EXPECT_TRUE(met) << at << ": " << why;
    }
}

// A returning player's record: the star counter of the in-level top bar shows its stars.
class ReturningPlayer : public GamePlay {
protected:
    void SetUp() override { MakeFolder("returning"); }
    /// Starts the game afresh on a player record of `json`.
    void StartWithRecord(const std::string &json) {
        game_.reset();
        std::filesystem::remove_all(dir_ / "data");
        std::filesystem::create_directories(dir_ / "data");
        Engine::Settings::Reset();
        Engine::Application::SetResourcesPath(TestSupport::BuildResources());
        std::ofstream(dir_ / "data" / "PlayerData.dat", std::ios::binary)
            << SecurityUtil::Encrypt(json, Engine::Settings::Text("Keys/Storage"));
        Start();
    }
    /// Starts the game on a record of the second level with `stars` and takes the star counter's
    /// picture once the level is on the board.
    Shot StarCounterWith(int stars) {
        StartWithRecord(R"({"Level":2,"StarCount":)" + std::to_string(stars) + "}");
        if (HasFatalFailure()) return {};
        // The second level's red toys on the board and its goal card dealt.
        bool met = false;
        Shot s = game_->GrabUntil(
            [&](const Shot &a) { return Count(a, kBoard, Red) > 2000 && Count(a, kGoals, Yellow) > 100; }, 120, &met);
        EXPECT_TRUE(met) << "no second level: " << game_->Log().substr(0, 2000);
        Keep(s, "stars" + std::to_string(stars));
        return s;
    }
};

TEST_F(ReturningPlayer, TheStarCounterShowsTheRecordsStarsOnTheSecondLevel) {
    // The counter's number beside its star icon at the bar's left: white on the dark bar.
    const Region number{0.09f, 0.07f, 0.18f, 0.115f};
    auto white = [](const uint8_t *p) { return p[0] > 200 && p[1] > 200 && p[2] > 200; };
    Shot none = StarCounterWith(0), three = StarCounterWith(3);
    ASSERT_FALSE(none.empty() || three.empty());
    ASSERT_GT(Count(none, number, white), 20) << "no number beside the star";
    ASSERT_GT(Count(three, number, white), 20) << "no number beside the star";
    // "3" and "0" differ in their pixels; the same count drawn twice does not.
    int differ = 0;
    for (int y = static_cast<int>(number.y0 * none.height); y < static_cast<int>(number.y1 * none.height); ++y)
        for (int x = static_cast<int>(number.x0 * none.width); x < static_cast<int>(number.x1 * none.width); ++x)
            differ += white(none.Pixel(x, y)) != white(three.Pixel(x, y));
    EXPECT_GT(differ, 15) << "the counter shows the same number for 0 and 3 stars";
}

TEST_F(ReturningPlayer, EveryToyOfTheNextLevelsLiesInsideTheView) {
    // Beside the board's walls the view's edges show floor and rims only: a toy cut by an edge
    // would show its colour there.
    auto board = [](const uint8_t *p) {
        int hi = std::max({p[0], p[1], p[2]}), lo = std::min({p[0], p[1], p[2]});
        return Floor(p) || hi - lo < 24;
    };
    for (int level = 2; level <= 5; ++level) {
        SCOPED_TRACE(level);
        StartWithRecord(R"({"Level":)" + std::to_string(level) + "}");
        ASSERT_FALSE(HasFatalFailure());
        bool met = false;
        // The level's screen (its tray) with toys on its floor.
        game_->GrabUntil(
            [&](const Shot &a) {
                return Count(a, kRow, Tray) > 3000 && Count(a, kBoard, Floor) > a.width * a.height / 8 &&
                       Count(a, kBoard, [&](const uint8_t *p) { return !board(p); }) > 5000;
            },
            120, &met);
        ASSERT_TRUE(met) << "no toys on the board";
        Shot s = WaitForStill();
        Keep(s, "level" + std::to_string(level));
        int cut = 0;
        for (int y = static_cast<int>(kBoard.y0 * s.height); y < static_cast<int>(kBoard.y1 * s.height); ++y)
            for (int x : {0, 1, 2, s.width - 3, s.width - 2, s.width - 1}) cut += board(s.Pixel(x, y)) ? 0 : 1;
        EXPECT_EQ(cut, 0) << "toy pixels at the view's left or right edge";
    }
}

// The local ads' overlay: a dark full-screen view with the red close button at the top right.
bool AdShade(const uint8_t *p) { return p[0] < 40 && p[1] < 40 && p[2] < 50 && p[2] >= p[0]; }
bool CloseRed(const uint8_t *p) { return p[0] > 170 && p[1] < 80 && p[2] < 80; }
bool Orange(const uint8_t *p) { return p[0] > 200 && p[1] > 120 && p[1] < 190 && p[2] < 80; }

TEST_F(GamePlay, TheClearScreensVideoPlaysInTheAdOverlayAndItsCloseButtonEndsIt) {
    ASSERT_FALSE(WaitForLevel(kBoard, kGoals).empty());
    // Six clicks on the ducks, two triples, win the first level.
    for (int click = 1; click <= 6; ++click) {
        bool met = false;
        for (int attempt = 0; attempt < 3 && !met; ++attempt) {
            auto ducks = Ducks(WaitForStill(), kBoard);
            ASSERT_FALSE(ducks.empty()) << "no duck for click " << click;
            game_->Click(ducks[0].x, ducks[0].y);
            game_->GrabUntil(
                [&](const Shot &a) {
                    if (click % 3 != 0) return static_cast<int>(Ducks(a, kRow).size()) == click % 3;
                    return Count(a, kRow, Yellow) < 20 && (click < 6 || Count(a, kBoard, Yellow) < 20);
                },
                20, &met);
        }
        ASSERT_TRUE(met) << "click " << click;
    }
    // The clear screen's orange video button.
    bool met = false;
    Shot clear = game_->GrabUntil([](const Shot &a) { return !Blobs(a, {0, 0.55f, 1, 1}, Orange).empty() &&
                                                              Blobs(a, {0, 0.55f, 1, 1}, Orange)[0].size > 4000; },
                                  30, &met);
    Keep(clear, "clear");
    ASSERT_TRUE(met) << "no video button on the clear screen";
    Blob button = Blobs(clear, {0, 0.55f, 1, 1}, Orange)[0];
    // The button's picture settles before a person taps it.
    Shot still = WaitForStill();
    button = Blobs(still, {0, 0.55f, 1, 1}, Orange)[0];
    auto overlay = [](const Shot &a) {
        return Count(a, {0, 0, 1, 1}, AdShade) > a.width * a.height * 7 / 10 && Count(a, {0.5f, 0, 1, 0.2f}, CloseRed) > 1500;
    };
    // One click: the button is drawn whole only once the screen takes taps.
    game_->Click(button.x, button.y);
    met = false;
    Shot ad = game_->GrabUntil(overlay, 5, &met);
    Keep(ad, "ad-overlay");
    ASSERT_TRUE(met) << "no ad overlay after the click at " << button.x << "," << button.y << ": "
                     << game_->Log().substr(game_->Log().size() > 3000 ? game_->Log().size() - 3000 : 0);
    // White text over the shade: the title and the countdown.
    EXPECT_GT(Count(ad, {0.1f, 0.3f, 0.9f, 0.6f}, [](const uint8_t *p) { return p[0] > 200 && p[1] > 200 && p[2] > 200; }),
              1000);
    Blob close = Blobs(ad, {0.5f, 0, 1, 0.2f}, CloseRed)[0];
    game_->Click(close.x, close.y);
    Shot after = game_->GrabUntil([](const Shot &a) { return Count(a, {0, 0, 1, 1}, AdShade) < a.width * a.height / 4; },
                                  10, &met);
    Keep(after, "ad-closed");
    EXPECT_TRUE(met) << "the close button left the overlay up";
    // Closed early: no reward, the clear screen with its video button stays.
    EXPECT_FALSE(Blobs(after, {0, 0.55f, 1, 1}, Orange).empty());
    ASSERT_TRUE(game_->Stop());
    EXPECT_NE(game_->Log().find("Local ad rewarded video closed early"), std::string::npos);
}

} // namespace
