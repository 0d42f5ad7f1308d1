// The model browser over a small resources folder: the scan, stepping and typed indexes, the render
// target, and the messages for files the loader cannot find.
#ifndef NDEBUG
#include <gtest/gtest.h>

#include <filesystem>
#include <cmath>
#include <cstdio>
#include <fstream>

#include "debug/ModelEditor.h"
#include "engine/Application.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/LayerMask.h"
#include "engine/Transform.h"
#include "engine/Screen.h"
#include "engine/render/DrawList.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "support/EngineTest.h"

namespace {

namespace fs = std::filesystem;

// A 1 x 1 PNG: the signature and the header chunk are all the browser reads.
void WritePng(const fs::path& file, int w, int h) {
    // The size comes from `w` and `h`. Only their low 16 bits are written, so each must stay
    // between 1 and 65535.
    fs::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    // PNG stores numbers with the high byte first, so 64 x 32 is written as 0, 0, 0, 64 and 0, 0,
    // 0, 32. The 13 is the length of the header data: two sizes of 4 bytes, then bit depth 8,
    // colour type 6 (RGBA) and three zero bytes. No checksum or pixel data follows, so a full PNG
    // decoder would reject the file.
    const unsigned char head[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R',
                                  0, 0, static_cast<unsigned char>(w >> 8), static_cast<unsigned char>(w),
                                  0, 0, static_cast<unsigned char>(h >> 8), static_cast<unsigned char>(h), 8, 6, 0, 0, 0};
    out.write(reinterpret_cast<const char*>(head), sizeof head);
}

class ModelEditorTest : public TestSupport::EngineTest {
protected:
    // The resources path is global to the process, so the old one is kept for `TearDown`. The
    // folder must be filled before a test opens the browser, which then finds exactly these four
    // models and two pictures.
    void SetUp() override {
        EngineTest::SetUp();
        previous_ = Engine::Application::resourcesPath();
        res_ = TestSupport::MakeTempDir("modelbrowser");
        Engine::Application::SetResourcesPath(res_);
        const fs::path toy = TestSupport::SourceDir() / "assets" / "Models" / "Toys" / "apple.gltf";
        fs::create_directories(res_ / "Models" / "Toys" / "sub");
        // All copies hold the same toy and differ only in name. The doubled extension checks that
        // the listed name loses both, giving "cat".
        for (const char* name : {"apple.gltf", "ball.gltf", "cat.gltf.gltf"}) fs::copy_file(toy, res_ / "Models" / "Toys" / name);
        // In a subfolder: listed, but the loader looks for it beside the others.
        fs::copy_file(toy, res_ / "Models" / "Toys" / "sub" / "duck.gltf");
        WritePng(res_ / "Textures" / "ui.png", 64, 32);
        WritePng(res_ / "Textures" / "common3d.png", 16, 16);
    }
    // A test may end with the browser open. It is closed and given a frame to go away while the
    // temporary folder is still the resources path.
    void TearDown() override {
        if (ModelEditor::IsOpen()) ModelEditor::Toggle();
        Frame();
        Engine::Application::SetResourcesPath(previous_);
        EngineTest::TearDown();
    }
    // Valid only while the browser is open, since `instance` is null otherwise.
    static ModelEditorView* View() { return ModelEditor::instance->gameObject()->GetComponent<ModelEditorView>(); }

