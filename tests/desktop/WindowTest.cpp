// The window under a private Xvfb display: a captured frame shows what the screen holds, a click
// from the window system presses a button, a resized window keeps its screen, a frame is drawn
// exactly when what it shows changed, and the game opens its window (or says in one line that there
// is no display and runs headless).
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <stb_image.h>

#include "GameWindow.h"
#include "XvfbDisplay.h"
#include "support/EngineTest.h"
#include "support/Process.h"

namespace {

using TestSupport::RunCommand;

std::unique_ptr<TestSupport::XvfbDisplay> g_display;
std::filesystem::path g_dir;

std::string Environment() {
    // No leak check in these processes: the check stops every thread, and the GL driver's worker
    // threads at exit make it crash now and then. Memory errors are still caught.
    return "DISPLAY=" + g_display->name() + " SDL_AUDIODRIVER=dummy LP_NUM_THREADS=2 ASAN_OPTIONS=detect_leaks=0 ";
}

std::string Probe(const std::string& args) {
    return Environment() + TESSALY_PROBE + " --resources " + (g_dir / "resources").string() + " " + args;
}

class Window : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        g_display = std::make_unique<TestSupport::XvfbDisplay>();
        g_dir = TestSupport::MakeTempDir("window");
        std::filesystem::create_directories(g_dir / "resources" / "Fonts");
        std::filesystem::copy_file(TestSupport::BuildResources() / "Fonts" / "DejaVuSans.ttf",
                                   g_dir / "resources" / "Fonts" / "DejaVuSans.ttf");
    }
    static void TearDownTestSuite() {
        g_display.reset();
        std::filesystem::remove_all(g_dir);
    }
    void SetUp() override { ASSERT_TRUE(g_display->ok()) << g_display->error(); }
};

struct Picture {
    int width = 0, height = 0;
    std::unique_ptr<unsigned char, void (*)(void*)> pixels{nullptr, stbi_image_free};
    /// The pixel at fractions of the width and height, measured from the bottom left.
    const unsigned char* At(float fx, float fy) const {
        int x = std::min(width - 1, static_cast<int>(fx * static_cast<float>(width)));
        int y = std::min(height - 1, static_cast<int>((1 - fy) * static_cast<float>(height)));
        return pixels.get() + (static_cast<size_t>(y) * width + x) * 3;
    }
};

Picture Load(const std::filesystem::path& file) {
    Picture p;
    int n = 0;
    p.pixels.reset(stbi_load(file.c_str(), &p.width, &p.height, &n, 3));
    return p;
}

TEST_F(Window, CapturedFrameShowsEachKindOfDrawing) {
    auto file = g_dir / "probe.png";
    auto r = RunCommand(Probe("--frames 4 --capture " + file.string()));
    ASSERT_EQ(r.exitCode, 0) << r.output;
    Picture p = Load(file);
    ASSERT_TRUE(p.pixels) << "no picture at " << file;
    EXPECT_EQ(p.width, 540);
    EXPECT_EQ(p.height, 960);

    struct Case {
        const char* what;
        float x, y;
        int r, g, b;
    } cases[] = {
        {"plain image", 0.5f, 0.95f, 255, 0, 0},
        {"filled half of a fill", 0.25f, 0.8f, 0, 255, 0},
        {"empty half of a fill shows the background", 0.75f, 0.8f, 31, 36, 51},
        {"higher canvas order on top of a later canvas", 0.1f, 0.05f, 0, 0, 255},
        {"half-alpha group over black", 0.25f, 0.62f, 128, 128, 128},
        {"masked child inside its mask", 0.75f, 0.62f, 255, 128, 0},
        {"sprite from its atlas", 0.25f, 0.45f, 255, 0, 255},
        {"button", 0.5f, 0.22f, 51, 204, 230},
        {"camera's picture around the box", 0.76f, 0.01f, 128, 128, 128},
        {"round mask's child in the middle of the disc", 0.125f, 0.35f, 0, 255, 255},
        {"round mask's corner, outside the disc, shows the background", 0.01f, 0.305f, 31, 36, 51},
        {"sliced frame's edge", 0.505f, 0.35f, 255, 0, 0},
        {"sliced frame's centre reaches close to the edge (stretched it would be red)", 0.6f, 0.35f, 0, 255, 0},
    };
    for (const Case& c : cases) {
        const unsigned char* px = p.At(c.x, c.y);
        EXPECT_NEAR(px[0], c.r, 12) << c.what;
        EXPECT_NEAR(px[1], c.g, 12) << c.what;
        EXPECT_NEAR(px[2], c.b, 12) << c.what;
    }

    // The lit box in the middle of the camera's picture: red, shaded by the light.
    const unsigned char* box = p.At(0.875f, 0.06f);
    EXPECT_GT(box[0], 90);
    EXPECT_LT(box[1], 40);
    EXPECT_LT(box[2], 40);

    // The text: white glyphs on the black panel, so both bright and dark pixels in its middle band.
    int bright = 0, dark = 0;
    for (float x = 0.55f; x < 0.95f; x += 0.005f) {
        const unsigned char* px = p.At(x, 0.45f);
        if (px[0] > 200 && px[1] > 200 && px[2] > 200) ++bright;
        if (px[0] < 40 && px[1] < 40 && px[2] < 40) ++dark;
    }
    EXPECT_GT(bright, 5);
    EXPECT_GT(dark, 5);
}

