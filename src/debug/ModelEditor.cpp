#ifndef NDEBUG
#include "debug/ModelEditor.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <functional>
#include <filesystem>
#include <fstream>

#include "engine/Application.h"
#include "engine/Camera.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/LayerMask.h"
#include "engine/Resources.h"
#include "engine/Screen.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ModelLoader.h"
#include "engine/render/Shader.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "ui/ScreenTemplate.h"

using namespace Engine;

ModelEditor* ModelEditor::instance = nullptr;
ObjModelLoader* ObjModelLoader::instance = nullptr;

namespace {
constexpr const char* kNoModel = "请确认obj模型文件是否存在! ";
constexpr const char* kNoTexture = "请确认texture文件是否存在! ";
constexpr const char* kModelExtension = ".gltf";
constexpr const char* kTextureExtension = ".png";

Ref<ModelEditor> g_open;
// The filmed model stands far below the board, out of the game cameras' sight.
const Vector3 kStage{0, -1000, 0};

/// Width and height from a PNG file's header; none when it is not a PNG.
std::optional<std::pair<int, int>> PngSize(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    unsigned char head[24] = {};
    if (!in.read(reinterpret_cast<char*>(head), sizeof head)) return std::nullopt;
    static const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (!std::equal(signature, signature + 8, head) || std::string(reinterpret_cast<char*>(head + 12), 4) != "IHDR")
        return std::nullopt;
    auto word = [&](int at) {
        return static_cast<int>((uint32_t(head[at]) << 24 | uint32_t(head[at + 1]) << 16 | uint32_t(head[at + 2]) << 8 |
                                 uint32_t(head[at + 3])) & 0x7FFFFFFF);
    };
    return std::make_pair(word(16), word(20));
}

Text* Label(GameObject* parent, const char* name, std::string text, Vector2 at, Vector2 size) {
    Text* t = ScreenTemplate::AddText(parent, name, std::move(text), at, size);
    t->setColor(Color::White());
    t->setRaycastTarget(false);
    return t;
}

Button* LabelledButton(GameObject* parent, const char* name, const char* caption, Vector2 at) {
    Button* b = ScreenTemplate::AddButton(parent, name, at, {140, 110});
    if (auto* image = b->gameObject()->GetComponent<Image>()) image->setColor(Color{0.25f, 0.45f, 0.85f, 1});
    Text* t = Label(b->gameObject(), "Label", caption, {0, 0}, {140, 110});
    t->setAlignment(TextAnchor::MiddleCenter);
    return b;
}

InputField* IndexInput(GameObject* parent, const char* name, Vector2 at) {
    Image* field = ScreenTemplate::AddImage(parent, name, at, {180, 100});
    field->setColor(Color{0.15f, 0.15f, 0.2f, 1});
    auto* input = field->gameObject()->AddComponent<InputField>();
    Text* t = Label(field->gameObject(), "Text", "0", {0, 0}, {160, 90});
    t->setAlignment(TextAnchor::MiddleCenter);
    input->setTextComponent(t);
    input->setCharacterLimit(9);
    return input;
}
} // namespace

