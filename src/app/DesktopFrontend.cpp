/*
 * Opens the desktop window and adapts it to the launcher's Frontend interface. The factory returns
 * null with a reason when there is no display or the host does not open; otherwise the frontend
 * owns the host until the run ends. The debug panel is added once the game is installed and
 * removed with the frontend.
 */
#include "app/DesktopFrontend.h"

#include "app/DebugPanelWindow.h"
#include "engine/desktop/DesktopHost.h"

namespace App {
namespace {
class DesktopFrontend : public Frontend {
public:
    explicit DesktopFrontend(std::unique_ptr<Engine::Desktop::DesktopHost> host, bool capturing)
        : host_(std::move(host)), capturing_(capturing) {}
    // The body runs before the members are destroyed, so the panel is removed while host_ still
    // exists.
    ~DesktopFrontend() override { DebugPanelWindow::Remove(); }
    void GameInstalled() override { DebugPanelWindow::Install(); }
    bool Finish(std::string& error) override {
        if (capturing_ && !host_->captured()) {
            error = "no capture: " + host_->captureError();
            return false;
        }
        return true;
    }
    void Summarize(nlohmann::json& summary) const override {
        // Frames equal to the one on the screen are not drawn again.
        summary["frames_drawn"] = host_->framesDrawn();
    }

private:
    std::unique_ptr<Engine::Desktop::DesktopHost> host_;
    bool capturing_;
};
} // namespace

std::unique_ptr<Frontend> OpenDesktopFrontend(const Options& options, std::string& whyNot) {
    if (!Engine::Desktop::DesktopHost::DisplayAvailable(&whyNot)) return nullptr;
    Engine::Desktop::HostOptions host;
    host.title = "Tessaly";
    // The captured frame is the run's frame limit, so --frames 120 asks for frame 120.
    // ParseOptions has already refused a capture without a positive count.
    if (options.captureFile) {
        host.captureFile = options.captureFile;
        host.captureFrame = options.frames;
    }
    auto opened = Engine::Desktop::DesktopHost::Open(host, whyNot);
    if (!opened) return nullptr;
    return std::make_unique<DesktopFrontend>(std::move(opened), options.captureFile.has_value());
}

} // namespace App
