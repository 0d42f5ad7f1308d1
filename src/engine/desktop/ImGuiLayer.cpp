/*
 * Runs the registered panels through Dear ImGui and lays the result over the game in two steps.
 * Prepare builds the draw lists and feeds them to a frame signature; Draw then hands the same
 * lists to OpenGL, so it must come after Prepare in the frame. The panel list and the id counter
 * are shared by the whole program rather than held by a layer, so panels can be registered before
 * a layer exists.
 */
#include "engine/desktop/ImGuiLayer.h"

#include <cstdint>
#include <vector>

#include <SDL.h>
#include <imgui.h>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>

#include "engine/render/FrameSignature.h"

namespace Engine::Desktop {
namespace {
struct Panel {
    int id;
    std::function<void()> fn;
};
std::vector<Panel>& Panels() {
    // Built on first use, so AddPanel also works while other static objects are still being
    // constructed.
    static std::vector<Panel> list;
    return list;
}
int g_nextPanel = 1;
} // namespace

ImGuiLayer::ImGuiLayer(SDL_Window* window, void* glContext) {
    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    // No imgui.ini beside the game: panel placement is not part of the player's data.
    io.IniFilename = nullptr;
    ImGui::StyleColorsDark();
    ImGui_ImplSDL2_InitForOpenGL(window, glContext);
    ImGui_ImplOpenGL3_Init("#version 330 core");
}

ImGuiLayer::~ImGuiLayer() {
    ImGui_ImplOpenGL3_Shutdown();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext();
}

bool ImGuiLayer::ProcessEvent(const SDL_Event& event) {
    ImGui_ImplSDL2_ProcessEvent(&event);
    // ImGui still gets the event, but without panels no new ImGui frame runs and its capture flags
    // may be left from an earlier one, so the game keeps the input.
    if (Panels().empty()) return false;
    const ImGuiIO& io = ImGui::GetIO();
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEWHEEL:
    case SDL_MOUSEMOTION:
        return io.WantCaptureMouse;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
    case SDL_TEXTINPUT:
        return io.WantCaptureKeyboard;
    default:
        return false;
    }
}

void ImGuiLayer::Prepare(FrameSignature& signature) {
    // With nothing to show, ImGui costs nothing.
    prepared_ = !Panels().empty();
    signature.Put(prepared_);
    if (!prepared_) return;
    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    ImGui::NewFrame();
    // Runs over a copy, so a panel may add or remove panels, even itself; the change shows at the
    // next Prepare.
    auto panels = Panels();
    for (auto& p : panels) p.fn();
    ImGui::Render();
    const ImDrawData* data = ImGui::GetDrawData();
    signature.PutBytes(&data->DisplayPos, sizeof data->DisplayPos);
    signature.PutBytes(&data->DisplaySize, sizeof data->DisplaySize);
    signature.PutBytes(&data->FramebufferScale, sizeof data->FramebufferScale);
    signature.Put(data->CmdListsCount);
    for (int i = 0; i < data->CmdListsCount; ++i) {
        const ImDrawList* list = data->CmdLists[i];
        // Each length goes in before its bytes, so data cannot shift between neighbouring buffers
        // and still give the same signature.
        signature.Put(list->VtxBuffer.Size);
        signature.PutBytes(list->VtxBuffer.Data, static_cast<size_t>(list->VtxBuffer.Size) * sizeof(ImDrawVert));
        signature.Put(list->IdxBuffer.Size);
        signature.PutBytes(list->IdxBuffer.Data, static_cast<size_t>(list->IdxBuffer.Size) * sizeof(ImDrawIdx));
        signature.Put(list->CmdBuffer.Size);
        for (const ImDrawCmd& cmd : list->CmdBuffer) {
            signature.PutBytes(&cmd.ClipRect, sizeof cmd.ClipRect);
            signature.Put(reinterpret_cast<uintptr_t>(cmd.TextureId));
            signature.Put(cmd.VtxOffset);
            signature.Put(cmd.IdxOffset);
            signature.Put(cmd.ElemCount);
            signature.Put(reinterpret_cast<uintptr_t>(cmd.UserCallback));
        }
    }
}

void ImGuiLayer::Draw() {
    if (prepared_) ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

int ImGuiLayer::AddPanel(std::function<void()> panel) {
    // Ids start at 1, and a removed one is not given out again.
    int id = g_nextPanel++;
    Panels().push_back({id, std::move(panel)});
    return id;
}

void ImGuiLayer::RemovePanel(int id) { std::erase_if(Panels(), [id](const Panel& p) { return p.id == id; }); }

int ImGuiLayer::panelCount() { return static_cast<int>(Panels().size()); }

} // namespace Engine::Desktop