namespace ModelEditorParse {
std::optional<int> ClampedIndex(const std::string& text, int count) {
    long long value = 0;
    const char* begin = text.data();
    const char* end = begin + text.size();
    auto [ptr, ec] = std::from_chars(begin, end, value);
    if (ec == std::errc::result_out_of_range && ptr != begin) value = text[0] == '-' ? LLONG_MIN : LLONG_MAX;
    else if (ec != std::errc() || ptr != end || text.empty()) return std::nullopt;
    return static_cast<int>(std::clamp<long long>(value, 0, std::max(0, count - 1)));
}

std::string FileName(const std::string& path) {
    size_t slash = path.rfind('/');
    if (slash == std::string::npos) slash = path.rfind('\\');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string WithoutExtension(std::string name, const std::string& extension) {
    for (size_t at; !extension.empty() && (at = name.find(extension)) != std::string::npos;) name.erase(at, extension.size());
    return name;
}
} // namespace ModelEditorParse

// ---- ModelEditor

void ModelEditor::Awake() {
    instance = this;
    meshPathIndexList.clear();
    meshDic.clear();
    texturePathIndexList.clear();
    textureDic.clear();
    Scan(modelFolderPath, kModelExtension, meshPathIndexList, true);
    Scan(textureFolderPath, kTextureExtension, texturePathIndexList, false);
}

void ModelEditor::OnDestroy() {
    if (instance == this) instance = nullptr;
    if (stage) Destroy(stage.get());
}

void ModelEditor::Scan(const std::string& folder, const std::string& extension, std::vector<std::string>& list,
                       bool models) {
    std::filesystem::path root = Application::resourcesPath() / folder;
    std::error_code ec;
    std::vector<std::filesystem::path> files;
    for (auto it = std::filesystem::recursive_directory_iterator(root, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (it->is_regular_file(ec) && name.size() > extension.size() &&
            name.compare(name.size() - extension.size(), extension.size(), extension) == 0)
            files.push_back(it->path());
    }
    if (ec) Debug::LogWarning("ModelEditor: cannot list " + root.string() + ": " + ec.message());
    // The file system's own order differs between machines; list by name.
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        std::string path = folder + "/" + ModelEditorParse::WithoutExtension(file.filename().string(), extension);
        bool known = models ? meshDic.count(path) != 0 : textureDic.count(path) != 0;
        if (known) {
            // Files of one name in two subfolders share a resource path: the first is listed.
            Debug::LogWarning("ModelEditor: " + file.string() + " has the resource path of an earlier file: " + path);
            continue;
        }
        list.push_back(path);
        if (models) meshDic[path] = loadMeshFormResource(path);
        else textureDic[path] = loadTextureFormSource(path);
    }
}

std::shared_ptr<Mesh> ModelEditor::loadMeshFormResource(const std::string& filePath) {
    if (!std::filesystem::is_regular_file(Application::resourcesPath() / (filePath + kModelExtension))) {
        Debug::LogError(kNoModel + filePath);
        return nullptr;
    }
    auto mesh = ModelLoader::LoadMesh(filePath);
    if (!mesh) Debug::LogError(kNoModel + filePath);
    return mesh;
}

std::shared_ptr<Texture> ModelEditor::loadTextureFormSource(const std::string& filePath) {
    auto file = Application::resourcesPath() / (filePath + kTextureExtension);
    auto size = PngSize(file);
    if (!size) {
        Debug::LogError(kNoTexture + filePath);
        return nullptr;
    }
    // The window's pictures are named by their path under "Textures/".
    std::string name = filePath;
    if (name.rfind("Textures/", 0) == 0) name = name.substr(9);
    return std::make_shared<Texture2D>(name, size->first, size->second);
}

bool ModelEditor::IsOpen() { return static_cast<bool>(g_open); }

bool ModelEditor::Toggle() {
    if (g_open) {
        Destroy(g_open->gameObject());
        g_open = nullptr;
        return false;
    }
    GameObject* root = GameObject::CreateWith<RectTransform>("ModelEditor");
    // Built inactive: every component gets its references before any wakes.
    root->SetActive(false);
    DontDestroyOnLoad(root);
    auto* scaler = root->AddComponent<CanvasScaler>();
    scaler->uiScaleMode = ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {1080, 1920};
    auto* canvas = root->AddComponent<Canvas>();
    canvas->setSortingOrder(29000);
    root->AddComponent<GraphicRaycaster>();
    auto* editor = root->AddComponent<ModelEditor>();
    auto* view = root->AddComponent<ModelEditorView>();

    GameObject* shade = GameObject::CreateWith<RectTransform>("Shade", root->transform());
    static_cast<RectTransform*>(shade->transform())->Stretch();
    shade->AddComponent<CanvasRenderer>();
    shade->AddComponent<Image>()->setColor(Color{0.05f, 0.05f, 0.08f, 1});

    GameObject* area = GameObject::CreateWith<RectTransform>("ViewArea", root->transform());
    static_cast<RectTransform*>(area->transform())->SetLayout({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {1080, 1300}, {0, 250});
    GameObject* raw = GameObject::CreateWith<RectTransform>("ToyRawImage", area->transform());
    raw->AddComponent<CanvasRenderer>();
    auto* rawImage = raw->AddComponent<RawImage>();
    rawImage->setRaycastTarget(false);
    view->toyRawImage = rawImage;

    // One row per list: previous, next, the file's name, the typed index with its caption, apply.
    const struct Row {
        Ref<Button>*prev, *next, *submit;
        Ref<Text>*name, *caption;
        Ref<InputField>* input;
        const char* prefix;
        const char* title;
        float y;
    } rows[] = {{&view->mLBtn, &view->mRBtn, &view->mSubmitBtn, &view->mText, &view->mIndexText, &view->mIndexInput,
                 "m", "Model", -640},
                {&view->tLBtn, &view->tRBtn, &view->tSubmitBtn, &view->tText, &view->tIndexText, &view->tIndexInput,
                 "t", "Texture", -880}};
    for (const Row& row : rows) {
        std::string p = row.prefix;
        *row.prev = LabelledButton(root, (p + "LBtn").c_str(), "<", {-470, row.y});
        *row.next = LabelledButton(root, (p + "RBtn").c_str(), ">", {-320, row.y});
        *row.name = Label(root, (p + "Text").c_str(), "", {-60, row.y}, {340, 110});
        *row.caption = Label(root, (p + "IndexText").c_str(), row.title, {230, row.y + 100}, {220, 80});
        *row.input = IndexInput(root, (p + "IndexInput").c_str(), {230, row.y});
        *row.submit = LabelledButton(root, (p + "SubmitBtn").c_str(), "Go", {420, row.y});
    }

    // The stage: a camera filming one model object. Its objects go with the browser.
    GameObject* stage = GameObject::Create("ModelEditorStage");
    DontDestroyOnLoad(stage);
    stage->transform()->setPosition(kStage);
    editor->stage = stage;
    GameObject* cameraGo = GameObject::Create("ModelEditorCamera", stage->transform());
    cameraGo->transform()->setPosition(kStage + Vector3{0, 0.3f, -4});
    auto* camera = cameraGo->AddComponent<Camera>();
    camera->fieldOfView = 40;
    camera->depth = -5;
    camera->backgroundColor = Color{0.22f, 0.24f, 0.3f, 1};
    view->toyCamera = camera;
    GameObject* model = GameObject::Create("ModelEditorModel", stage->transform());
    model->transform()->setPosition(kStage);
    auto* render = model->AddComponent<ModelEditorRender>();
    render->meshFilter = model->AddComponent<MeshFilter>();
    render->mRenderer = model->AddComponent<MeshRenderer>();
    render->mRenderer->sharedMaterials = {std::make_shared<Material>(Shader::Find("Lit"), "ModelEditor")};
    view->mRender = render;

    g_open = editor;
    root->SetActive(true);
    return true;
}

// ---- ModelEditorRender

void ModelEditorRender::Update() {
    if (!isRotation) return;
    float dt = Time::deltaTime() * static_cast<float>(speed);
    transform()->setLocalEulerAngles(transform()->localEulerAngles() + rotationAngles * dt);
}

void ModelEditorRender::setRenderData(std::shared_ptr<Mesh> mesh, std::shared_ptr<Texture> texture) {
    if (meshFilter) meshFilter->sharedMesh = std::move(mesh);
    if (!mRenderer) return;
    // The renderer's own material: a copy, so the shared one stays as it was.
    if (mRenderer->sharedMaterials.empty())
        mRenderer->sharedMaterials = {std::make_shared<Material>(Shader::Find("Lit"), "ModelEditor")};
    else if (mRenderer->sharedMaterials[0].use_count() > 1)
        mRenderer->sharedMaterials[0] = std::make_shared<Material>(*mRenderer->sharedMaterials[0]);
    // A mesh without texture coordinates (the vertex-coloured toys) would sample one texel of the
    // picture, often a transparent corner of an atlas: it keeps its own colours.
    const auto& shown = meshFilter ? meshFilter->sharedMesh : nullptr;
    mRenderer->sharedMaterials[0]->setMainTexture(shown && !shown->uv().empty() ? std::move(texture) : nullptr);
}

void ModelEditorRender::init(Vector3 newScale, Vector3 angles) {
    scale = newScale;
    showAngles = angles;
    isRotation = false;
    transform()->setLocalScale(scale);
    transform()->setLocalEulerAngles(showAngles);
}

namespace {
void MoveToLayer(GameObject* go, int layer) {
    go->setLayer(layer);
    for (Transform* child : go->transform()->children())
        if (child->gameObject()->activeSelf()) MoveToLayer(child->gameObject(), layer);
}
} // namespace

void ModelEditorRender::changeLayer(const std::string& layerName) {
    int layer = LayerMask::NameToLayer(layerName);
    if (layer < 0) return;
    MoveToLayer(gameObject(), layer);
}

// ---- ModelEditorView

void ModelEditorView::Awake() {
    const std::pair<Ref<Button>*, std::function<void()>> wiring[] = {
        {&mLBtn, [this] { changeMClick(-1); }}, {&mRBtn, [this] { changeMClick(1); }},
        {&tLBtn, [this] { changeTClick(-1); }}, {&tRBtn, [this] { changeTClick(1); }},
        {&mSubmitBtn, [this] { applyIndex(); }}, {&tSubmitBtn, [this] { applyIndex(); }}};
    for (const auto& [button, action] : wiring) {
        if (!*button) continue;
        (*button)->onClick.RemoveAllListeners();
        (*button)->onClick.AddListener(action, this);
    }
    initRawImage();
}

void ModelEditorView::Start() {
    cMIndex = 0;
    cTIndex = 0;
    setModelRender();
}

void ModelEditorView::OnDestroy() {
    if (toyCamera) toyCamera->targetTexture = nullptr;
    RenderTexture::ReleaseTemporary(renderTexture);
    renderTexture = nullptr;
}

void ModelEditorView::initRawImage() {
    const int w = std::max(1, Screen::width()), h = std::max(1, Screen::height());
    if (!renderTexture) {
        renderTexture = RenderTexture::GetTemporary(w, h, 1);
    } else if (renderTexture->width() != w || renderTexture->height() != h) {
        RenderTexture::ReleaseTemporary(renderTexture);
        renderTexture = RenderTexture::GetTemporary(w, h, 1);
    }
    if (toyCamera) toyCamera->targetTexture = renderTexture;
    if (!toyRawImage) return;
    toyRawImage->setTexture(renderTexture);
    toyRawImage->SetNativeSize();
    toyRawImage->gameObject()->SetActive(true);
    auto* image = dynamic_cast<RectTransform*>(toyRawImage->transform());
    auto* parent = image ? dynamic_cast<RectTransform*>(image->parent()) : nullptr;
    if (!image || !parent) return;
    Rect own = image->rect(), outer = parent->rect();
    if (own.width <= 0 || own.height <= 0) return;
    float s = std::max(outer.width / own.width, outer.height / own.height);
    image->setLocalScale({s, s, s});
}

void ModelEditorView::setModelRender() {
    ModelEditor* editor = ModelEditor::instance;
    if (!editor || !mRender) return;
    mRender->gameObject()->SetActive(true);
    const int models = static_cast<int>(editor->meshPathIndexList.size());
    const int textures = static_cast<int>(editor->texturePathIndexList.size());
    if (models == 0 || textures == 0) {
        Debug::LogError("ModelEditor: nothing to show (" + std::to_string(models) + " models, " +
                        std::to_string(textures) + " textures)");
        return;
    }
    cMIndex = std::clamp(cMIndex, 0, models - 1);
    cTIndex = std::clamp(cTIndex, 0, textures - 1);
    const std::string& meshPath = editor->meshPathIndexList[static_cast<size_t>(cMIndex)];
    const std::string& texturePath = editor->texturePathIndexList[static_cast<size_t>(cTIndex)];
    if (mText) mText->setText(ModelEditorParse::FileName(meshPath));
    if (mIndexInput) mIndexInput->SetTextWithoutNotify(std::to_string(cMIndex));
    if (tText) tText->setText(ModelEditorParse::FileName(texturePath));
    if (tIndexInput) tIndexInput->SetTextWithoutNotify(std::to_string(cTIndex));
    mRender->setRenderData(editor->meshDic[meshPath], editor->textureDic[texturePath]);
}

void ModelEditorView::changeMClick(int offset) {
    int count = ModelEditor::instance ? static_cast<int>(ModelEditor::instance->meshPathIndexList.size()) : 0;
    cMIndex = std::clamp(cMIndex + offset, 0, std::max(0, count - 1));
    setModelRender();
}

void ModelEditorView::changeTClick(int offset) {
    int count = ModelEditor::instance ? static_cast<int>(ModelEditor::instance->texturePathIndexList.size()) : 0;
    cTIndex = std::clamp(cTIndex + offset, 0, std::max(0, count - 1));
    setModelRender();
}

void ModelEditorView::applyIndex() {
    ModelEditor* editor = ModelEditor::instance;
    if (!editor) return;
    // Text that is not a whole number leaves its index as it was.
    if (mIndexInput)
        if (auto i = ModelEditorParse::ClampedIndex(mIndexInput->text(), static_cast<int>(editor->meshPathIndexList.size())))
            cMIndex = *i;
    if (tIndexInput)
        if (auto i = ModelEditorParse::ClampedIndex(tIndexInput->text(),
                                                    static_cast<int>(editor->texturePathIndexList.size())))
            cTIndex = *i;
    setModelRender();
}

// ---- ObjModelLoader

void ObjModelLoader::Awake() {
    instance = this;
    meshDic.clear();
    materialDic.clear();
}

void ObjModelLoader::OnDestroy() {
    if (instance == this) instance = nullptr;
}

std::shared_ptr<Mesh> ObjModelLoader::GetMeshFormResource(const std::string& filePath) {
    auto it = meshDic.find(filePath);
    if (it != meshDic.end()) return it->second;
    std::shared_ptr<Mesh> mesh;
    if (std::filesystem::is_regular_file(Application::resourcesPath() / (filePath + kModelExtension)))
        mesh = ModelLoader::LoadMesh(filePath);
    if (!mesh) Debug::LogError(kNoModel + filePath);
    return meshDic[filePath] = mesh;
}

std::shared_ptr<Texture> ObjModelLoader::GetTextureFormResources(const std::string& filePath) {
    auto size = PngSize(Application::resourcesPath() / (filePath + kTextureExtension));
    if (!size) {
        Debug::LogError(kNoTexture + filePath);
        return nullptr;
    }
    std::string name = filePath.rfind("Textures/", 0) == 0 ? filePath.substr(9) : filePath;
    return std::make_shared<Texture2D>(name, size->first, size->second);
}

std::shared_ptr<Material> ObjModelLoader::GetMaterialFormResources(const std::string& filePath) {
    auto it = materialDic.find(filePath);
    if (it != materialDic.end()) return it->second;
    auto material = toyMaterial ? std::make_shared<Material>(*toyMaterial)
                                : std::make_shared<Material>(Shader::Find("Lit"), filePath);
    material->setMainTexture(GetTextureFormResources(filePath));
    return materialDic[filePath] = material;
}
#endif
