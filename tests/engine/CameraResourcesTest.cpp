/*
 * Checks cameras, pooled render textures, resource loading and input through their public results.
 * The camera test sets the screen size first, because the expected pixels follow from it, then
 * switches the same camera from perspective to orthographic and on to a texture target. The
 * loading test writes small JSON descriptions into a temporary folder and points the resources
 * path there. The input test queues events up front and then steps frame by frame to see when they
 * come out.
 */
#include <fstream>

#include "engine/Application.h"
#include "engine/Audio.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Resources.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"
#include "support/EngineTest.h"

using namespace Engine;

namespace {

class CameraResourcesTest : public TestSupport::EngineTest {
protected:
    // Creates the folders on the way, since opening a stream does not. The temporary stream is
    // destroyed at the end of its statement, so the text is on file before a loader reads it.
    static void Write(const std::filesystem::path& p, const std::string& text) {
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p) << text;
    }
};

TEST_F(CameraResourcesTest, CameraProjectsWorldPointsToPixelsAndBack) {
    SystemInfo::Current().screenWidth = 1000;
    SystemInfo::Current().screenHeight = 500;
    GameObject* go = GameObject::Create("ToyCamera");
    go->setTag("MainCamera");
    auto* cam = go->AddComponent<Camera>();
    go->transform()->setPosition({0, 10, -10});
    go->transform()->setRotation(Quaternion::Euler(45, 0, 0));
    EXPECT_EQ(Camera::main(), cam);

    // A point off the centre on all three axes, so that a swapped or mirrored axis would break the
    // round trip.
    Vector3 world{1.5f, 2, 3};
    Vector3 screen = cam->WorldToScreenPoint(world);
    EXPECT_GT(screen.z, 0) << "in front of the camera";
    EXPECT_TRUE(ApproxEqual(cam->ScreenToWorldPoint(screen), world, 1e-3f));
    // A point straight ahead lands in the middle of the 1000 by 500 screen. Its z is the distance
    // along the view direction in world units, here 7.
    Vector3 centre = cam->WorldToScreenPoint(go->transform()->position() + go->transform()->forward() * 7);
    EXPECT_NEAR(centre.x, 500, 1e-2f);
    EXPECT_NEAR(centre.y, 250, 1e-2f);
    EXPECT_NEAR(centre.z, 7, 1e-4f);

    Ray ray = cam->ScreenPointToRay(screen);
    Vector3 toPoint = (world - ray.origin).Normalized();
    EXPECT_TRUE(ApproxEqual(ray.direction, toPoint, 1e-4f)) << "the ray passes through the point";
    // The ray starts on the near plane, not at the camera: its origin lies nearClipPlane ahead,
    // measured along the view direction.
    EXPECT_NEAR(Vector3::Dot(ray.origin - go->transform()->position(), go->transform()->forward()), cam->nearClipPlane, 1e-4f);

    cam->orthographic = true;
    cam->orthographicSize = 5;
    // The size is half the height, so the half width is 10 units. Five units to the right is half
    // of that, which gives pixel 750.
    Vector3 o = cam->WorldToScreenPoint(go->transform()->position() + go->transform()->right() * 5);
    EXPECT_NEAR(o.x, 500 + 500 * (5.0f / 10.0f), 1e-2f) << "half width is 5 × aspect 2";
    // An orthographic camera's rays run parallel to its view direction, even for a pixel near the
    // corner.
    EXPECT_TRUE(ApproxEqual(cam->ScreenPointToRay({10, 10, 0}).direction, go->transform()->forward(), 1e-5f));

    // Drawing into a texture: the texture's size is the pixel size.
    cam->targetTexture = RenderTexture::GetTemporary(256, 128, 24);
    EXPECT_EQ(cam->pixelWidth(), 256);
    EXPECT_EQ(cam->pixelHeight(), 128);
    // The tag alone is not enough: a camera on an inactive object does not count as the main one.
    go->SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
}

