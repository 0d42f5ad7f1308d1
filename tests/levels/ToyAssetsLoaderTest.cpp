// The toy asset cache: what a preload loads, what an unload drops, and the low-memory signal.
#include "levels/ToyAssetsLoader.h"

#include "engine/Prefab.h"
#include "engine/Resources.h"
#include "levels/ToyItems.h"
#include "LevelFixture.h"

using namespace Engine;

namespace {

// Drives a ToyAssetsLoader with a small catalogue in which "a", "b", "c" and "pass" have both a
// prefab and a sprite, while "nomodel" has a catalogue entry and neither asset. A test puts a
// board in `current`, which the loader reads through its curLevelData callback, and then runs
// Preload or Unload. Changing `current` without a preload puts the loader between two levels: the
// old toys are still cached and the new board is already known. Results are read from the cache
// queries, the load and unload counters and the log.
class ToyAssetsLoaderTest : public LevelTest::LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        std::string items = R"({"items": [)";
        // The comma is left out only while the text still ends in the opening bracket, that is,
        // before the first item.
        for (const char* id : {"a", "b", "c", "pass", "nomodel"})
            items += std::string(items.back() == '[' ? "" : ",") + R"({"id": ")" + id + R"(", "prefab": "Test/Toys/)" + id +
                     R"(", "portrait": "testtoys/)" + id + R"(", "type": "normal"})";
        items += "]}";
        ToyItems::Install(ToyItems::Parse(items, nullptr));
        // "nomodel" is left out here and in the sprite list below, so its lookup succeeds but its
        // loads fail.
        for (const char* id : {"a", "b", "c", "pass"})
            Templates::Register(std::string("Test/Toys/") + id, [id] { return GameObject::Create(id); });
        Write(resources / "Textures" / "testtoys.json",
              R"({"sprites": [{"name": "a", "width": 8, "height": 8}, {"name": "b", "width": 8, "height": 8},
                  {"name": "c", "width": 8, "height": 8}, {"name": "pass", "width": 8, "height": 8}]})");
        loader = GameObject::Create("Loader")->AddComponent<ToyAssetsLoader>();
        // Captures the fixture, not the board, so a later assignment to `current` reaches the
        // loader without any further call.
        loader->curLevelData = [this] { return current; };
    }
    void TearDown() override {
        for (const char* id : {"a", "b", "c", "pass"}) Templates::Unregister(std::string("Test/Toys/") + id);
        LevelFixture::TearDown();
    }
    static std::shared_ptr<const LevelData> Board(std::vector<std::string> ids) {
        auto level = std::make_shared<LevelData>();
        for (auto& id : ids) level->board.push_back({id, 3});
        return level;
    }
    template <class T>
    static void Run(const Task<T>& task) {
        StepUntil([&] { return task.IsCompleted(); }, 100);
        ASSERT_TRUE(task.IsSucceeded());
    }
    void Preload() { Run(loader->PreLoadAssetsIfNeeded()); }
    void Unload() { Run(loader->UnloadLastLevelAssets()); }
    bool Cached(const std::string& id) const { return loader->HasPrefabResource(id) && loader->HasSpriteResource(id); }
    // Not the negation of Cached: an id with only its prefab or only its sprite left is neither
    // cached nor gone, so a half-done load or unload fails both checks.
    bool Gone(const std::string& id) const { return !loader->HasPrefabResource(id) && !loader->HasSpriteResource(id); }

    ToyAssetsLoader* loader = nullptr;
    std::shared_ptr<const LevelData> current;
};

TEST_F(ToyAssetsLoaderTest, ASecondPreloadLoadsNothingAndAnUnloadOfTheSameLevelDoesNothing) {
    current = Board({"a", "b", "a"});
    Preload();
    EXPECT_EQ(loader->lastPreloadCount(), 2) << "an id twice is loaded once";
    EXPECT_TRUE(Cached("a"));
    EXPECT_TRUE(Cached("b"));
    EXPECT_EQ(loader->GetSprite("a")->name(), "a");
    int loads = Resources::LoadCount("Test/Toys/a");
    Preload();
    EXPECT_EQ(loader->lastPreloadCount(), 0);
    EXPECT_EQ(Resources::LoadCount("Test/Toys/a"), loads);
    int unloads = Resources::UnloadCount();
    Unload();
    EXPECT_EQ(Resources::UnloadCount(), unloads) << "the platform is not asked to release anything";
    EXPECT_TRUE(Cached("a"));
    // A new object with equal content, so the loader cannot tell the levels apart by pointer and
    // must not treat this as a level change.
    current = std::make_shared<LevelData>(*current);
    Unload();
    EXPECT_EQ(Resources::UnloadCount(), unloads) << "a copy of the same level is the same level";
}

