#include "engine/desktop/DesktopHost.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <map>
#include <vector>

#include <SDL.h>
#include <stb_image_write.h>

#include "engine/Application.h"
#include "engine/Camera.h"
#include "engine/Debug.h"
#include "engine/EngineLoop.h"
#include "engine/GUI.h"
#include "engine/Input.h"
#include "engine/desktop/AudioMixer.h"
#include "engine/desktop/FontAtlas.h"
#include "engine/desktop/GL.h"
#include "engine/desktop/ImGuiLayer.h"
#include "engine/desktop/QuadBatch.h"
#include "engine/desktop/SceneRenderer.h"
#include "engine/desktop/TextureCache.h"
#include "engine/desktop/UIRenderer.h"
#include "engine/render/DrawList.h"
#include "engine/render/FrameSignature.h"
#include "engine/ui/Canvas.h"

namespace Engine::Desktop {
namespace {
KeyCode MapKey(SDL_Keycode k) {
    if (k >= SDLK_a && k <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (k - SDLK_a));
    if (k >= SDLK_0 && k <= SDLK_9) return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (k - SDLK_0));
    if (k >= SDLK_F1 && k <= SDLK_F12) return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (k - SDLK_F1));
    switch (k) {
    case SDLK_ESCAPE: return KeyCode::Escape;
    case SDLK_RETURN: case SDLK_KP_ENTER: return KeyCode::Return;
    case SDLK_SPACE: return KeyCode::Space;
    case SDLK_BACKSPACE: return KeyCode::Backspace;
    case SDLK_TAB: return KeyCode::Tab;
    case SDLK_DELETE: return KeyCode::Delete;
    case SDLK_UP: return KeyCode::UpArrow;
    case SDLK_DOWN: return KeyCode::DownArrow;
    case SDLK_LEFT: return KeyCode::LeftArrow;
    case SDLK_RIGHT: return KeyCode::RightArrow;
    case SDLK_LSHIFT: return KeyCode::LeftShift;
    case SDLK_RSHIFT: return KeyCode::RightShift;
    case SDLK_LCTRL: return KeyCode::LeftControl;
    case SDLK_RCTRL: return KeyCode::RightControl;
    default: return KeyCode::None;
    }
}
} // namespace

struct DesktopHost::Impl {
    HostOptions options;
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    std::unique_ptr<QuadBatch> batch;
    std::unique_ptr<TextureCache> textures;
    std::unique_ptr<FontAtlas> font;
    std::unique_ptr<UIRenderer> ui;
    std::unique_ptr<SceneRenderer> scene;
    std::unique_ptr<ImGuiLayer> imgui;
    std::unique_ptr<AudioMixer> audio;
    int width = 0, height = 0;
    /// The drawable and, inside it, where the game's screen goes (from its bottom left).
    int drawableWidth = 0, drawableHeight = 0, screenX = 0, screenY = 0;
    /// The game's screen drawn off the window when it is narrower than the drawable.
    GLuint screenFbo = 0, screenColor = 0, screenDepth = 0;
    /// Frames the loop ran, and those of them drawn (the others equalled the frame on the screen).
    long frames = 0, drawn = 0;
    /// What the frame on the screen was drawn from, and what this frame would draw.
    FrameSignature shown, next;
    /// Set when the window's picture may be gone or stale whatever the frame holds.
    bool redraw = true;
    bool captured = false;
    std::string captureError = "no frame was drawn";
    double drawSeconds = 0;
    bool mouseHeld = false;
    std::map<SDL_FingerID, int> fingers;
    int beforeHook = 0, afterHook = 0;
    int lastDrawCalls = 0;

    ~Impl() {
        if (beforeHook) EngineLoop::RemoveFrameCallback(beforeHook);
        if (afterHook) EngineLoop::RemoveFrameCallback(afterHook);
        audio.reset();
        if (context) {
            DropScreenBuffer();
            imgui.reset();
            ui.reset();
            scene.reset();
            font.reset();
            textures.reset();
            batch.reset();
            SDL_GL_DeleteContext(context);
        }
        if (window) SDL_DestroyWindow(window);
        // The video system stays up until the process ends: closing it unloads the GL driver, whose
        // own allocations would then look like leaks of ours.
    }

    /// Window points to the engine's screen pixels (y up from the bottom); points on the bars fall
    /// outside the screen.
    Vector2 ToScreen(float x, float y) const {
        int ww = 0, wh = 0;
        SDL_GetWindowSize(window, &ww, &wh);
        float sx = ww > 0 ? static_cast<float>(drawableWidth) / static_cast<float>(ww) : 1;
        float sy = wh > 0 ? static_cast<float>(drawableHeight) / static_cast<float>(wh) : 1;
        return {x * sx - static_cast<float>(screenX),
                static_cast<float>(drawableHeight) - y * sy - static_cast<float>(screenY)};
    }

