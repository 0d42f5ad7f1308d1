// The game running in its own window on a test display: started as a process, seen through the
// window system's copy of its window, clicked through xdotool as a player's mouse would.
#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace TestSupport {

/// An RGB picture, rows from the top.
struct Shot {
    int width = 0, height = 0;
    std::vector<uint8_t> rgb;
    bool empty() const { return rgb.empty(); }
    /// The pixel at fractions of the width and height, measured from the top left.
    const uint8_t* At(float fx, float fy) const;
    const uint8_t* Pixel(int x, int y) const { return &rgb[(static_cast<size_t>(y) * width + x) * 3]; }
};

class GameWindow {
public:
    /// Starts `command` (run by the shell, output into `log`) on `display`.
    GameWindow(std::string display, const std::string& command, std::filesystem::path log);
    ~GameWindow();
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    /// Waits (up to `seconds`) for the window named `title`; false when it never shows.
    bool WaitForWindow(const std::string& title, double seconds);
    /// The window's picture as the window system holds it; empty when it cannot be read.
    Shot Grab() const;
    /// Takes pictures until `done` holds for one (up to `seconds`); the last picture taken.
    Shot GrabUntil(const std::function<bool(const Shot&)>& done, double seconds, bool* met = nullptr) const;
    /// A left click at a window pixel, through the window system.
    void Click(int x, int y) const;
    /// Moves the pointer to a window pixel and rests there (before a click on a panel over the game).
    void Point(int x, int y) const;
    /// Turns the mouse wheel `notches` steps towards the user (scrolls down) over a window pixel.
    void Wheel(int x, int y, int notches) const;
    /// Key presses into the window, through the window system (xdotool key names: "F1", "ctrl+a").
    void Key(const std::string& keys) const;
    /// Text typed into the window as key presses.
    void Type(const std::string& text) const;
    /// Resizes the window and waits for the window system to apply it.
    void Resize(int width, int height) const;
    /// Asks the game to stop (as Ctrl-C would) and waits for it; false when it had to be killed.
    bool Stop();
    /// Whether the game still runs.
    bool Running();
    /// What the game printed so far.
    std::string Log() const;

private:
    std::string display_;
    std::filesystem::path log_;
    pid_t pid_ = -1;
    unsigned long window_ = 0;
};

} // namespace TestSupport
