// The model browser: a developer view that shows the resources' toy models and textures one by one.
#pragma once
#ifndef NDEBUG
#include <map>
#include <optional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Texture.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace Engine {
class Button;
class GameObject;
class Camera;
class InputField;
class MeshFilter;
class MeshRenderer;
class RawImage;
class Text;
} // namespace Engine

/// Scans the model and texture folders of the resources and keeps what it loaded.
class ModelEditor : public Engine::Cloneable<ModelEditor> {
public:
    static ModelEditor* instance;

    std::string modelFolderPath = "Models/Toys";
    std::string textureFolderPath = "Textures";
    std::vector<std::string> meshPathIndexList;
    std::map<std::string, std::shared_ptr<Engine::Mesh>> meshDic;
    std::vector<std::string> texturePathIndexList;
    std::map<std::string, std::shared_ptr<Engine::Texture>> textureDic;
    /// The camera and model objects the browser films; they go with it.
    Engine::Ref<Engine::GameObject> stage;

    /// The mesh at a resource path, or null with the message logged.
    std::shared_ptr<Engine::Mesh> loadMeshFormResource(const std::string& filePath);
    /// The picture at a resource path ("Textures/ui"), or null with the message logged.
    std::shared_ptr<Engine::Texture> loadTextureFormSource(const std::string& filePath);

    /// Builds the browser over every screen; a second call closes it. Returns whether it is open now.
    static bool Toggle();
    static bool IsOpen();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Scan(const std::string& folder, const std::string& extension, std::vector<std::string>& list,
              bool models);
};

/// The displayed model: its mesh and main texture, and an optional spin.
class ModelEditorRender : public Engine::Cloneable<ModelEditorRender> {
public:
    Engine::MeshFilter* meshFilter = nullptr;
    Engine::MeshRenderer* mRenderer = nullptr;
    Engine::Vector3 showAngles{0, 0, 0};
    Engine::Vector3 scale{1, 1, 1};
    Engine::Vector3 rotationAngles{0, -20, 0};
    int speed = 1;
    bool isRotation = false;

    void setRenderData(std::shared_ptr<Engine::Mesh> mesh, std::shared_ptr<Engine::Texture> texture);
    void init(Engine::Vector3 newScale, Engine::Vector3 angles);
    /// Moves this object and its active descendants to the named layer; an unknown name changes nothing.
    void changeLayer(const std::string& layerName);

protected:
    void Update() override;
};

/// The browser's screen: the filmed model, and previous/next/typed indexes for models and textures.
class ModelEditorView : public Engine::Cloneable<ModelEditorView> {
public:
    Engine::Ref<ModelEditorRender> mRender;
    Engine::Ref<Engine::Camera> toyCamera;
    Engine::Ref<Engine::RawImage> toyRawImage;
    std::shared_ptr<Engine::RenderTexture> renderTexture;
    Engine::Ref<Engine::Button> mLBtn, mRBtn, mSubmitBtn, tLBtn, tRBtn, tSubmitBtn;
    Engine::Ref<Engine::Text> mText, mIndexText, tText, tIndexText;
    Engine::Ref<Engine::InputField> mIndexInput, tIndexInput;
    int cMIndex = 0;
    int cTIndex = 0;

    void setModelRender();
    void changeMClick(int offset);
    void changeTClick(int offset);
    void applyIndex();
    /// Points the camera and the raw image at a W × H render target covering the image's parent.
    void initRawImage();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};

/// Caches of meshes and toy materials by resource path (nothing in the browser uses it).
class ObjModelLoader : public Engine::Cloneable<ObjModelLoader> {
public:
    static ObjModelLoader* instance;
    std::map<std::string, std::shared_ptr<Engine::Mesh>> meshDic;
    std::map<std::string, std::shared_ptr<Engine::Material>> materialDic;
    std::shared_ptr<Engine::Material> toyMaterial;

    std::shared_ptr<Engine::Mesh> GetMeshFormResource(const std::string& filePath);
    std::shared_ptr<Engine::Texture> GetTextureFormResources(const std::string& filePath);
    std::shared_ptr<Engine::Material> GetMaterialFormResources(const std::string& filePath);

protected:
    void Awake() override;
    void OnDestroy() override;
};

namespace ModelEditorParse {
/// A typed index clamped to [0, count − 1]; none when the text is not a whole decimal number.
std::optional<int> ClampedIndex(const std::string& text, int count);
/// The part of a path after its last "/" (or, without one, after its last backslash).
std::string FileName(const std::string& path);
/// A file name with every occurrence of `extension` removed ("a.gltf.gltf" → "a").
std::string WithoutExtension(std::string name, const std::string& extension);
} // namespace ModelEditorParse
#endif
