// The desktop form of the engine: a window with an OpenGL 3.3 core context, drawn from the scene in
// each frame that differs from the one on the screen, feeding mouse, touch and keys to the engine's
// input and its sources to the speakers.
#pragma once
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace Engine::Desktop {

struct HostOptions {
    int width = 540;
    int height = 960;
    std::string title = "Window";
    /// Writes frame `captureFrame` (counted from 1) to this PNG file; that frame is drawn in any case.
    std::optional<std::filesystem::path> captureFile;
    long captureFrame = 1;
    bool audio = true;
    /// The widest screen (width / height) the game is laid out for: a wider window shows the game
    /// at this shape, centred between plain bars.
    float widestAspect = 9.0f / 16.0f;
};

class DesktopHost {
public:
    /// Whether a window can open here; otherwise `why` says what is missing.
    static bool DisplayAvailable(std::string* why = nullptr);
    /// Opens the window and hooks it into the frame loop; null with `error` set when it cannot.
    static std::unique_ptr<DesktopHost> Open(const HostOptions& options, std::string& error);
    ~DesktopHost();
    DesktopHost(const DesktopHost&) = delete;
    DesktopHost& operator=(const DesktopHost&) = delete;

    /// The game's screen in pixels (the engine's screen size): the drawable, or its centred part at
    /// the widest shape.
    int width() const;
    int height() const;
    /// Frames the loop ran with the window open, and those of them drawn: a frame that would draw
    /// what the window shows already is not drawn again.
    long framesRun() const;
    long framesDrawn() const;
    /// Whether the capture was written; `captureError` says why not.
    bool captured() const;
    const std::string& captureError() const;
    /// Mean seconds spent drawing a frame (from the start of drawing to the buffer swap).
    double meanDrawSeconds() const;

    /// Pumps window events into the input now (the frame loop does it before each frame).
    void PumpEvents();
    /// Draws the scene and shows it, unless that would draw exactly what the window shows (the
    /// frame loop does it after each frame). A resize or an exposed window draws in any case.
    void DrawFrame();
    /// GL draw calls of the last frame drawn.
    int lastDrawCalls() const;
    /// Issues the GL calls of the last drawn frame again (its draw list and its UI's quads) and shows
    /// them, with no engine step and no scene walk: the GL floor of a frame, for benchmarks.
    void DrawRecordedScene();

private:
    struct Impl;
    explicit DesktopHost(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

} // namespace Engine::Desktop
