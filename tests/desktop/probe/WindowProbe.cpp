// A window with a known test screen, for the window tests: it draws colours, a sprite, a fill, a mask,
// a round mask, a sliced frame, a faded group, two canvases out of creation order and a text, and
// reports a click on its button. With --commands it reads lines on its standard input, each frame:
// "text", "colour", "fill", "alpha" and "toy" change one thing on the screen, "report" prints the
// frames run and drawn, "quit" stops.
// --text sets the text it shows.
//   tessaly_window_probe --resources DIR [--frames N] [--capture FILE] [--quit-on-click] [--commands]
//                        [--text TEXT]
#include <poll.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include <stb_image_write.h>
#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include "engine/Application.h"
#include "engine/EngineLoop.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Light.h"
#include "engine/MainThread.h"
#include "engine/Resources.h"
#include "engine/Screen.h"
#include "engine/Sprite.h"
#include "engine/Time.h"
#include "engine/desktop/DesktopHost.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

using namespace Engine;

namespace {
/// A texture 192 × 64: at the bottom left a yellow and a magenta square of 32 (sprites "left" and
/// "right"); a white disc of 64 on transparency ("disc"); a 64 square framed red 16 wide around green,
/// with that frame as its border ("frame").
void WriteAtlas(const std::filesystem::path& resources) {
    std::filesystem::create_directories(resources / "Textures");
    constexpr int kW = 192, kH = 64;
    static unsigned char pixels[kW * kH * 4];
    for (int row = 0; row < kH; ++row)
        for (int x = 0; x < kW; ++x) {
            int y = kH - 1 - row; // sprite rectangles count from the bottom
            unsigned char* p = pixels + (row * kW + x) * 4;
            p[0] = p[1] = p[2] = p[3] = 0;
            if (x < 64 && y < 32) {
                bool left = x < 32;
                p[0] = 255, p[1] = left ? 255 : 0, p[2] = left ? 0 : 255, p[3] = 255;
            } else if (x >= 64 && x < 128) {
                float dx = static_cast<float>(x - 96) + 0.5f, dy = static_cast<float>(y - 32) + 0.5f;
                if (dx * dx + dy * dy <= 32.0f * 32.0f) p[0] = p[1] = p[2] = p[3] = 255;
            } else if (x >= 128) {
                int fx = x - 128;
                bool edge = fx < 16 || fx >= 48 || y < 16 || y >= 48;
                p[0] = edge ? 255 : 0, p[1] = edge ? 0 : 255, p[2] = 0, p[3] = 255;
            }
        }
    stbi_write_png((resources / "Textures" / "probe.png").c_str(), kW, kH, 4, pixels, kW * 4);
    std::ofstream(resources / "Textures" / "probe.json")
        << R"({"texture": {"width": 192, "height": 64}, "sprites": [)"
        << R"({"name": "left", "x": 0, "y": 0, "width": 32, "height": 32},)"
        << R"({"name": "right", "x": 32, "y": 0, "width": 32, "height": 32},)"
        << R"({"name": "disc", "x": 64, "y": 0, "width": 64, "height": 64},)"
        << R"({"name": "frame", "x": 128, "y": 0, "width": 64, "height": 64, "border": [16, 16, 16, 16]}]})";
}

/// An image in the parent's rectangle between the fractions `min` and `max`.
Image* Box(const char* name, Transform* parent, Vector2 min, Vector2 max, Color color) {
    GameObject* go = GameObject::CreateWith<RectTransform>(name, parent);
    auto* rt = static_cast<RectTransform*>(go->transform());
    rt->SetLayout(min, max, {0.5f, 0.5f}, {0, 0}, {0, 0});
    auto* image = go->AddComponent<Image>();
    image->setColor(color);
    return image;
}

Canvas* ScreenCanvas(const char* name, int order) {
    GameObject* go = GameObject::CreateWith<RectTransform>(name);
    auto* scaler = go->AddComponent<CanvasScaler>();
    scaler->uiScaleMode = ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {1080, 1920};
    scaler->matchWidthOrHeight = 0.5f;
    auto* canvas = go->AddComponent<Canvas>();
    canvas->setSortingOrder(order);
    go->AddComponent<GraphicRaycaster>();
    return canvas;
}

/// What the commands change.
struct Targets {
    Text* text = nullptr;
    Image* red = nullptr;
    Image* fill = nullptr;
    CanvasGroup* faded = nullptr;
    Transform* toy = nullptr;
};

Targets BuildScreen(bool quitOnClick) {
    Targets screen;
    // Created first but drawn last: the higher order wins over the blue square below it.
    Canvas* top = ScreenCanvas("Top", 10);
    Box("Blue", top->transform(), {0.0f, 0.0f}, {0.2f, 0.1f}, {0, 0, 1, 1});

    Canvas* base = ScreenCanvas("Base", 0);
    Transform* root = base->transform();
    Box("Under", root, {0.0f, 0.0f}, {0.2f, 0.1f}, {1, 1, 0, 1});
    screen.red = Box("Red", root, {0, 0.9f}, {1, 1}, {1, 0, 0, 1});
    Image* fill = Box("Fill", root, {0, 0.75f}, {1, 0.85f}, {0, 1, 0, 1});
    fill->setType(Image::Type::Filled);
    fill->setFillMethod(Image::FillMethod::Horizontal);
    fill->setFillAmount(0.5f);
    screen.fill = fill;

    // A white square in a group at half alpha, over black.
    Box("Black", root, {0.0f, 0.55f}, {0.5f, 0.7f}, {0, 0, 0, 1});
    Image* faded = Box("Faded", root, {0.0f, 0.55f}, {0.5f, 0.7f}, {1, 1, 1, 1});
    screen.faded = faded->gameObject()->AddComponent<CanvasGroup>();
    screen.faded->setAlpha(0.5f);

    // A mask over the right half; its child reaches the whole width but shows only inside it.
    Image* mask = Box("Mask", root, {0.5f, 0.55f}, {1.0f, 0.7f}, {1, 1, 1, 1});
    mask->gameObject()->AddComponent<Mask>()->showMaskGraphic = false;
    Image* masked = Box("Masked", mask->transform(), {-1.0f, 0.0f}, {1.0f, 1.0f}, {1, 0.5f, 0, 1});
    (void)masked;

    auto atlas = Resources::LoadSpriteAtlas("Textures/probe");
    Image* sprite = Box("Sprite", root, {0.0f, 0.4f}, {0.5f, 0.5f}, {1, 1, 1, 1});
    if (atlas) sprite->setSprite(atlas->GetSprite("right"));

    // A round mask: its child fills the mask's whole rectangle but shows only inside the disc.
    Image* round = Box("RoundMask", root, {0.0f, 0.3f}, {0.25f, 0.4f}, {1, 1, 1, 1});
    if (atlas) round->setSprite(atlas->GetSprite("disc"));
    round->gameObject()->AddComponent<Mask>()->showMaskGraphic = false;
    Box("InRound", round->transform(), {0.0f, 0.0f}, {1.0f, 1.0f}, {0, 1, 1, 1});

    // A sliced frame: its red edges keep 16 units however wide the image; simple would stretch them.
    Image* framed = Box("Sliced", root, {0.5f, 0.3f}, {1.0f, 0.4f}, {1, 1, 1, 1});
    if (atlas) framed->setSprite(atlas->GetSprite("frame"));
    framed->setType(Image::Type::Sliced);

    Image* panel = Box("TextPanel", root, {0.5f, 0.4f}, {1.0f, 0.5f}, {0, 0, 0, 1});
    GameObject* label = GameObject::CreateWith<RectTransform>("Label", panel->transform());
    static_cast<RectTransform*>(label->transform())->Stretch();
    auto* text = label->AddComponent<Text>();
    text->setText("Tessaly");
    text->setFontSize(90);
    text->setAlignment(TextAnchor::MiddleCenter);
    text->setColor({1, 1, 1, 1});
    screen.text = text;

    // A lit red box seen by a camera that draws into a texture, shown in a raw image.
    GameObject* camGo = GameObject::Create("ToyCamera");
    auto* cam = camGo->AddComponent<Camera>();
    cam->targetTexture = std::make_shared<RenderTexture>(256, 256, 24);
    cam->backgroundColor = {0.5f, 0.5f, 0.5f, 1};
    camGo->transform()->setPosition({0, 0, -5});
    GameObject* sun = GameObject::Create("Sun");
    sun->AddComponent<Light>();
    sun->transform()->setRotation(Quaternion::Euler(30, 20, 0));
    GameObject* toy = GameObject::Create("Toy");
    toy->AddComponent<MeshFilter>()->sharedMesh = Mesh::CreateBox({2, 2, 2});
    auto material = std::make_shared<Material>(Shader::Find("Lit"));
    material->setColor({1, 0, 0, 1});
    toy->AddComponent<MeshRenderer>()->sharedMaterials = {material};
    screen.toy = toy->transform();
    GameObject* view = GameObject::CreateWith<RectTransform>("ToyView", root);
    static_cast<RectTransform*>(view->transform())->SetLayout({0.75f, 0.0f}, {1.0f, 0.12f}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    view->AddComponent<RawImage>()->setTexture(cam->targetTexture);

    Image* button = Box("Button", root, {0.3f, 0.15f}, {0.7f, 0.3f}, {0.2f, 0.8f, 0.9f, 1});
    auto* b = button->gameObject()->AddComponent<Button>();
    b->onClick.AddListener([quitOnClick] {
        std::printf("clicked %dx%d\n", Screen::width(), Screen::height());
        std::fflush(stdout);
        if (quitOnClick) Application::Quit();
    });
    return screen;
}

/// Runs the lines that arrived on the standard input since the last frame.
void RunCommands(const Targets& screen, const Desktop::DesktopHost& host, std::string& pending) {
    pollfd in{0, POLLIN, 0};
    while (poll(&in, 1, 0) > 0) {
        char buffer[256];
        ssize_t n = read(0, buffer, sizeof buffer);
        if (n <= 0) {
            Application::Quit();
            break;
        }
        pending.append(buffer, static_cast<size_t>(n));
    }
    for (size_t end; (end = pending.find('\n')) != std::string::npos; pending.erase(0, end + 1)) {
        std::string c = pending.substr(0, end);
        if (c == "text") screen.text->setText("");
        else if (c == "colour") screen.red->setColor({0, 1, 0, 1});
        else if (c == "fill") screen.fill->setFillAmount(1);
        else if (c == "alpha") screen.faded->setAlpha(1);
        else if (c == "toy") screen.toy->setPosition({10, 0, 0});
        else if (c == "quit") Application::Quit();
        else if (c == "report") {
            std::printf("report run %ld drawn %ld\n", host.framesRun(), host.framesDrawn());
            std::fflush(stdout);
        }
    }
}
} // namespace

int main(int argc, char** argv) {
    std::filesystem::path resources;
    Desktop::HostOptions options;
    options.title = "Tessaly probe";
    long frames = 300;
    bool quitOnClick = false;
    bool commands = false;
    std::optional<std::string> text;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--resources" && i + 1 < argc) resources = argv[++i];
        else if (a == "--frames" && i + 1 < argc) frames = std::stol(argv[++i]);
        else if (a == "--capture" && i + 1 < argc) options.captureFile = argv[++i];
        else if (a == "--quit-on-click") quitOnClick = true;
        else if (a == "--commands") commands = true;
        else if (a == "--text" && i + 1 < argc) text = argv[++i];
        else {
            std::fprintf(stderr, "unknown option %s\n", a.c_str());
            return 2;
        }
    }
    MainThread::BindCurrentThread();
    Application::SetResourcesPath(resources);
    WriteAtlas(resources);
    options.captureFrame = frames;
    std::string error;
    auto host = Desktop::DesktopHost::Open(options, error);
    if (!host) {
        std::fprintf(stderr, "probe: %s\n", error.c_str());
        return 1;
    }
    Time::setTargetFrameRate(30);
    Targets screen = BuildScreen(quitOnClick);
    if (text) screen.text->setText(*text);
    std::string pending;
    if (commands)
        EngineLoop::AddFrameCallback(FramePhase::BeforeUpdate,
                                     [&] { RunCommands(screen, *host, pending); });
    long ran = EngineLoop::RunRealtime(frames);
    std::printf("frames %ld screen %dx%d drawn %ld\n", ran, host->width(), host->height(), host->framesDrawn());
    int code = options.captureFile && !host->captured() ? 1 : 0;
    host.reset();
    EngineLoop::Reset();
#if defined(__SANITIZE_ADDRESS__)
    // While the GL driver is loaded; see the game's main.
    __lsan_do_leak_check();
#endif
    return code;
}