TEST_F(ToyAssetsLoaderTest, TheNextLevelDropsOnlyTheOldLevelsOwnToysOnePerFrame) {
    current = Board({"a", "b", "c"});
    Preload();
    // "d_unknown" is not in the catalogue; the unload must cope with a new board that names a toy
    // it cannot find.
    current = Board({"b", "d_unknown"});
    int unloads = Resources::UnloadCount();
    auto task = loader->UnloadLastLevelAssets();
    int frames = 0;
    // The cap of 10 frames makes a stuck task fail the count below instead of hanging the test.
    while (!task.IsCompleted() && frames < 10) {
        Frame();
        ++frames;
    }
    EXPECT_EQ(frames, 2) << "a and c, one frame each";
    EXPECT_TRUE(Gone("a"));
    EXPECT_TRUE(Gone("c"));
    EXPECT_TRUE(Cached("b")) << "on both boards";
    // The platform is asked once for the whole unload, not once for each of the two dropped toys.
    EXPECT_EQ(Resources::UnloadCount(), unloads + 1);
}

TEST_F(ToyAssetsLoaderTest, ThePassToyStaysWhileThePassIsUnlocked) {
    bool full = false;
    loader->passUnlocked = [] { return true; };
    // Captured by reference, so setting `full` later changes what the loader sees.
    loader->passBonusFull = [&] { return full; };
    loader->passToyId = [] { return std::string("pass"); };
    current = Board({"a"});
    Preload();
    EXPECT_EQ(loader->lastPreloadCount(), 2);
    EXPECT_TRUE(Cached("pass"));

    full = true;
    current = Board({"pass", "b"});
    // The old board is {"a"}, so only "a" can go; "pass" stays cached from the first preload,
    // which leaves "b" as the one load.
    Unload();
    Preload();
    EXPECT_EQ(loader->lastPreloadCount(), 1) << "b only; the full bank skips the pass toy";
    current = Board({"c"});
    Unload();
    EXPECT_TRUE(Cached("pass")) << "kept although the old board held it";
    EXPECT_TRUE(Gone("b"));
}

TEST_F(ToyAssetsLoaderTest, LowMemoryReleasesTheOldLevelOnlyBetweenLoadAndPreload) {
    current = Board({"a", "b"});
    Preload();
    Application::SendLowMemory();
    Frames(3);
    EXPECT_TRUE(Cached("a")) << "the current level is the one preloaded: nothing to release";

    current = Board({"b"});
    Application::SendLowMemory();
    // The release is spread over frames, so the test steps the engine before it looks at the
    // cache.
    Frames(3);
    EXPECT_TRUE(Gone("a"));
    EXPECT_TRUE(Cached("b"));
}

TEST_F(ToyAssetsLoaderTest, MissingToysAndAssetsAreLoggedSkippedAndTriedAgain) {
    // "zzz" has no catalogue entry and is not counted; "nomodel" fails to load but counts, and "a"
    // loads, which gives the 2 below.
    current = Board({"zzz", "nomodel", "a"});
    Preload();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "[ToyAssetsLoader]: 未找到ToyItem id:zzz"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "[ToyAssetsLoader]: 未找到资源!!! path:Test/Toys/nomodel"));
    EXPECT_EQ(loader->lastPreloadCount(), 2) << "a failed load still counts";
    EXPECT_FALSE(loader->HasPrefabResource("nomodel"));
    EXPECT_TRUE(Cached("a"));
    EXPECT_EQ(loader->GetPrefab("zzz"), nullptr);

    Templates::Register("Test/Toys/nomodel", [] { return GameObject::Create("nomodel"); });
    EXPECT_NE(loader->GetPrefab("nomodel"), nullptr) << "a later call tries again";
    EXPECT_TRUE(loader->HasPrefabResource("nomodel"));
    // TearDown's list does not include this template, so it has to be removed here.
    Templates::Unregister("Test/Toys/nomodel");
}

TEST_F(ToyAssetsLoaderTest, TheNewestLiveLoaderIsTheInstance) {
    EXPECT_EQ(ToyAssetsLoader::Instance(), loader);
    auto* second = GameObject::Create("Loader2")->AddComponent<ToyAssetsLoader>();
    EXPECT_EQ(ToyAssetsLoader::Instance(), second);
    DestroyImmediate(second->gameObject());
    EXPECT_EQ(ToyAssetsLoader::Instance(), loader);
}

} // namespace