    void DropScreenBuffer() {
        if (screenFbo) glDeleteFramebuffers(1, &screenFbo);
        if (screenColor) glDeleteTextures(1, &screenColor);
        if (screenDepth) glDeleteRenderbuffers(1, &screenDepth);
        screenFbo = screenColor = screenDepth = 0;
    }

    /// A framebuffer of the screen's size, with the depth and stencil the renderers use.
    void MakeScreenBuffer() {
        glGenTextures(1, &screenColor);
        glBindTexture(GL_TEXTURE_2D, screenColor);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glGenRenderbuffers(1, &screenDepth);
        glBindRenderbuffer(GL_RENDERBUFFER, screenDepth);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
        glGenFramebuffers(1, &screenFbo);
        glBindFramebuffer(GL_FRAMEBUFFER, screenFbo);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, screenColor, 0);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, screenDepth);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }

    void Resized() {
        SDL_GL_GetDrawableSize(window, &drawableWidth, &drawableHeight);
        width = drawableWidth;
        height = drawableHeight;
        screenX = screenY = 0;
        if (height > 0 && static_cast<float>(width) > static_cast<float>(height) * options.widestAspect) {
            width = std::max(1, static_cast<int>(std::lround(static_cast<float>(height) * options.widestAspect)));
            screenX = (drawableWidth - width) / 2;
        }
        redraw = true;
        DropScreenBuffer();
        if (width != drawableWidth) MakeScreenBuffer();
        scene->setScreenFramebuffer(screenFbo);
        SystemInfo::Current().screenWidth = width;
        SystemInfo::Current().screenHeight = height;
        // Root canvases follow the new screen size at once.
        Canvas::ForceUpdateCanvases();
    }

    /// Puts the screen drawn off the window into the window, between bars.
    void Present() {
        if (!screenFbo) return;
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, drawableWidth, drawableHeight);
        glDisable(GL_SCISSOR_TEST);
        glClearColor(0.05f, 0.05f, 0.07f, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, screenFbo);
        glBlitFramebuffer(0, 0, width, height, screenX, screenY, screenX + width, screenY + height,
                          GL_COLOR_BUFFER_BIT, GL_NEAREST);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }

    int FreePointer() const {
        for (int id = 0;; ++id) {
            if (id == 0 && mouseHeld) continue;
            bool used = false;
            for (const auto& [f, p] : fingers) used = used || p == id;
            if (!used) return id;
        }
    }

    /// Presses on an immediate-mode button count as its click.
    void ClickGUIAt(Vector2 screen) {
        for (const GUIDrawCall& call : GUI::Drawn()) {
            if (call.kind != GUIDrawCall::Kind::Button) continue;
            Rect r{call.rect.x, static_cast<float>(height) - call.rect.y - call.rect.height, call.rect.width,
                   call.rect.height};
            if (r.Contains(screen)) {
                GUI::ClickButton(call.text);
                return;
            }
        }
    }

    void Handle(const SDL_Event& e) {
        if (imgui && imgui->ProcessEvent(e)) return;
        switch (e.type) {
        case SDL_QUIT:
            Application::Quit();
            break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
            case SDL_WINDOWEVENT_SIZE_CHANGED: Resized(); break;
            // The window system may have lost the picture.
            case SDL_WINDOWEVENT_EXPOSED:
            case SDL_WINDOWEVENT_SHOWN:
            case SDL_WINDOWEVENT_MAXIMIZED: redraw = true; break;
            case SDL_WINDOWEVENT_FOCUS_GAINED: Application::SendFocus(true); break;
            case SDL_WINDOWEVENT_FOCUS_LOST: Application::SendFocus(false); break;
            case SDL_WINDOWEVENT_MINIMIZED: Application::SendPause(true); break;
            case SDL_WINDOWEVENT_RESTORED:
                redraw = true;
                Application::SendPause(false);
                break;
            default: break;
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            mouseHeld = true;
            Input::InjectPointerDown(ToScreen(static_cast<float>(e.button.x), static_cast<float>(e.button.y)), 0);
            break;
        case SDL_MOUSEBUTTONUP: {
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            mouseHeld = false;
            Vector2 p = ToScreen(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
            Input::InjectPointerUp(p, 0);
            ClickGUIAt(p);
            break;
        }
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;
            Input::InjectPointerMove(ToScreen(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)), 0);
            break;
        case SDL_MOUSEWHEEL: {
            int mx = 0, my = 0;
            SDL_GetMouseState(&mx, &my);
            Input::InjectScroll(ToScreen(static_cast<float>(mx), static_cast<float>(my)),
                                {static_cast<float>(e.wheel.x), static_cast<float>(e.wheel.y)});
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            int ww = 0, wh = 0;
            SDL_GetWindowSize(window, &ww, &wh);
            Vector2 p = ToScreen(e.tfinger.x * static_cast<float>(ww), e.tfinger.y * static_cast<float>(wh));
            auto it = fingers.find(e.tfinger.fingerId);
            if (e.type == SDL_FINGERDOWN) {
                if (it != fingers.end()) break;
                int id = FreePointer();
                fingers[e.tfinger.fingerId] = id;
                Input::InjectPointerDown(p, id);
            } else if (it != fingers.end()) {
                if (e.type == SDL_FINGERMOTION) {
                    Input::InjectPointerMove(p, it->second);
                } else {
                    Input::InjectPointerUp(p, it->second);
                    fingers.erase(it);
                }
            }
            break;
        }
        case SDL_KEYDOWN:
            if (e.key.repeat) break;
            if (KeyCode k = MapKey(e.key.keysym.sym); k != KeyCode::None) Input::InjectKeyDown(k);
            break;
        case SDL_KEYUP:
            if (KeyCode k = MapKey(e.key.keysym.sym); k != KeyCode::None) Input::InjectKeyUp(k);
            break;
        case SDL_TEXTINPUT:
            Input::InjectText(e.text.text);
            break;
        default:
            break;
        }
    }

    /// Writes the window's picture, bars and all, as the player sees it.
    void Capture() {
        int w = drawableWidth, h = drawableHeight;
        std::vector<unsigned char> pixels(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadBuffer(GL_BACK);
        glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        // The window has no use for alpha; a capture shows what the player sees.
        for (size_t i = 3; i < pixels.size(); i += 4) pixels[i] = 255;
        stbi_flip_vertically_on_write(1);
        std::string file = options.captureFile->string();
        if (stbi_write_png(file.c_str(), w, h, 4, pixels.data(), w * 4)) {
            captured = true;
            captureError.clear();
        } else {
            captureError = "cannot write " + file;
        }
    }

    /// Draws the frame and shows it, unless it would draw exactly what the window shows already.
    void Draw() {
        ++frames;
        if (frames % 300 == 0) textures->Collect();
        auto start = std::chrono::steady_clock::now();
        // The UI is recorded first: with the draw list it says whether anything on the screen changed.
        batch->Begin(width, height);
        batch->ClearMasks();
        ui->DrawCanvases(width, height);
        ui->DrawGUI(width, height);
        next.Clear();
        next.Put(drawableWidth);
        next.Put(drawableHeight);
        next.Put(screenX);
        next.Put(screenY);
        next.Put(DrawList::Last());
        batch->Sign(next);
        if (imgui) imgui->Prepare(next);
        const bool capture = options.captureFile && frames == options.captureFrame;
        if (!redraw && !capture && next == shown) return;
        shown.swap(next);
        redraw = false;

        scene->Draw(DrawList::Last(), width, height);
        glBindFramebuffer(GL_FRAMEBUFFER, screenFbo);
        glViewport(0, 0, width, height);
        if (!scene->drewScreen()) {
            // No camera draws to the screen: a plain background under the overlays.
            glClearColor(0.12f, 0.14f, 0.2f, 1);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        }
        batch->Submit();
        Present();
        if (imgui) imgui->Draw();
        lastDrawCalls = scene->drawCalls() + batch->drawCalls();
        ++drawn;
        if (capture) Capture();
        SDL_GL_SwapWindow(window);
        drawSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
};

DesktopHost::DesktopHost(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
DesktopHost::~DesktopHost() = default;

bool DesktopHost::DisplayAvailable(std::string* why) {
    const char* x = std::getenv("DISPLAY");
    const char* w = std::getenv("WAYLAND_DISPLAY");
    const bool hasX = x && *x, hasWayland = w && *w;
    if (!hasX && !hasWayland) {
        if (why) *why = "no display (DISPLAY is not set)";
        return false;
    }
    // Only a window system a person sees: without this SDL falls back to drivers that show nothing.
    // Wayland is not tried without WAYLAND_DISPLAY, where its library prints complaints of its own.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, hasX && hasWayland ? "x11,wayland" : hasX ? "x11" : "wayland");
    auto where = [&] {
        std::string named;
        if (hasX) named = std::string("DISPLAY=") + x;
        if (hasWayland) named += std::string(named.empty() ? "" : ", ") + "WAYLAND_DISPLAY=" + w;
        return named;
    };
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        if (why) *why = "no display (" + where() + " cannot be opened: " + SDL_GetError() + ")";
        return false;
    }
    const char* driver = SDL_GetCurrentVideoDriver();
    const std::string name = driver ? driver : "";
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    if (name != "x11" && name != "wayland") {
        if (why) *why = "no display (" + where() + " gives no window system, only \"" + name + "\")";
        return false;
    }
    return true;
}

std::unique_ptr<DesktopHost> DesktopHost::Open(const HostOptions& options, std::string& error) {
    auto impl = std::make_unique<Impl>();
    impl->options = options;
    // Touches arrive as touches; the mouse events SDL would make of them would press twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("cannot start the video system: ") + SDL_GetError();
        return nullptr;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    impl->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                    options.width, options.height,
                                    SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!impl->window) {
        error = std::string("cannot open the window: ") + SDL_GetError();
        return nullptr;
    }
    impl->context = SDL_GL_CreateContext(impl->window);
    if (!impl->context) {
        error = std::string("no OpenGL 3.3 core context: ") + SDL_GetError();
        return nullptr;
    }
    SDL_GL_MakeCurrent(impl->window, impl->context);
    // The frame loop paces the frames itself; waiting for the display as well would halve the rate.
    SDL_GL_SetSwapInterval(0);
    try {
        impl->batch = std::make_unique<QuadBatch>();
        impl->textures = std::make_unique<TextureCache>();
        impl->scene = std::make_unique<SceneRenderer>(*impl->textures);
    } catch (const std::exception& e) {
        error = e.what();
        return nullptr;
    }
    std::filesystem::path fontFile = Application::resourcesPath() / "Fonts" / "DejaVuSans.ttf";
    try {
        impl->font = std::make_unique<FontAtlas>(fontFile.string(), 48.0f);
    } catch (const std::exception& e) {
        Debug::LogWarning(std::string("Desktop: texts are not drawn: ") + e.what());
    }
    impl->ui = std::make_unique<UIRenderer>(*impl->batch, *impl->textures, impl->font.get());
    impl->imgui = std::make_unique<ImGuiLayer>(impl->window, impl->context);
    if (options.audio) impl->audio = std::make_unique<AudioMixer>();
    impl->Resized();
    SDL_StartTextInput();

    Impl* raw = impl.get();
    impl->beforeHook = EngineLoop::AddFrameCallback(FramePhase::BeforeUpdate, [raw] {
        SDL_Event e;
        while (SDL_PollEvent(&e)) raw->Handle(e);
    });
    impl->afterHook = EngineLoop::AddFrameCallback(FramePhase::AfterFrame, [raw] { raw->Draw(); });
    return std::unique_ptr<DesktopHost>(new DesktopHost(std::move(impl)));
}

