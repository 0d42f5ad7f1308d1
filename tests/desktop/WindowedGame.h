// A fixture that runs the game as a process in its window on a private test display, over a fresh folder.
#pragma once
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <stb_image_write.h>

#include "GameWindow.h"
#include "XvfbDisplay.h"
#include "support/EngineTest.h"

namespace TestSupport {

class WindowedGame : public ::testing::Test {
protected:
    static void SetUpTestSuite() { display_ = std::make_unique<XvfbDisplay>(); }
    static void TearDownTestSuite() { display_.reset(); }

    /// Checks the display and makes the test's fresh folder, named after `tag`.
    void MakeFolder(const std::string& tag) {
        ASSERT_TRUE(display_->ok()) << display_->error();
        dir_ = MakeTempDir(tag);
    }
    /// Starts the game on the data folder, as a player does.
    void Start() {
        std::string command = "env SDL_AUDIODRIVER=dummy LP_NUM_THREADS=2 ASAN_OPTIONS=detect_leaks=0 " +
                              std::string(TESSALY_EXE) + " --data-dir " + (dir_ / "data").string();
        game_ = std::make_unique<GameWindow>(display_->name(), "env DISPLAY=" + display_->name() + " " + command,
                                             dir_ / "game.log");
        ASSERT_TRUE(game_->WaitForWindow("Tessaly", 120)) << game_->Log();
    }
    void TearDown() override {
        game_.reset();
        std::filesystem::remove_all(dir_);
    }
    /// Keeps a picture beside the test's output when a check fails, to see what the window showed.
    void Keep(const Shot& s, const std::string& name) {
        if ((!HasFailure() && !std::getenv("TESSALY_KEEP_SHOTS")) || s.empty()) return;
        auto file = std::filesystem::temp_directory_path() / ("tessaly-" + name + ".png");
        stbi_write_png(file.c_str(), s.width, s.height, 3, s.rgb.data(), s.width * 3);
        if (HasFailure()) ADD_FAILURE() << "the window's picture is in " << file;
    }

    inline static std::unique_ptr<XvfbDisplay> display_;
    std::filesystem::path dir_;
    std::unique_ptr<GameWindow> game_;
};

} // namespace TestSupport
