// Meshes, materials, renderers, cameras and the frame's draw list.
#include <cmath>
#include <filesystem>
#include <fstream>

#include "engine/Application.h"
#include "engine/Camera.h"
#include "engine/Debug.h"
#include "engine/EngineLoop.h"
#include "engine/GameObject.h"
#include "engine/Light.h"
#include "engine/render/CameraEffect.h"
#include "engine/render/DrawList.h"
#include "engine/render/Graphics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ModelLoader.h"
#include "support/EngineTest.h"

using namespace Engine;

namespace {

class RenderTest : public TestSupport::EngineTest {
protected:
    // Instancing is switched on because DrawMeshInstanced refuses a material without it; the test
    // of refused draws turns it off again for one case.
    std::shared_ptr<Material> Lit(Color c) {
        auto m = std::make_shared<Material>(Shader::Find("Lit"));
        m->setColor(c);
        m->enableInstancing = true;
        return m;
    }
    // Materials are matched to sub-meshes by index. The pointers are taken by value and moved into
    // the components, so callers may pass temporaries.
    GameObject* Shape(const char* name, std::shared_ptr<Mesh> mesh, std::vector<std::shared_ptr<Material>> mats) {
        auto* go = GameObject::Create(name);
        go->AddComponent<MeshFilter>()->sharedMesh = std::move(mesh);
        go->AddComponent<MeshRenderer>()->sharedMaterials = std::move(mats);
        return go;
    }
};

// Multiplies a point, with w taken as 1, by a column-major matrix whose translation is in m[12] to
// m[14]. The result keeps its w undivided, which the projection test needs for its own perspective
// divide.
Vector4 Mul(const Matrix4x4& m, Vector3 p) {
    return {m.m[0] * p.x + m.m[4] * p.y + m.m[8] * p.z + m.m[12], m.m[1] * p.x + m.m[5] * p.y + m.m[9] * p.z + m.m[13],
            m.m[2] * p.x + m.m[6] * p.y + m.m[10] * p.z + m.m[14], m.m[3] * p.x + m.m[7] * p.y + m.m[11] * p.z + m.m[15]};
}

TEST_F(RenderTest, BoxFacesPointOutAndBadIndicesAreRefused) {
    auto box = Mesh::CreateBox({2, 4, 6}, Color::Red());
    // Extents are half the size, measured from the centre.
    EXPECT_EQ(box->bounds().extents, (Vector3{1, 2, 3}));
    const auto& t = box->GetTriangles();
    // Six faces of two triangles with three indices each.
    ASSERT_EQ(t.size(), 36u);
    for (size_t i = 0; i < t.size(); i += 3) {
        Vector3 a = box->vertices()[t[i]], b = box->vertices()[t[i + 1]], c = box->vertices()[t[i + 2]];
        // The cross product of two edges gives the side a triangle faces by its winding. The box
        // is centred on the origin, so the triangle's midpoint points outward, and a positive dot
        // product means the face does too.
        Vector3 face = Vector3::Cross(b - a, c - a);
        EXPECT_GT(Vector3::Dot(face, (a + b + c) / 3.0f), 0) << "triangle " << i / 3 << " faces inward";
        // The stored normal must agree with the winding, or a face could be visible yet lit from
        // the wrong side.
        EXPECT_GT(Vector3::Dot(face, box->normals()[t[i]]), 0);
    }
    // The version is noted before the refused calls, so a change that was made and then undone
    // would show as well.
    uint64_t v = box->version();
    // The cases are an index past the last vertex, a list that is not whole triangles, and a
    // sub-mesh number one too high and one below zero.
    struct Case { std::vector<uint32_t> indices; int subMesh; };
    for (const Case& c : {Case{{0, 1, 24}, 0}, Case{{0, 1}, 0}, Case{{0, 1, 2}, 1}, Case{{0, 1, 2}, -1}})
        EXPECT_THROW(box->SetTriangles(c.indices, c.subMesh), std::out_of_range);
    EXPECT_EQ(box->version(), v) << "a refused change changes nothing";
    EXPECT_EQ(box->GetTriangles().size(), 36u);
}

TEST_F(RenderTest, ProjectionAgreesWithTheCamerasOwnScreenMapping) {
    // The unequal sides make a mapping that ignores the aspect ratio fail.
    SystemInfo::Current().screenWidth = 800;
    SystemInfo::Current().screenHeight = 600;
    auto* go = GameObject::Create("Cam");
    auto* cam = go->AddComponent<Camera>();
    go->transform()->setPosition({1, 8, -6});
    go->transform()->setRotation(Quaternion::Euler(50, 10, 0));
    for (bool ortho : {false, true}) {
        cam->orthographic = ortho;
        for (Vector3 p : {Vector3{0, 0, 0}, Vector3{2, 1, 3}, Vector3{-3, 0.5f, 1}}) {
            // The point goes through the view matrix and then the projection. Dropping w in
            // between loses nothing, because a view matrix leaves it at 1.
            Vector4 clip = Mul(cam->projectionMatrix(), Vector3{Mul(cam->worldToCameraMatrix(), p).x,
                                                                Mul(cam->worldToCameraMatrix(), p).y,
                                                                Mul(cam->worldToCameraMatrix(), p).z});
            Vector3 vp = cam->WorldToViewportPoint(p);
            // Clip space runs from -1 to 1 after the divide and the viewport from 0 to 1, hence
            // half the value plus a half. The orthographic pass uses the same formula.
            EXPECT_NEAR(clip.x / clip.w * 0.5f + 0.5f, vp.x, 1e-4f) << "ortho " << ortho;
            EXPECT_NEAR(clip.y / clip.w * 0.5f + 0.5f, vp.y, 1e-4f) << "ortho " << ortho;
            float ndcZ = clip.z / clip.w;
            EXPECT_GT(ndcZ, -1);
            EXPECT_LT(ndcZ, 1) << "a point in front lies between the clip planes";
        }
    }
}

TEST_F(RenderTest, FrameListsActiveRenderersCamerasAndLights) {
    auto red = Lit(Color::Red()), blue = Lit({0, 0, 1, 1});
    auto twoParts = Mesh::CreateBox({1, 1, 1});
    // Sub-mesh 0 keeps the box's own triangles; the two added ones each get a single triangle.
    // With two materials for three parts, the last part has none of its own.
    twoParts->setSubMeshCount(3);
    twoParts->SetTriangles({0, 1, 2}, 1);
    twoParts->SetTriangles({0, 2, 3}, 2);
    auto* a = Shape("A", twoParts, {red, blue});
    a->transform()->setPosition({3, 0, 0});
    // Layer 4 is bit 16 of a culling mask, so the mask of 1 given to the second camera leaves it
    // out.
    a->setLayer(4);
    auto* hidden = Shape("Hidden", Mesh::CreateBox({1, 1, 1}), {red});
    hidden->SetActive(false);
    auto* off = Shape("Off", Mesh::CreateBox({1, 1, 1}), {red});
    off->GetComponent<MeshRenderer>()->setEnabled(false);
    auto* camGo = GameObject::Create("Cam");
    auto* cam = camGo->AddComponent<Camera>();
    cam->depth = 1;
    auto* cam2 = GameObject::Create("Cam2")->AddComponent<Camera>();
    // Created second but with the lower depth, so the expected order cannot come from creation
    // order.
    cam2->depth = -1;
    cam2->cullingMask = 1;
    auto* lightGo = GameObject::Create("Sun");
    lightGo->transform()->setRotation(Quaternion::Euler(90, 0, 0));
    lightGo->AddComponent<Light>()->intensity = 0.5f;

    // The draw list read below is filled by this step; setting up the objects does not fill it.
    EngineLoop::Step(1.0f / 30);
    const FrameDraws& f = DrawList::Last();
    ASSERT_EQ(f.draws.size(), 3u) << "one draw per sub-mesh of the one visible renderer";
    EXPECT_EQ(f.draws[0].material, red);
    EXPECT_EQ(f.draws[1].material, blue);
    EXPECT_EQ(f.draws[2].material, blue) << "sub-meshes past the materials take the last one";
    EXPECT_EQ(f.draws[2].subMesh, 2);
    // Element 12 is the x translation, which shows that the object's placement reached the draw.
    EXPECT_EQ(f.draws[0].matrices[0].m[12], 3);
    ASSERT_EQ(f.cameras.size(), 2u);
    EXPECT_EQ(f.cameras[0].camera, cam2) << "lower depth draws first";
    // The draw is listed once for the whole frame and each camera decides by its mask whether it
    // sees it.
    EXPECT_FALSE(f.cameras[0].Sees(f.draws[0])) << "layer 4 is not in cam2's mask";
    EXPECT_TRUE(f.cameras[1].Sees(f.draws[0]));
    ASSERT_EQ(f.lights.size(), 1u);
    // The rotation turns the forward axis (0, 0, 1) into (0, -1, 0).
    EXPECT_TRUE(ApproxEqual(f.lights[0].direction, {0, -1, 0}, 1e-5f)) << "pitched 90 degrees: shines down";
    EXPECT_EQ(f.lights[0].intensity, 0.5f);

    // Swaps which object is visible, to show that the list is built anew and holds nothing from
    // the previous frame.
    hidden->SetActive(true);
    a->GetComponent<MeshRenderer>()->setEnabled(false);
    EngineLoop::Step(1.0f / 30);
    ASSERT_EQ(DrawList::Last().draws.size(), 1u);
    EXPECT_EQ(DrawList::Last().draws[0].renderer, hidden->GetComponent<MeshRenderer>());
}

TEST_F(RenderTest, InstancedDrawsAreCheckedAndLastOneFrame) {
    auto mesh = Mesh::CreateBox({1, 1, 1});
    auto mat = Lit(Color::White());
    auto plain = Lit(Color::White());
    plain->enableInstancing = false;
    // More matrices than the limit of 1023 instances, so the count of 1024 is refused for the
    // limit and not for a lack of matrices.
    std::vector<Matrix4x4> m(1100);
    struct Case { const char* what; std::shared_ptr<Mesh> mesh; int subMesh; std::shared_ptr<Material> mat; int count; };
    // Each row breaks one rule and keeps the others, so a failure names the check at fault.
    const Case refused[] = {{"no instancing", mesh, 0, plain, 3},    {"above the limit", mesh, 0, mat, 1024},
                            {"negative", mesh, 0, mat, -1},          {"no such sub-mesh", mesh, 1, mat, 3},
                            {"no mesh", nullptr, 0, mat, 3},         {"no material", mesh, 0, nullptr, 3}};
    for (const Case& c : refused) {
        // A fresh capture for each case, so exactly one line must come from this call.
        LogCapture log;
        Graphics::DrawMeshInstanced(c.mesh, c.subMesh, c.mat, m, c.count);
        EXPECT_TRUE(DrawList::Pending().draws.empty()) << c.what;
        ASSERT_EQ(log.Lines().size(), 1u) << c.what;
        EXPECT_EQ(log.Lines()[0].level, LogLevel::Error);
    }
    // A count of 3 is within the limit, but there are just two matrices to read.
    std::vector<Matrix4x4> two(2);
    Graphics::DrawMeshInstanced(mesh, 0, mat, two, 3);
    EXPECT_TRUE(DrawList::Pending().draws.empty()) << "more instances than matrices";

    // Index 1022 is the last of 1023 instances. Its x translation is marked so the test can tell
    // that the copy reaches that far.
    m[1022].m[12] = 7;
    MaterialPropertyBlock block;
    block.SetColorArray("_Color", std::vector<Color>(1023, Color::Red()));
    Graphics::DrawMeshInstanced(mesh, 0, mat, m, 1023, &block, ShadowCastingMode::Off, false, 3);
    // A count of zero is accepted, unlike a negative one: it is recorded as a draw but adds no
    // instances.
    Graphics::DrawMeshInstanced(mesh, 0, mat, m, 0);
    EngineLoop::Step(1.0f / 30);
    const FrameDraws& f = DrawList::Last();
    EXPECT_EQ(f.instancedDrawCount(), 2) << "an empty draw is still a draw";
    EXPECT_EQ(f.instanceCount(), 1023);
    // The last matrix kept is the marked one, so the list was cut to the count and not kept at
    // 1100.
    EXPECT_EQ(f.draws[0].matrices.back().m[12], 7);
    EXPECT_EQ(f.draws[0].properties.GetColorArray("_Color").size(), 1023u);
    EXPECT_EQ(f.draws[0].layer, 3);
    EXPECT_EQ(f.draws[0].shadowCasting, ShadowCastingMode::Off);
    EngineLoop::Step(1.0f / 30);
    EXPECT_EQ(DrawList::Last().instancedDrawCount(), 0) << "draws last one frame";
}

/// Blurs with a changing offset, as a two-pass effect would.
class TwoPassEffect : public CameraEffect {
public:
    // Both passes share this one material and overwrite the same property, so a recorded step that
    // merely pointed to it would show the last value twice.
    std::shared_ptr<Material> mat = std::make_shared<Material>(Shader::Find("Outline"));
    CommandBuffer buffer;
    int preRenders = 0;
    void OnPreRender() override { ++preRenders; }
    void OnRenderImage(const std::shared_ptr<RenderTexture>& source,
                       const std::shared_ptr<RenderTexture>& destination) override {
        // Run before the blits, so the buffer's commands come first among the camera's steps.
        Graphics::ExecuteCommandBuffer(buffer);
        auto tmp = RenderTexture::GetTemporary(source->width() / 2, source->height() / 2);
        mat->SetVector("_offsets", {0, 2, 0, 0});
        Graphics::Blit(source, tmp, mat, 0);
        // Set after the first blit has been recorded, which must keep the earlier offset.
        mat->SetVector("_offsets", {2, 0, 0, 0});
        Graphics::Blit(tmp, destination, mat, 2);
        // Given back after its last use. A texture kept here would show up in the count of
        // temporaries at the end of the frame.
        RenderTexture::ReleaseTemporary(tmp);
    }
};

TEST_F(RenderTest, CameraEffectsRecordTheirPassesWithTheValuesOfTheirTime) {
    SystemInfo::Current().screenWidth = 400;
    SystemInfo::Current().screenHeight = 200;
    auto* camGo = GameObject::Create("Cam");
    camGo->AddComponent<Camera>();
    auto* effect = camGo->AddComponent<TwoPassEffect>();
    auto* toy = Shape("Toy", Mesh::CreateBox({1, 1, 1}), {Lit(Color::White())});
    auto silhouette = std::make_shared<Material>(Shader::Find("Silhouette"));
    // Taken by the test and not given back, which accounts for the one temporary still in use
    // below.
    auto target = RenderTexture::GetTemporary(200, 100);
    effect->buffer.SetRenderTarget(target);
    effect->buffer.ClearRenderTarget(true, true, Color::Clear());
    // Records the renderer itself, not its matrix, so a later move or destruction shows when the
    // buffer runs.
    effect->buffer.DrawRenderer(toy->GetComponent<MeshRenderer>(), silhouette);
    toy->transform()->setPosition({0, 5, 0});  // after recording: the draw reads the placement when run

    EngineLoop::Step(1.0f / 30);
    const CameraView& v = DrawList::Last().cameras.at(0);
    EXPECT_EQ(effect->preRenders, 1);
    // With an effect present the scene goes to a texture the size of the screen, which the effect
    // then receives as its source.
    ASSERT_TRUE(v.sceneTarget);
    EXPECT_EQ(v.sceneTarget->width(), 400);
    // Three steps from the command buffer, then the two blits.
    ASSERT_EQ(v.steps.size(), 5u);
    EXPECT_EQ(v.steps[0].kind, RenderStep::Kind::SetTarget);
    EXPECT_EQ(v.steps[0].target, target);
    EXPECT_EQ(v.steps[1].kind, RenderStep::Kind::Clear);
    EXPECT_EQ(v.steps[2].draw.material, silhouette);
    // Element 13 is the y translation, set after the draw was recorded.
    EXPECT_EQ(v.steps[2].draw.matrices[0].m[13], 5);
    EXPECT_EQ(v.steps[3].source, v.sceneTarget);
    EXPECT_EQ(v.steps[3].material->GetVector("_offsets"), (Vector4{0, 2, 0, 0})) << "the value at the first blit";
    EXPECT_EQ(v.steps[4].material->GetVector("_offsets"), (Vector4{2, 0, 0, 0}));
    EXPECT_EQ(v.steps[4].pass, 2);
    EXPECT_EQ(v.steps[4].target, nullptr) << "the camera draws to the screen";
    EXPECT_EQ(RenderTexture::TemporaryInUseCount(), 1) << "only the test's own target stays taken";

    // The buffer still holds its command for the toy. Running it must skip that command and leave
    // the other four steps.
    DestroyImmediate(toy);
    EngineLoop::Step(1.0f / 30);
    EXPECT_EQ(DrawList::Last().cameras.at(0).steps.size(), 4u) << "a destroyed renderer draws nothing";
}

} // namespace