TEST_F(CameraResourcesTest, TemporaryRenderTexturesComeFromAPool) {
    auto a = RenderTexture::GetTemporary(1080, 1920, 1);
    auto b = RenderTexture::GetTemporary(1080, 1920, 1);
    EXPECT_NE(a, b);
    EXPECT_EQ(RenderTexture::TemporaryInUseCount(), 2);
    RenderTexture::ReleaseTemporary(a);
    EXPECT_EQ(RenderTexture::GetTemporary(1080, 1920, 1), a) << "a released one is handed out again";
    EXPECT_NE(RenderTexture::GetTemporary(1080, 1920, 0), a) << "depth is part of the match";
    RenderTexture::ReleaseTemporary(std::make_shared<RenderTexture>(4, 4, 0)); // not pooled: ignored
    // The pool holds a, b and the one without depth. The count includes textures that are handed
    // out, as these three are now, and leaves out the foreign one.
    EXPECT_EQ(RenderTexture::PooledCount(), 3);
}

TEST_F(CameraResourcesTest, AtlasesAndClipsLoadFromTheirDescriptions) {
    auto dir = TestSupport::MakeTempDir("res");
    Application::SetResourcesPath(dir);
    Write(dir / "Textures" / "common3d.json",
          R"({"texture": {"width": 1024, "height": 1024}, "sprites": [{"name": "icon_coin320", "width": 320, "height": 300, "pivot": [0.5, 0]}]})");
    // This description lacks the texture and the sprite's size; loading it must give null and log
    // an error that names the path.
    Write(dir / "Textures" / "broken.json", R"({"sprites": [{"name": "x"}]})");
    Write(dir / "Audio" / "Sound" / "ui_open.json", R"({"length": 0.35})");
    // A negative length makes the description invalid, although the JSON itself can be read.
    Write(dir / "Audio" / "Music" / "bad.json", R"({"length": -1})");

    auto atlas = Resources::LoadSpriteAtlas("Textures/common3d");
    ASSERT_NE(atlas, nullptr);
    EXPECT_EQ(atlas->name(), "common3d");
    auto sprite = atlas->GetSprite("icon_coin320");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->rect().size(), (Vector2{320, 300}));
    EXPECT_EQ(sprite->pivot(), (Vector2{0.5f, 0}));
    EXPECT_EQ(sprite->texture()->width(), 1024);
    EXPECT_EQ(Resources::LoadSpriteAtlas("Textures/none"), nullptr);
    EXPECT_EQ(Resources::LoadSpriteAtlas("Textures/../../outside"), nullptr);
    EXPECT_EQ(Resources::LoadSpriteAtlas("Textures/broken"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Textures/broken"));

    auto clip = Resources::LoadAudioClip("Audio/Sound/ui_open");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->name, "ui_open");
    EXPECT_FLOAT_EQ(clip->length, 0.35f);
    EXPECT_EQ(Resources::LoadAudioClip("Audio/Sound/none"), nullptr);
    EXPECT_EQ(Resources::LoadAudioClip("Audio/Music/bad"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Audio/Music/bad"));
    EXPECT_EQ(Resources::LoadCount("Textures/common3d"), 1);
    // A load that found nothing is counted as well, so the number tells of attempts, not
    // successes.
    EXPECT_EQ(Resources::LoadCount("Audio/Sound/none"), 1);
    std::filesystem::remove_all(dir);
}

TEST_F(CameraResourcesTest, PressAndReleaseFallInSeparateFramesAndKeysReportTheirEdges) {
    // Three events are queued before a frame runs, and the frames below take them one at a time.
    // The first therefore still reports (5, 6), although the pointer's later position is already
    // waiting.
    Input::InjectPointerDown({5, 6});
    Input::InjectPointerMove({7, 8});
    Input::InjectPointerUp({7, 8});
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::mousePosition(), (Vector3{5, 6, 0}));
    Frame();
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    // The move from (5, 6) to (7, 8) gives a delta of (2, 2).
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, (Vector2{2, 2}));
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_EQ(Input::touchCount(), 1) << "a released touch is still reported in its frame";
    Frame();
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_FALSE(Input::HasPendingEvents());

    Input::InjectKeyDown(KeyCode::Q);
    Input::InjectKeyUp(KeyCode::Q);
    Frame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Q));
    // In the frame of the press the key counts as both pressed and held; in the frame of the
    // release it is no longer held.
    EXPECT_TRUE(Input::GetKey(KeyCode::Q));
    Frame();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Q));
    EXPECT_FALSE(Input::GetKey(KeyCode::Q));
}

} // namespace