TEST_F(Window, GreekAndCyrillicLettersAreDrawnAsThemselvesNotAsTheMissingGlyph) {
    // The text's middle band of a picture, as the probe draws `text`.
    auto band = [](const std::string& name, const std::string& text) {
        auto file = g_dir / (name + ".png");
        auto r = RunCommand(Probe("--frames 4 --capture " + file.string() + " --text '" + text + "'"));
        EXPECT_EQ(r.exitCode, 0) << r.output;
        Picture p = Load(file);
        std::vector<int> bright;
        if (!p.pixels) return bright;
        for (float x = 0.55f; x < 0.95f; x += 0.0025f) bright.push_back(p.At(x, 0.45f)[0] > 128);
        return bright;
    };
    // Each against as many question marks, which is how a glyph the font lacks is drawn.
    struct Case {
        const char* text;
        const char* missing;
    } cases[] = {{"Жёлтый", "??????"}, {"Ωμέγα", "?????"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::vector<int> missing = band("missing", c.missing);
        std::vector<int> drawn = band("letters", c.text);
        ASSERT_EQ(drawn.size(), missing.size());
        EXPECT_NE(drawn, missing);
    }
}

/// Runs the probe until its button is clicked, with `xdo` (xdotool commands on $W, the window) run
/// against it once it shows; returns what it printed.
std::string ClickRun(const std::string& xdo, int frames = 900) {
    std::string out = (g_dir / "click.txt").string();
    std::string cmd = "(" + Probe("--frames " + std::to_string(frames) + " --quit-on-click") + " > " + out + " 2>&1 & P=$!; export " +
                      Environment() + "; W=$(xdotool search --sync --name '^Tessaly probe$' | head -1); " + xdo +
                      "; wait $P; cat " + out + ")";
    return RunCommand(cmd).output;
}

TEST_F(Window, ClickFromTheWindowSystemPressesTheButton) {
    std::string out = ClickRun("xdotool mousemove --window $W 270 720 click 1");
    EXPECT_NE(out.find("clicked 540x960"), std::string::npos) << out;
    EXPECT_EQ(out.find("frames 900"), std::string::npos) << "the click never arrived: " << out;
}

TEST_F(Window, ResizedWindowKeepsItsScreenInside) {
    // Taller: the screen takes the whole window, the button at the same fractions of the new size.
    std::string out = ClickRun("xdotool windowsize --sync $W 500 1000; xdotool mousemove --window $W 250 750 click 1");
    EXPECT_NE(out.find("clicked 500x1000"), std::string::npos) << out;
    // Landscape: the screen keeps its portrait shape, centred between bars of the full height; the
    // button sits at the same fractions of it.
    out = ClickRun("xdotool windowsize --sync $W 960 540; xdotool mousemove --window $W 480 419 click 1");
    EXPECT_NE(out.find("clicked 304x540"), std::string::npos) << out;
    // A click on a bar is outside the screen: it presses nothing, and the run ends by its frame count.
    out = ClickRun("xdotool windowsize --sync $W 960 540; xdotool mousemove --window $W 100 419 click 1", 150);
    EXPECT_EQ(out.find("clicked"), std::string::npos) << out;
    EXPECT_NE(out.find("frames 150"), std::string::npos) << out;
}

/// The probe with its screen changed by lines written to its standard input.
class DrivenProbe {
public:
    struct Counts {
        long run = -1, drawn = -1;
    };

    DrivenProbe() : fifo_(g_dir / "commands") {
        std::signal(SIGPIPE, SIG_IGN);
        std::filesystem::remove(fifo_);
        mkfifo(fifo_.c_str(), 0600);
        window_ = std::make_unique<TestSupport::GameWindow>(
            g_display->name(), "env " + Probe("--frames 1000000 --commands") + " < " + fifo_.string(),
            g_dir / "driven.txt");
        // The probe's end opens as it starts; without a reader the open fails at once.
        auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while ((fd_ = open(fifo_.c_str(), O_WRONLY | O_NONBLOCK)) < 0 && std::chrono::steady_clock::now() < end)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        if (fd_ >= 0) fcntl(fd_, F_SETFL, fcntl(fd_, F_GETFL) & ~O_NONBLOCK);
    }
    ~DrivenProbe() {
        Send("quit");
        if (fd_ >= 0) close(fd_);
        window_.reset();
        std::filesystem::remove(fifo_);
    }
    bool ok() const { return fd_ >= 0; }
    TestSupport::GameWindow& window() { return *window_; }

    void Send(const std::string& command) {
        std::string line = command + "\n";
        if (fd_ >= 0 && write(fd_, line.data(), line.size()) < 0) {
            close(fd_);
            fd_ = -1;
        }
    }

    /// The frames run and drawn so far, as the probe reports them; -1 when it does not answer.
    Counts Report() {
        size_t before = Reports(window_->Log()).size();
        Send("report");
        auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (std::chrono::steady_clock::now() < end) {
            auto lines = Reports(window_->Log());
            if (lines.size() > before) return lines.back();
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return {};
    }

    /// Waits until `frames` frames in a row drew nothing; false when the probe never came to rest.
    bool Settle(Counts& rest, long frames = 30, double seconds = 60) {
        auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        Counts from = Report();
        while (from.run >= 0 && std::chrono::steady_clock::now() < end) {
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            Counts now = Report();
            if (now.drawn != from.drawn) from = now;
            else if (now.run - from.run >= frames) {
                rest = now;
                return true;
            }
        }
        return false;
    }

private:
    static std::vector<Counts> Reports(const std::string& log) {
        std::vector<Counts> out;
        for (size_t at = log.find("report run "); at != std::string::npos; at = log.find("report run ", at + 1)) {
            Counts c;
            if (std::sscanf(log.c_str() + at, "report run %ld drawn %ld", &c.run, &c.drawn) == 2) out.push_back(c);
        }
        return out;
    }

    std::filesystem::path fifo_;
    std::unique_ptr<TestSupport::GameWindow> window_;
    int fd_ = -1;
};

bool Near(const uint8_t* px, int r, int g, int b) {
    return std::abs(px[0] - r) <= 16 && std::abs(px[1] - g) <= 16 && std::abs(px[2] - b) <= 16;
}

TEST_F(Window, FrameIsDrawnExactlyWhenWhatItShowsChanged) {
    DrivenProbe probe;
    ASSERT_TRUE(probe.ok()) << "the probe never read its commands";
    ASSERT_TRUE(probe.window().WaitForWindow("Tessaly probe", 60)) << probe.window().Log();
    DrivenProbe::Counts rest;
    ASSERT_TRUE(probe.Settle(rest)) << "an unchanged screen is drawn again and again: " << probe.window().Log();
    // Still nothing drawn a good while later.
    DrivenProbe::Counts later = probe.Report();
    for (int i = 0; i < 200 && later.run >= 0 && later.run < rest.run + 60; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        later = probe.Report();
    }
    ASSERT_GE(later.run, rest.run + 60);
    EXPECT_EQ(later.drawn, rest.drawn);

    // Each change shows in the window (fractions of the window from its top left).
    struct Change {
        const char* command;
        const char* what;
        std::function<bool(const TestSupport::Shot&)> shows;
    } changes[] = {
        {"text", "the text left its panel",
         [](const TestSupport::Shot& s) {
             int bright = 0;
             for (float x = 0.55f; x < 0.95f; x += 0.005f) {
                 const uint8_t* px = s.At(x, 0.55f);
                 bright += px[0] > 200 && px[1] > 200 && px[2] > 200;
             }
             return bright == 0;
         }},
        {"colour", "the top bar turned green", [](const TestSupport::Shot& s) { return Near(s.At(0.5f, 0.05f), 0, 255, 0); }},
        {"fill", "the fill is full", [](const TestSupport::Shot& s) { return Near(s.At(0.75f, 0.2f), 0, 255, 0); }},
        {"alpha", "the faded group is opaque",
         [](const TestSupport::Shot& s) { return Near(s.At(0.25f, 0.38f), 255, 255, 255); }},
        {"toy", "the toy left its camera's picture",
         [](const TestSupport::Shot& s) { return Near(s.At(0.875f, 0.94f), 128, 128, 128); }},
    };
    for (const Change& c : changes) {
        TestSupport::Shot before = probe.window().Grab();
        ASSERT_FALSE(before.empty());
        EXPECT_FALSE(c.shows(before)) << c.what << " before it was asked";
        probe.Send(c.command);
        DrivenProbe::Counts after;
        ASSERT_TRUE(probe.Settle(after)) << c.command;
        EXPECT_GT(after.drawn, rest.drawn) << c.what << ": no frame was drawn";
        // The change is drawn, and then the screen rests again.
        EXPECT_LE(after.drawn, rest.drawn + 3) << c.what;
        EXPECT_TRUE(c.shows(probe.window().Grab())) << c.what;
        rest = after;
    }
}

TEST_F(Window, GameOpensItsWindowOnItsLoadingScreenAndKeepsTheSoundLibraryQuiet) {
    auto file = g_dir / "game.png";
    auto data = TestSupport::MakeTempDir("window-game");
    std::string err = (g_dir / "game-err.txt").string();
    // The sound library of the machine as it is (no dummy driver): without a sound card it has its say
    // on standard error unless the game keeps it off.
    std::string env = Environment();
    env.replace(env.find("SDL_AUDIODRIVER=dummy "), std::string("SDL_AUDIODRIVER=dummy ").size(), "");
    auto r = RunCommand(env + TESSALY_EXE + " --frames 1 --capture " + file.string() + " --data-dir " + data.string() +
                        " 2>" + err);
    EXPECT_EQ(r.exitCode, 0) << r.output;
    Picture p = Load(file);
    ASSERT_TRUE(p.pixels) << r.output;
    EXPECT_EQ(p.width, 540);
    EXPECT_EQ(p.height, 960);
    // The very first frame is the loading screen's own picture, not one plain colour.
    int differing = 0;
    const unsigned char* corner = p.At(0, 0);
    for (int y = 0; y < p.height; y += 4)
        for (int x = 0; x < p.width; x += 4) {
            const unsigned char* q = p.At(static_cast<float>(x) / p.width, static_cast<float>(y) / p.height);
            differing += std::abs(q[0] - corner[0]) + std::abs(q[1] - corner[1]) + std::abs(q[2] - corner[2]) > 60;
        }
    EXPECT_GT(differing, p.width * p.height / 16 / 10) << "the first frame is nearly one colour";
    EXPECT_EQ(RunCommand("grep -c '^ALSA lib' " + err).output, "0\n") << RunCommand("head -20 " + err).output;
    EXPECT_LE(std::stoi(RunCommand("grep -ci 'sound\\|audio' " + err).output), 1);
    std::filesystem::remove_all(data);
}

TEST_F(Window, GameWithoutADisplaySaysSoInOneLineAndRunsHeadless) {
    auto data = TestSupport::MakeTempDir("window-none");
    std::string err = (g_dir / "err.txt").string();
    // No display named, and one named that does not answer (SDL would fall back to a driver that shows
    // no window).
    // (The window system's libraries keep some memory of the failed connection; they are not ours.)
    for (std::string env : {"env -u DISPLAY -u WAYLAND_DISPLAY ", "env -u WAYLAND_DISPLAY DISPLAY=:999 ASAN_OPTIONS=detect_leaks=0 "}) {
        SCOPED_TRACE(env);
        auto r = RunCommand(env + TESSALY_EXE + " --frames 30 --data-dir " + data.string() + " 2>" + err);
        EXPECT_EQ(r.exitCode, 0) << RunCommand("grep -v '^<color' " + err + " | tail -5").output;
        EXPECT_EQ(nlohmann::json::parse(r.output)["frames"], 30);
        EXPECT_FALSE(nlohmann::json::parse(r.output).contains("frames_drawn")) << r.output;
        // One line says it (debug builds log more lines of their own after it).
        auto lines = RunCommand("grep -c 'display' " + err).output;
        EXPECT_EQ(lines, "1\n");
        auto line = RunCommand("grep 'display' " + err).output;
        EXPECT_NE(line.find("no display"), std::string::npos) << line;
        EXPECT_NE(line.find("running headless"), std::string::npos) << line;
        EXPECT_EQ(RunCommand("grep -c 'XDG_RUNTIME_DIR' " + err).output, "0\n");
        // A capture cannot be made without a window: that is an error, not a silent headless run.
        auto c = RunCommand(env + TESSALY_EXE + " --frames 2 --capture " + (g_dir / "none.png").string() +
                            " --data-dir " + data.string() + " 2>/dev/null");
        EXPECT_NE(c.exitCode, 0);
    }
    std::filesystem::remove_all(data);
}

} // namespace