    fs::path previous_, res_;
};

TEST_F(ModelEditorTest, ScansBothFoldersAndShowsTheFirstPair) {
    ASSERT_TRUE(ModelEditor::Toggle());
    Frame();
    ModelEditor* editor = ModelEditor::instance;
    ASSERT_NE(editor, nullptr);
    // Entries are relative to the resources folder, use forward slashes, carry no extension and
    // come in sorted order. The index fields and the step buttons count along these lists.
    EXPECT_EQ(editor->meshPathIndexList, (std::vector<std::string>{"Models/Toys/apple", "Models/Toys/ball",
                                                                    "Models/Toys/cat", "Models/Toys/duck"}));
    EXPECT_EQ(editor->texturePathIndexList, (std::vector<std::string>{"Textures/common3d", "Textures/ui"}));
    EXPECT_TRUE(editor->meshDic["Models/Toys/ball"]);
    // The subfolder's model is listed without a mesh, with the loader's message.
    EXPECT_FALSE(editor->meshDic["Models/Toys/duck"]);
    EXPECT_TRUE(log.Contains("请确认obj模型文件是否存在! Models/Toys/duck"));
    // The width comes from the header that `WritePng` wrote.
    EXPECT_EQ(editor->textureDic["Textures/ui"]->width(), 64);

    ModelEditorView* view = View();
    EXPECT_EQ(view->mText->text(), "apple");
    EXPECT_EQ(view->tText->text(), "common3d");
    EXPECT_EQ(view->mIndexInput->text(), "0");
    auto* renderer = view->mRender->gameObject()->GetComponent<Engine::MeshRenderer>();
    // Compares pointers: the view shows the very mesh held in `meshDic`, not a copy.
    EXPECT_EQ(view->mRender->gameObject()->GetComponent<Engine::MeshFilter>()->sharedMesh,
              editor->meshDic["Models/Toys/apple"]);
    // The toys carry vertex colours and no texture coordinates: the picture is not laid on them.
    EXPECT_EQ(renderer->sharedMaterial()->mainTexture(), nullptr);
    // Works on a copy, because the mesh in `meshDic` is shared and must stay without texture
    // coordinates. There has to be one coordinate per vertex; with them present, the same call
    // does lay the picture on the model.
    auto textured = std::make_shared<Engine::Mesh>(*editor->meshDic["Models/Toys/apple"]);
    textured->SetUV(std::vector<Engine::Vector2>(textured->vertices().size(), {0.5f, 0.5f}));
    view->mRender->setRenderData(textured, editor->textureDic["Textures/ui"]);
    EXPECT_EQ(renderer->sharedMaterial()->mainTexture(), editor->textureDic["Textures/ui"]);
    view->setModelRender();

    // The shown model stands in the middle of the browser camera's view.
    Engine::Vector3 centre = view->mRender->transform()->position() +
                             editor->meshDic["Models/Toys/apple"]->bounds().center;
    // Viewport coordinates run from 0 to 1 across the picture, so the model's centre may lie
    // between 0.3 and 0.7 on both axes. `z` is the distance in front of the camera and must lie
    // beyond the near plane, or the model would be clipped.
    Engine::Vector3 seen = view->toyCamera->WorldToViewportPoint(centre);
    EXPECT_NEAR(seen.x, 0.5f, 0.2f);
    EXPECT_NEAR(seen.y, 0.5f, 0.2f);
    EXPECT_GT(seen.z, view->toyCamera->nearClipPlane);

    // A second press closes it, with its stage.
    EXPECT_FALSE(ModelEditor::Toggle());
    Frame();
    EXPECT_EQ(ModelEditor::instance, nullptr);
    // The browser draws into a temporary render target, and closing it must give that target back.
    EXPECT_EQ(Engine::RenderTexture::TemporaryInUseCount(), 0);
}

// Four models give the indexes 0 to 3 and two pictures give 0 and 1. Stepping does not wrap round:
// six presses to the right from 0 end at 3.
TEST_F(ModelEditorTest, SteppingStopsAtTheEndsAndTypedIndexesAreClamped) {
    ModelEditor::Toggle();
    Frame();
    ModelEditorView* view = View();
    view->mLBtn->onClick.Invoke();
    EXPECT_EQ(view->cMIndex, 0);
    for (int i = 0; i < 6; ++i) view->mRBtn->onClick.Invoke();
    EXPECT_EQ(view->cMIndex, 3);
    EXPECT_EQ(view->mText->text(), "duck");
    view->tRBtn->onClick.Invoke();
    view->tRBtn->onClick.Invoke();
    EXPECT_EQ(view->cTIndex, 1);

    struct Case {
        const char* typed;
        int want;
        const char* shown;
    };
    // The order matters: "abc", "1x" and the empty text are no numbers and keep the index before
    // them, which is the 2 set by the third case. Numbers outside the range go to the nearest end,
    // and so does one too long for an int, which ends at 3.
    const Case cases[] = {{"-5", 0, "0"}, {"99", 3, "3"}, {"2", 2, "2"}, {"abc", 2, "2"}, {"1x", 2, "2"},
                          {"", 2, "2"},   {"99999999999999999999", 3, "3"}};
    for (const Case& c : cases) {
        view->mIndexInput->setText(c.typed);
        // The picture index stood at 1 after the steps above, so the first round also shows that
        // this field is applied.
        view->tIndexInput->setText("0");
        view->tSubmitBtn->onClick.Invoke();  // either submit applies both
        EXPECT_EQ(view->cMIndex, c.want) << c.typed;
        // The field is rewritten with the index in force, so a rejected or clamped entry does not
        // stay visible.
        EXPECT_EQ(view->mIndexInput->text(), c.shown) << c.typed;
        EXPECT_EQ(view->cTIndex, 0) << c.typed;
    }
}

TEST_F(ModelEditorTest, APresetRenderTargetIsKeptOnlyAtTheScreenSize) {
    ModelEditor::Toggle();
    Frame();
    ModelEditorView* view = View();
    const int w = Engine::Screen::width(), h = Engine::Screen::height();
    auto same = view->renderTexture;
    ASSERT_TRUE(same);
    EXPECT_EQ(same->width(), w);
    EXPECT_EQ(view->toyCamera->targetTexture, same);
    EXPECT_EQ(view->toyRawImage->texture(), same);
    // Running it again at an unchanged screen size must keep the same target and not take another
    // one.
    view->initRawImage();
    EXPECT_EQ(view->renderTexture, same);

    // Puts a target of half the size in place of the right one. The view no longer refers to
    // `same`, so the test hands it back itself; otherwise it would stay counted as in use.
    view->renderTexture = Engine::RenderTexture::GetTemporary(w / 2, h / 2, 1);
    Engine::RenderTexture::ReleaseTemporary(same);
    view->initRawImage();
    EXPECT_EQ(view->renderTexture->width(), w);
    EXPECT_EQ(view->renderTexture->height(), h);
    EXPECT_EQ(view->toyCamera->targetTexture, view->renderTexture);
    // The picture covers its parent by the larger ratio.
    auto* image = static_cast<Engine::RectTransform*>(view->toyRawImage->transform());
    auto* parent = static_cast<Engine::RectTransform*>(image->parent());
    // One scale serves both axes, so the picture keeps its proportions and may overhang on one
    // side. A 100 x 100 picture in a 200 x 100 parent has the ratios 2 and 1 and takes 2. The 0.01
    // below allows for rounding.
    float s = image->localScale().x;
    EXPECT_GE(image->rect().width * s + 0.01f, parent->rect().width);
    EXPECT_GE(image->rect().height * s + 0.01f, parent->rect().height);
}

TEST_F(ModelEditorTest, EmptyFoldersShowNothingAndKeepTheBrowserOpen) {
    // The models stay, so one empty list is enough for the "nothing to show" message.
    fs::remove_all(res_ / "Textures");
    ModelEditor::Toggle();
    Frame();
    EXPECT_TRUE(ModelEditor::IsOpen());
    EXPECT_TRUE(log.Contains("ModelEditor: nothing to show"));
    View()->mRBtn->onClick.Invoke();
    // The model index still steps through the four models, but without a picture no pair is shown
    // and the name stays empty.
    EXPECT_EQ(View()->cMIndex, 1);
    EXPECT_EQ(View()->mText->text(), "");
}

TEST_F(ModelEditorTest, TheModelSpinsOnlyWhenAskedAndMovesToANamedLayer) {
    ModelEditor::Toggle();
    Frame();
    ModelEditorRender* render = View()->mRender.get();
    Engine::Transform* t = render->transform();
    Frame(0.5f);
    EXPECT_NEAR(t->localEulerAngles().y, 0.0f, 1e-3f);  // off by default
    render->isRotation = true;
    render->speed = 2;
    Frame(0.5f);
    // Half a second at -20 degrees times 2 gives -20, which is read back as 340 because angles are
    // reported from 0 to 360.
    EXPECT_NEAR(t->localEulerAngles().y, 340.0f, 0.05f);  // -20 degrees a second, twice as fast
    // The first argument is the scale and the second the rotation in degrees. `init` also switches
    // the spinning off, so the angle set here holds through the next frame.
    render->init({2, 2, 2}, {10, 0, 0});
    Frame(0.5f);
    EXPECT_FALSE(render->isRotation);
    EXPECT_NEAR(t->localEulerAngles().x, 10.0f, 0.05f);
    EXPECT_EQ(t->localScale().x, 2.0f);

    Engine::GameObject* child = Engine::GameObject::Create("Part", t);
    Engine::GameObject* hidden = Engine::GameObject::Create("Hidden", t);
    hidden->SetActive(false);
    const int layer = Engine::LayerMask::NameToLayer("UI");
    // A negative number stands for an unknown layer name, and 0 is the layer the objects start on.
    ASSERT_GE(layer, 0);
    // An unknown name leaves the layer as it was.
    render->changeLayer("no such layer");
    EXPECT_EQ(render->gameObject()->layer(), 0);
    render->changeLayer("UI");
    EXPECT_EQ(render->gameObject()->layer(), layer);
    EXPECT_EQ(child->layer(), layer);
    // The change reaches active children only; an inactive one keeps its layer.
    EXPECT_EQ(hidden->layer(), 0);
}

// The given extension is removed as often as it ends the name, and another extension is left
// alone. The folder is cut at either kind of slash, and a name without a folder comes back whole.
TEST(ModelEditorParse, NamesLoseEveryExtensionAndTheFolder) {
    EXPECT_EQ(ModelEditorParse::WithoutExtension("a.gltf.gltf", ".gltf"), "a");
    EXPECT_EQ(ModelEditorParse::WithoutExtension("a.png", ".gltf"), "a.png");
    EXPECT_EQ(ModelEditorParse::FileName("Models/Toys/duck"), "duck");
    EXPECT_EQ(ModelEditorParse::FileName("Models\\Toys\\duck"), "duck");
    EXPECT_EQ(ModelEditorParse::FileName("duck"), "duck");
}

} // namespace
#endif
