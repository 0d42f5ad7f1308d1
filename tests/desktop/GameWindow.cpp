// The game running in its own window on a test display: started as a process, seen through the
// window system's copy of its window, clicked through xdotool as a player's mouse would.
#include "GameWindow.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include "support/Process.h"

namespace TestSupport {
namespace {

using Clock = std::chrono::steady_clock;

int Shift(unsigned long mask) {
    int s = 0;
    while (mask && !(mask & 1)) {
        mask >>= 1;
        ++s;
    }
    return s;
}

/// A window that went away between two calls is no reason to end the test program.
int IgnoreXError(Display*, XErrorEvent*) { return 0; }

/// The game is another process drawing in real time: waiting for it is polling its window.
void Pause() { std::this_thread::sleep_for(std::chrono::milliseconds(100)); }

} // namespace

const uint8_t* Shot::At(float fx, float fy) const {
    int x = std::clamp(static_cast<int>(fx * static_cast<float>(width)), 0, width - 1);
    int y = std::clamp(static_cast<int>(fy * static_cast<float>(height)), 0, height - 1);
    return Pixel(x, y);
}

GameWindow::GameWindow(std::string display, const std::string& command, std::filesystem::path log)
    : display_(std::move(display)), log_(std::move(log)) {
    pid_ = fork();
    if (pid_ == 0) {
        setpgid(0, 0);
        int fd = open(log_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd >= 0) {
            dup2(fd, 1);
            dup2(fd, 2);
            close(fd);
        }
        std::string line = "exec " + command;
        execl("/bin/sh", "sh", "-c", line.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
}

GameWindow::~GameWindow() { Stop(); }

bool GameWindow::Stop() {
    if (pid_ <= 0) return true;
    kill(pid_, SIGTERM);
    auto end = Clock::now() + std::chrono::seconds(20);
    int status = 0;
    bool stopped = true;
    while (waitpid(pid_, &status, WNOHANG) == 0) {
        if (Clock::now() > end) {
            kill(pid_, SIGKILL);
            waitpid(pid_, &status, 0);
            stopped = false;
            break;
        }
        Pause();
    }
    pid_ = -1;
    return stopped;
}

bool GameWindow::Running() {
    if (pid_ <= 0) return false;
    int status = 0;
    if (waitpid(pid_, &status, WNOHANG) == pid_) pid_ = -1;
    return pid_ > 0;
}

std::string GameWindow::Log() const {
    std::ifstream in(log_);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

bool GameWindow::WaitForWindow(const std::string& title, double seconds) {
    auto end = Clock::now() + std::chrono::duration<double>(seconds);
    while (Clock::now() < end && Running()) {
        auto r = RunCommand("DISPLAY=" + display_ + " xdotool search --name '^" + title + "$' 2>/dev/null | head -1");
        if (!r.output.empty()) {
            window_ = std::stoul(r.output);
            // Mapped is not yet drawn: wait for the first frames as well.
            RunCommand("DISPLAY=" + display_ + " xdotool search --sync --onlyvisible --name '^" + title + "$' >/dev/null");
            return true;
        }
        Pause();
    }
    return false;
}

Shot GameWindow::Grab() const {
    Shot shot;
    if (!window_) return shot;
    XSetErrorHandler(IgnoreXError);
    Display* d = XOpenDisplay(display_.c_str());
    if (!d) return shot;
    XWindowAttributes a;
    if (XGetWindowAttributes(d, window_, &a) && a.width > 0 && a.height > 0) {
        XImage* image = XGetImage(d, window_, 0, 0, static_cast<unsigned>(a.width), static_cast<unsigned>(a.height),
                                  AllPlanes, ZPixmap);
        if (image) {
            shot.width = a.width;
            shot.height = a.height;
            shot.rgb.resize(static_cast<size_t>(a.width) * a.height * 3);
            int rs = Shift(image->red_mask), gs = Shift(image->green_mask), bs = Shift(image->blue_mask);
            for (int y = 0; y < a.height; ++y)
                for (int x = 0; x < a.width; ++x) {
                    unsigned long p = XGetPixel(image, x, y);
                    uint8_t* o = &shot.rgb[(static_cast<size_t>(y) * a.width + x) * 3];
                    o[0] = static_cast<uint8_t>((p & image->red_mask) >> rs);
                    o[1] = static_cast<uint8_t>((p & image->green_mask) >> gs);
                    o[2] = static_cast<uint8_t>((p & image->blue_mask) >> bs);
                }
            XDestroyImage(image);
        }
    }
    XCloseDisplay(d);
    return shot;
}

Shot GameWindow::GrabUntil(const std::function<bool(const Shot&)>& done, double seconds, bool* met) const {
    auto end = Clock::now() + std::chrono::duration<double>(seconds);
    Shot shot;
    if (met) *met = false;
    do {
        shot = Grab();
        if (!shot.empty() && done(shot)) {
            if (met) *met = true;
            return shot;
        }
        Pause();
    } while (Clock::now() < end);
    return shot;
}

void GameWindow::Click(int x, int y) const {
    RunCommand("DISPLAY=" + display_ + " xdotool mousemove --window " + std::to_string(window_) + " " +
               std::to_string(x) + " " + std::to_string(y) + " click 1");
}

void GameWindow::Point(int x, int y) const {
    // A panel drawn over the game learns where the pointer is a frame after it moves.
    RunCommand("DISPLAY=" + display_ + " xdotool mousemove --window " + std::to_string(window_) + " " +
               std::to_string(x) + " " + std::to_string(y) + " sleep 0.15");
}

void GameWindow::Wheel(int x, int y, int notches) const {
    RunCommand("DISPLAY=" + display_ + " xdotool mousemove --window " + std::to_string(window_) + " " +
               std::to_string(x) + " " + std::to_string(y) + " sleep 0.15 click --repeat " + std::to_string(notches) +
               " --delay 20 5");
}

void GameWindow::Key(const std::string& keys) const {
    // Held for a few frames, as a finger holds a key.
    RunCommand("DISPLAY=" + display_ + " xdotool windowfocus --sync " + std::to_string(window_) + " keydown " + keys +
               " sleep 0.2 keyup " + keys + " sleep 0.2");
}

void GameWindow::Type(const std::string& text) const {
    RunCommand("DISPLAY=" + display_ + " xdotool windowfocus --sync " + std::to_string(window_) + " type --delay 80 '" +
               text + "'");
}

void GameWindow::Resize(int width, int height) const {
    // At the display's corner, so that the whole window stays on the screen (and can be read back).
    RunCommand("DISPLAY=" + display_ + " xdotool windowmove --sync " + std::to_string(window_) + " 0 0");
    RunCommand("DISPLAY=" + display_ + " xdotool windowsize --sync " + std::to_string(window_) + " " +
               std::to_string(width) + " " + std::to_string(height));
}

} // namespace TestSupport