namespace {

// Packs three bytes into 24 bits and writes them as four characters of six bits. A short last
// group is filled up with '=': the single byte "M" gives "TQ==".
std::string Base64(const std::string& bytes) {
    static const char* abc = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    for (size_t i = 0; i < bytes.size(); i += 3) {
        // The cast to uint8_t keeps bytes of 128 and above from being sign-extended and spilling
        // into the higher bits.
        uint32_t n = static_cast<uint8_t>(bytes[i]) << 16;
        if (i + 1 < bytes.size()) n |= static_cast<uint8_t>(bytes[i + 1]) << 8;
        if (i + 2 < bytes.size()) n |= static_cast<uint8_t>(bytes[i + 2]);
        out += abc[(n >> 18) & 63];
        out += abc[(n >> 12) & 63];
        out += i + 1 < bytes.size() ? abc[(n >> 6) & 63] : '=';
        out += i + 2 < bytes.size() ? abc[n & 63] : '=';
    }
    return out;
}

/// A one-triangle model; `index` is its third index and `count` the index accessor's count.
std::string Triangle(int index = 2, int count = 3, int byteLength = 44) {
    // Three corners of three floats make the 36 bytes at which the index data begins.
    float p[9] = {0, 0, 0, 1, 0, 0, 0, 1, 0};
    // The fourth entry is padding; with it the indices take 8 bytes and the whole buffer 44.
    uint16_t i[4] = {0, 1, static_cast<uint16_t>(index), 0};
    std::string bytes(reinterpret_cast<const char*>(p), 36);
    bytes.append(reinterpret_cast<const char*>(i), 8);
    // The byteLength argument changes the length of the index view and not that of the buffer: 44
    // gives a view of 8 bytes, while 30 gives -6.
    return R"({"asset": {"version": "2.0"}, "meshes": [{"primitives": [{"attributes": {"POSITION": 0}, "indices": 1}]}],
      "buffers": [{"byteLength": 44, "uri": "data:application/octet-stream;base64,)" + Base64(bytes) + R"("}],
      "bufferViews": [{"buffer": 0, "byteOffset": 0, "byteLength": 36}, {"buffer": 0, "byteOffset": 36, "byteLength": )" +
           std::to_string(byteLength - 36) + R"(}],
      "accessors": [{"bufferView": 0, "componentType": 5126, "count": 3, "type": "VEC3"},
                    {"bufferView": 1, "componentType": 5123, "count": )" + std::to_string(count) + R"(, "type": "SCALAR"}]})";
}

