// Tests of the resource loader, DoNotDestory and the bindable events.
#include <fstream>

#include <gtest/gtest.h>

#include "core/util/DoNotDestory.h"
#include "core/event/YarvEvent.h"
#include "core/util/YarvResManager.h"
#include "engine/Application.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/Settings.h"
#include "support/EngineTest.h"

namespace {

// Gives each test a resource folder of its own, holding one clip and one atlas with two sprites,
// so that load counts and missing names are known in advance.
class YarvResManagerTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Engine::Settings::Get();  // read from the build's resources before they are swapped
        resources = TestSupport::MakeTempDir("res");
        Engine::Application::SetResourcesPath(resources);
        Write("Audio/Sound/coin.json", R"({"length": 0.75})");
        Write("Textures/common.json", R"({"sprites": [{"name": "BG1", "width": 64, "height": 32},
                                                      {"name": "Star", "width": 16, "height": 16}]})");
    }
    void TearDown() override {
        // The engine is torn down first and the folder deleted afterwards, so the resources exist
        // for as long as the engine does.
        EngineTest::TearDown();
        std::filesystem::remove_all(resources);
    }
    void Write(const std::string& rel, const std::string& text) {
        auto path = resources / rel;
        // An ofstream does not create folders, so without this the nested paths would silently
        // produce no file.
        std::filesystem::create_directories(path.parent_path());
        // The stream is a temporary that closes at the end of the statement, so the text is on
        // disk before anything loads it.
        std::ofstream(path) << text;
    }
    YarvResManager& res() { return YarvResManager::Instance(); }
    std::filesystem::path resources;
};

TEST_F(YarvResManagerTest, ClipsAndTemplatesComeFromTheResources) {
    auto clip = res().LoadAudioClip("Audio/Sound/coin");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->name, "coin");
    EXPECT_FLOAT_EQ(clip->length, 0.75f);
    EXPECT_EQ(res().LoadAudioClip("Audio/Sound/none"), nullptr);
    res().LoadAudioClip("Audio/Sound/coin");
    // Counted per path: the two requests for coin make 2, and the failed request for none does not
    // add to it.
    EXPECT_EQ(Engine::Resources::LoadCount("Audio/Sound/coin"), 2) << "no caching in the loader";

    Engine::Templates::Register("UI/TestPanelUI", [] { return Engine::GameObject::Create("TestPanelUI"); });
    auto tpl = res().LoadTemplate("UI/TestPanelUI");
    ASSERT_NE(tpl, nullptr);
    EXPECT_EQ(tpl->path(), "UI/TestPanelUI");
    EXPECT_EQ(res().LoadTemplate("UI/NoSuchUI"), nullptr);
    // Takes the template out of the registry again, so the name does not stay registered after the
    // test.
    Engine::Templates::Unregister("UI/TestPanelUI");
}

TEST_F(YarvResManagerTest, SpritesLoadTheirAtlasOnce) {
    // The part before the slash names the atlas under Textures and the part after it the sprite,
    // so this reads Textures/common and picks BG1.
    auto bg = res().LoadSprite("common/BG1");
    ASSERT_NE(bg, nullptr);
    EXPECT_EQ(bg->name(), "BG1");
    EXPECT_EQ(res().LoadSprite("common/BG1"), bg);
    EXPECT_NE(res().LoadSprite("common/Star"), nullptr);
    EXPECT_EQ(res().LoadSprite("common/Missing"), nullptr) << "a sprite the atlas lacks is absent";
    EXPECT_EQ(Engine::Resources::LoadCount("Textures/common"), 1);
    // Three different paths were requested: BG1, Star and Missing. The repeated BG1 adds no entry,
    // while the absent sprite does count.
    EXPECT_EQ(YarvResManager::SpriteList.size(), 3u);
}

TEST_F(YarvResManagerTest, AMissingAtlasOrAPathWithoutSlashIsAnError) {
    EXPECT_THROW(res().LoadSprite("BG1"), std::runtime_error);
    EXPECT_THROW(res().LoadSprite("nothing/BG1"), std::runtime_error);
    // Asks the atlas that has just failed for another sprite. It must throw again without a second
    // attempt to load, which the count of 1 below confirms.
    EXPECT_THROW(res().LoadSprite("nothing/Star"), std::runtime_error);
    EXPECT_EQ(Engine::Resources::LoadCount("Textures/nothing"), 1) << "the missing atlas is remembered";
}

struct Keeper : Engine::Component {
    YarvEvent1<bool> changed;
};

TEST_F(YarvResManagerTest, DoNotDestoryKeepsItsObjectAcrossSceneLoads) {
    auto* kept = Engine::GameObject::Create("Kept");
    kept->AddComponent<DoNotDestory>();
    auto* dropped = Engine::GameObject::Create("Dropped");
    bool seen = false;
    dropped->AddComponent<Keeper>()->changed.AddListener([&](bool on) { seen = on; });
    // Invoke calls the listener before it returns, so the flag can be checked at once, with no
    // frame in between.
    dropped->GetComponent<Keeper>()->changed.Invoke(true);
    EXPECT_TRUE(seen);
    // The scene's builder creates nothing, so a root found after the load must have survived it
    // and cannot have been built anew.
    Engine::Scene::Instance().SetSceneBuilder(0, [] {});
    Engine::Scene::Instance().LoadScene(0);
    Frame();
    EXPECT_NE(Engine::Scene::Instance().FindRoot("Kept"), nullptr);
    EXPECT_EQ(Engine::Scene::Instance().FindRoot("Dropped"), nullptr);
}

} // namespace
