// Dear ImGui in the window: panels registered here are drawn on top of the game every frame.
#pragma once
#include <functional>

union SDL_Event;
struct SDL_Window;

namespace Engine {
class FrameSignature;
}

namespace Engine::Desktop {

class ImGuiLayer {
public:
    ImGuiLayer(SDL_Window* window, void* glContext);
    ~ImGuiLayer();
    ImGuiLayer(const ImGuiLayer&) = delete;
    ImGuiLayer& operator=(const ImGuiLayer&) = delete;

    /// Feeds a window event; true when ImGui takes it (the pointer is over one of its windows).
    bool ProcessEvent(const SDL_Event& event);
    /// Runs the panels for this frame and adds what they would draw to `signature`.
    void Prepare(FrameSignature& signature);
    /// Draws the prepared panels over what is on the screen.
    void Draw();

    /// A panel: a function that makes ImGui calls, run once a frame. Returns its id.
    static int AddPanel(std::function<void()> panel);
    static void RemovePanel(int id);
    static int panelCount();

private:
    bool prepared_ = false;
};

} // namespace Engine::Desktop
