// Fixture for the dialogs around a level: the screen manager with the real templates, a level
// bundle whose levels 1 to 3 are normal, hard and extreme and a fresh player record.
#pragma once
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "data/records/DataMng.h"
#include "data/tables/GameTable.h"
#include "engine/Application.h"
#include "engine/Files.h"
#include "engine/GameObject.h"
#include "levels/BundleManager.h"
#include "levels/LevelAdjustmentLogic.h"
#include "levels/LevelCodec.h"
#include "levels/LevelReader.h"
#include "play/LevelFlowFake.h"
#include "play/ctrl/GameCtrl.h"
#include "play/PlayScreens.h"
#include "shell/GameConfig.h"
#include "support/UIHarness.h"
#include "ui/ScreenTemplate.h"
#include "ui/UIHelp.h"
#include "ui/UIManager.h"
#include "ui/UIName.h"
#include "ui/UIScreens.h"
#include "levels/LevelSourceFake.h"

namespace LevelFlowTest {

/// The level controller's world for the tests that start levels of their own: the screen manager
/// with the real templates and a home placeholder, and levels up to 100 read from a source.
struct ControllerWorld {
    static void OpenScreens() {
        Orvane::UI::UIManager::CreateRoot();
        UIScreens::Register();
        PlayScreens::Register();
        ScreenTemplate::RegisterPlaceholder(UIName::MainUI);
    }
    static void UseLevels(std::function<std::optional<LevelData>(int)> source) {
        GameConfig::LevelAdjustment::MaxLevel = 100;
        TestSupport::LevelSourceFake::Use(std::move(source));
    }
    static void Close() {
        TestSupport::LevelSourceFake::Use(nullptr);
        GameConfig::LevelAdjustment::MaxLevel = 0;
    }
};

class LevelFlowFixture : public TestSupport::UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        flow = PlayTest::FakeLevelFlow::Attached();
        resources = TestSupport::MakeTempDir("res");
        const auto built = TestSupport::BuildResources();
        std::filesystem::copy_file(built / "settings.json", resources / "settings.json");
        if (std::filesystem::exists(built / "settings.local.json"))
            std::filesystem::copy_file(built / "settings.local.json", resources / "settings.local.json");
        for (const char* dir : {"Table", "Textures"})
            std::filesystem::copy(built / dir, resources / dir, std::filesystem::copy_options::recursive);
        Engine::Application::SetResourcesPath(resources);
        // The toggles read booster icons and prices from the design tables and the atlases.
        auto tables = GameTable::ForceInit("Table");
        StepUntil([&] { return tables.IsCompleted(); });
        ASSERT_TRUE(GameTable::IsInit());
        DataMng::ResetInstance();
        LevelReader::Reset();
        GameConfig::LevelAdjustment::IsLevelNew = true;
        const auto bundle = resources / "levelData" / "levels" / "Assets" / "AssetsEncryptLevels";
        // Levels 2 and 3 are hard and extreme, the rest up to the streak unlock and beyond normal.
        const char* badges[] = {"normal", "hard", "extreme"};
        for (int i = 1; i <= MaxLevel; ++i)
            Write(bundle / "NewLevel" / LevelReader::LevelFileName(i), Encode(Level(i <= 3 ? badges[i - 1] : "normal")));
        Write(bundle / "levelConfig.txt", Encode({{"MaxLevelDic", {{"NewLevel", MaxLevel}, {"OldLevel", 0}}}}));
        bundles = Engine::GameObject::Create("BundleManager")->AddComponent<BundleManager>();
        bundles->Init(BundleDownloadConfig(false));

        Orvane::UI::UIManager::CreateRoot();
        UIScreens::Register();
        PlayScreens::Register();
        ScreenTemplate::RegisterPlaceholder(UIName::MainUI);
        ScreenTemplate::RegisterPlaceholder(UIName::ShopUI);
        ctrl().Init();
        player().Life = 5;
        player().Level = 1;
    }
    void TearDown() override {
        LevelFlow::Detach();
        flow.reset();
        LevelReader::Reset();
        GameTable::Reset();
        DataMng::ResetInstance();
        if (bundles) Engine::DestroyImmediate(bundles->gameObject());
        std::error_code ec;
        std::filesystem::remove_all(resources, ec);
        UITest::TearDown();
    }

    static GameCtrl& ctrl() { return GameCtrl::Instance(); }
    static PlayerData& player() { return *DataMng::Instance().PlayerData; }
    static SettingData& setting() { return *DataMng::Instance().SettingData; }
    static Orvane::UI::UIManager& screens() { return *Orvane::UI::UIManager::Instance; }
    static bool IsOpen(std::string_view name) { return screens().GetUIByName(name) != nullptr; }

    /// Opens a dialog and steps until it takes taps.
    template <class T>
    T* OpenDialog(std::string_view name) {
        auto* ui = dynamic_cast<T*>(UIHelp::Open(name));
        EXPECT_NE(ui, nullptr) << name;
        if (ui) StepUntil([&] { return ui->CanClick(); }, 120);
        return ui;
    }
    /// Two taps in a row on a button, through the pointer path.
    static void DoubleTap(Engine::Component* button) {
        TestSupport::Tap(button->gameObject());
        TestSupport::Tap(button->gameObject());
    }
    static void Tap(Engine::Component* button) { TestSupport::Tap(button->gameObject()); }
    /// Index of the one shown element, -1 when none is.
    static int ShownIndex(const std::vector<Engine::GameObject*>& arr) {
        int shown = -1;
        for (size_t i = 0; i < arr.size(); ++i)
            if (arr[i]->activeSelf()) shown = shown == -1 ? static_cast<int>(i) : -2;
        return shown;
    }

    static constexpr int MaxLevel = 32;
    std::filesystem::path resources;
    BundleManager* bundles = nullptr;
    /// The level dialogs' provider; unset calls answer as no provider.
    std::shared_ptr<PlayTest::FakeLevelFlow> flow;

private:
    static std::string Encode(const nlohmann::json& json) { return LevelCodec::Encode(json.dump(), LevelCodec::Key()); }
    static void Write(const std::filesystem::path& file, const std::string& stored) {
        ASSERT_TRUE(Engine::Files::WriteAtomic(file, stored)) << file;
    }
    static nlohmann::json Level(const std::string& badge) {
        return {{"levelId", "T" + badge}, {"duration", 90}, {"badge", badge},
                {"goals", {{{"id", "a"}, {"count", 3}}}}, {"board", {{{"id", "b"}, {"count", 6}}}}, {"randomSeed", 5}};
    }
};

} // namespace LevelFlowTest