int DesktopHost::width() const { return impl_->width; }
int DesktopHost::height() const { return impl_->height; }
long DesktopHost::framesRun() const { return impl_->frames; }
long DesktopHost::framesDrawn() const { return impl_->drawn; }
bool DesktopHost::captured() const { return impl_->captured; }
const std::string& DesktopHost::captureError() const { return impl_->captureError; }
double DesktopHost::meanDrawSeconds() const {
    return impl_->drawn > 0 ? impl_->drawSeconds / static_cast<double>(impl_->drawn) : 0;
}

void DesktopHost::PumpEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) impl_->Handle(e);
}

void DesktopHost::DrawFrame() { impl_->Draw(); }

int DesktopHost::lastDrawCalls() const { return impl_->lastDrawCalls; }

void DesktopHost::DrawRecordedScene() {
    Impl& d = *impl_;
    // Every camera and the shadow map drawn again: the floor is the whole scene's cost.
    d.scene->ForgetKept();
    d.scene->Draw(DrawList::Last(), d.width, d.height);
    glBindFramebuffer(GL_FRAMEBUFFER, d.screenFbo);
    glViewport(0, 0, d.width, d.height);
    if (!d.scene->drewScreen()) {
        glClearColor(0.12f, 0.14f, 0.2f, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    }
    // The UI's quads as the last drawn frame recorded them.
    d.batch->Submit();
    d.Present();
    d.lastDrawCalls = d.scene->drawCalls() + d.batch->drawCalls();
    SDL_GL_SwapWindow(d.window);
    // Drawn outside the frame loop: the next frame draws again whatever it holds.
    d.redraw = true;
}

} // namespace Engine::Desktop