TEST_F(RenderTest, ModelFilesAreReadAndDamagedOnesRefused) {
    auto dir = TestSupport::MakeTempDir("models");
    Application::SetResourcesPath(dir);
    auto write = [&](const std::string& name, const std::string& text) {
        // The stream is a temporary, so the file is closed at the end of the statement and
        // complete before it is loaded.
        std::ofstream(dir / (name + ".gltf")) << text;
    };
    write("ok", Triangle());
    auto mesh = ModelLoader::LoadMesh("ok");
    ASSERT_TRUE(mesh);
    EXPECT_EQ(mesh->vertexCount(), 3);
    // The edges run along x and y, so the computed normal points along z.
    EXPECT_TRUE(ApproxEqual(mesh->normals()[0], {0, 0, 1})) << "flat normals where the file has none";
    // Compares pointers: the second call must return the same mesh, not an equal one.
    EXPECT_EQ(ModelLoader::LoadMesh("ok"), mesh) << "read once, shared";

    struct Case { const char* name; std::string text; };
    // In turn: text that is not JSON, JSON without a mesh, an index of 7 among three vertices, two
    // indices that make no triangle, and an index view of negative length.
    const Case damaged[] = {{"notjson", "{ this is not"},
                            {"nomesh", R"({"asset": {"version": "2.0"}})"},
                            {"pastpositions", Triangle(7)},
                            {"notriangles", Triangle(2, 2)},
                            {"pastbuffer", Triangle(2, 30)}};
    for (const Case& c : damaged) {
        write(c.name, c.text);
        // The same damage is reported in two ways: ReadGltf throws, while LoadMesh logs an error
        // and returns null.
        EXPECT_THROW(ModelLoader::ReadGltf(dir / (std::string(c.name) + ".gltf")), std::runtime_error) << c.name;
        // Cleared so that the error found below comes from this load and not from an earlier case.
        log.Clear();
        EXPECT_EQ(ModelLoader::LoadMesh(c.name), nullptr) << c.name;
        EXPECT_TRUE(log.Contains(LogLevel::Error, c.name)) << "the error names the file: " << c.name;
    }
    EXPECT_EQ(ModelLoader::LoadMesh("absent"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Model not found: absent"));
    // Loaded models are shared between calls, so the loader is reset before the files go away.
    ModelLoader::Reset();
    std::filesystem::remove_all(dir);
}

} // namespace
