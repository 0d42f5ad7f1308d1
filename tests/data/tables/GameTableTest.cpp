// The registry: loading the 22 built tables in order, the group fallback and failed loads.
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/storage/SecurityUtil.h"
#include "data/tables/CashRewardAdjustTable.h"
#include "data/tables/ChestTypeTable.h"
#include "data/tables/GameTable.h"
#include "data/tables/GuideTable.h"
#include "data/tables/IapShopTable.h"
#include "data/tables/ItemTable.h"
#include "data/tables/PopupOrderTable.h"
#include "data/tables/TableError.h"
#include "engine/Application.h"
#include "engine/Files.h"
#include "engine/Settings.h"
#include "shell/GameConfig.h"
#include "platform/RemoteConfigService.h"
#include "shell/RemoteConfigClient.h"
#include "support/EngineTest.h"
#include "support/RemoteConfigFetch.h"

namespace fs = std::filesystem;

namespace {

// Turns the std::out_of_range that GetTable throws for an unregistered table into false. Other
// exceptions pass through and fail the test.
template <class T>
bool Registered() {
    try {
        GameTable::GetTable<T>();
        return true;
    } catch (const std::out_of_range&) {
        return false;
    }
}

// A source that cannot be read gives an empty string rather than an error.
std::string ReadSource(const std::string& group, const std::string& name) {
    auto text = Engine::Files::ReadText(TestSupport::SourceDir() / "assets" / "Table" / group / (name + ".tsv"));
    return text.value_or("");
}

class GameTableTest : public TestSupport::EngineTest {
protected:
    void TearDown() override {
        std::error_code ec;
        // The error_code overload reports a failed removal without throwing, so the base class
        // TearDown still runs.
        for (const auto& dir : tempDirs) fs::remove_all(dir, ec);
        TestSupport::EngineTest::TearDown();
    }

    // Steps the engine until the task has ended and hands it back, whether it succeeded or not. A
    // failure shows when the caller asks for Result() or the task's state.
    Engine::Task<void> LoadAll() {
        auto task = GameTable::ForceInit("Table");
        StepUntil([&] { return task.IsCompleted(); });
        return task;
    }

    /// A resources folder holding the built settings and tables, changed by `edit`, made current.
    fs::path UseResources(const std::function<void(const fs::path& tables)>& edit) {
        fs::path dir = TestSupport::MakeTempDir("tables");
        // Noted for removal as soon as it exists, so TearDown cleans it up even if one of the
        // copies below throws.
        tempDirs.push_back(dir);
        fs::path built = TestSupport::BuildResources();
        fs::copy_file(built / "settings.json", dir / "settings.json");
        // The local settings can override the table key. Without them the copied tables could be
        // read with a different key from the one they were enciphered with.
        if (fs::exists(built / "settings.local.json")) fs::copy_file(built / "settings.local.json", dir / "settings.local.json");
        fs::copy(built / "Table", dir / "Table", fs::copy_options::recursive);
        Engine::Application::SetResourcesPath(dir);
        // Runs after the copy and after the switch of folders, so edit can remove or overwrite
        // built tables. It has to happen before the load starts.
        edit(dir / "Table");
        return dir;
    }

    /// A remote configuration fetched with "TableGroup" set to `group`, as the start sequence fetches it.
    void UseTableGroup(int group) {
        auto* service = TestSupport::InstallRemoteConfig();
        service->SetValues({{"TableGroup", group}});
        TestSupport::FetchRemoteConfig(service);
        // A failed ASSERT leaves this helper but not the test that called it.
        ASSERT_EQ(GameConfig::TableGroup(), group);
    }

    // Enciphers with the table key from the current settings, so that the load can read the
    // result. Being static, it can be called from the lambdas that capture nothing.
    static void WriteTable(const fs::path& file, const std::string& text) {
        ASSERT_TRUE(Engine::Files::WriteAtomic(file, SecurityUtil::Encrypt(text, Engine::Settings::Text("Keys/Table"))));
    }

    std::vector<fs::path> tempDirs;
};

TEST_F(GameTableTest, LoadsTheBuiltTablesOneAfterAnotherAndEveryRowEqualsItsSource) {
    // Six of the 22 tables, listed in load order. The loop below relies on that order.
    const std::vector<std::function<bool()>> inOrder = {
        Registered<ItemTable>, Registered<GuideTable>, Registered<CashRewardAdjustTable>, Registered<IapShopTable>,
        Registered<ChestTypeTable>, Registered<PopupOrderTable>};
    EXPECT_FALSE(Registered<ItemTable>()) << "nothing is registered before the first load";

    auto task = GameTable::ForceInit("Table");
    size_t registeredBefore = 0;
    while (!task.IsCompleted()) {
        Frame();
        // Counts how many tables from the front of the list are registered. With Item and Guide
        // loaded it is 2, and the tables at 2 to 5 must then still be missing. From one frame to
        // the next the count may grow or stay, but not shrink.
        size_t now = 0;
        while (now < inOrder.size() && inOrder[now]()) ++now;
        for (size_t later = now; later < inOrder.size(); ++later)
            EXPECT_FALSE(inOrder[later]()) << "table " << later << " registered before an earlier one";
        EXPECT_GE(now, registeredBefore);
        registeredBefore = now;
        // The frame just run may have finished the load, so the task is asked again before IsInit
        // is expected to be false.
        if (!task.IsCompleted()) {
            EXPECT_FALSE(GameTable::IsInit());
        }
    }
    ASSERT_NO_THROW(task.Result());
    EXPECT_TRUE(GameTable::IsInit());

    const auto& tables = GameTable::TableList();
    ASSERT_EQ(tables.size(), 22u);
    // A second, unloaded set of tables is filled straight from the plain sources. Equal data then
    // shows that enciphering, deciphering and loading changed nothing.
    auto fresh = GameTable::CreateTables();
    for (size_t i = 0; i < tables.size(); ++i) {
        SCOPED_TRACE(tables[i]->tableName);
        // The two lists are compared by index, so this confirms that both have the same table at
        // the same place.
        EXPECT_EQ(tables[i]->tableName, fresh[i]->tableName);
        fresh[i]->ParseText(ReadSource("0", fresh[i]->tableName));
        EXPECT_EQ(tables[i]->tableData, fresh[i]->tableData);
        EXPECT_GT(tables[i]->tableData.size(), 1u) << "a table without rows";
    }

    auto items = GameTable::GetTable<ItemTable>();
    ASSERT_NE(items->GetElement(0), nullptr);
    EXPECT_EQ(items->GetElement(0)->Name, "Shuffle");
    auto popups = GameTable::GetTable<PopupOrderTable>();
    ASSERT_NE(popups->GetElement("OfferUI"), nullptr);
    EXPECT_EQ(popups->GetElement("OfferUI")->Name, "OfferUI");
}

TEST_F(GameTableTest, AMissingKeyLogsTheWarningAndGivesNothing) {
    ASSERT_NO_THROW(LoadAll().Result());
    EXPECT_EQ(GameTable::GetTable<ItemTable>()->GetElement(99), nullptr);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "Item表格中找不到主key为 99 的Element"));
    EXPECT_FALSE(GameTable::GetTable<PopupOrderTable>()->HaveElement("OfferUI "));
    EXPECT_EQ(GameTable::GetTable<PopupOrderTable>()->GetElement("OfferUI "), nullptr);
    // The key ends in a space and is looked up untrimmed, so the message has two spaces after the
    // name: one from the key and one from the text itself.
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "PopupOrder表格中找不到主key为 OfferUI  的Element"));
}

TEST_F(GameTableTest, ATableMissingFromTheGroupLoadsFromGroupZero) {
    UseResources([](const fs::path& tables) {
        // Group 2 gets one Item row whose name differs from the built one, so the result shows
        // which group the table came from.
        WriteTable(tables / "2" / "Item", "Id\tName\tDescription\tIcon\n0\tGroup Two\tfrom group 2\ticon_two\n");
    });
    UseTableGroup(2);
    ASSERT_NO_THROW(LoadAll().Result());
    auto items = GameTable::GetTable<ItemTable>();
    ASSERT_EQ(items->GetAllElement().size(), 1u);
    EXPECT_EQ(items->GetElement(0)->Name, "Group Two");
    EXPECT_GT(GameTable::GetTable<GuideTable>()->GetAllElement().size(), 1u) << "Guide came from group 0";
}

TEST_F(GameTableTest, ATableMissingFromBothGroupsEndsTheLoadThere) {
    UseResources([](const fs::path& tables) { fs::remove(tables / "0" / "IapShop"); });
    UseTableGroup(2);
    auto task = LoadAll();
    // Result() throws for a faulted task, so passing this check means that the try block below
    // does throw. An exception other than TableError would escape and fail the test.
    ASSERT_TRUE(task.IsFaulted());
    try {
        task.Result();
    } catch (const TableError& e) {
        EXPECT_EQ(e.tableName, "IapShop");
        EXPECT_NE(std::string(e.what()).find("Table/2/IapShop or Table/0/IapShop"), std::string::npos) << e.what();
    }
    EXPECT_FALSE(GameTable::IsInit());
    // The tables load in the order Item, Guide, CashRewardAdjust, IapShop, so a failure at IapShop
    // leaves the earlier ones in the registry and the later ones out.
    EXPECT_TRUE(Registered<CashRewardAdjustTable>()) << "the tables before it stay registered";
    EXPECT_FALSE(Registered<IapShopTable>());
    EXPECT_FALSE(Registered<ChestTypeTable>()) << "the tables after it are not loaded";
    EXPECT_FALSE(Registered<PopupOrderTable>());
}

TEST_F(GameTableTest, ATextThatDoesNotDecipherFailsTheLoad) {
    UseResources([](const fs::path& tables) {
        // Replaces the whole enciphered file with plain text. Guide comes right after Item, so
        // Item is registered by the time the load fails.
        std::ofstream(tables / "0" / "Guide", std::ios::trunc) << "this is not cipher text";
    });
    auto task = LoadAll();
    ASSERT_TRUE(task.IsFaulted());
    EXPECT_THROW(task.Result(), CipherError);
    EXPECT_TRUE(Registered<ItemTable>());
    EXPECT_FALSE(Registered<GuideTable>());
}

TEST_F(GameTableTest, ForceInitReplacesTheTablesAndInitKeepsThem) {
    ASSERT_NO_THROW(LoadAll().Result());
    auto first = GameTable::GetTable<ItemTable>();
    // Kept as an address to compare with after the reload; it is not read through.
    const auto* firstList = &first->GetAllElement();

    auto again = GameTable::Init("Table");
    EXPECT_TRUE(again.IsSucceeded()) << "a loaded registry finishes at once";
    EXPECT_EQ(GameTable::GetTable<ItemTable>(), first);

    auto reload = GameTable::ForceInit("Table");
    // Checked before any frame has run: ForceInit has already dropped the old tables when it
    // returns, so lookups fail until the new ones arrive.
    EXPECT_FALSE(Registered<ItemTable>()) << "during a reload only reloaded tables are found";
    StepUntil([&] { return reload.IsCompleted(); });
    ASSERT_NO_THROW(reload.Result());
    auto second = GameTable::GetTable<ItemTable>();
    EXPECT_NE(second, first);
    EXPECT_NE(&second->GetAllElement(), firstList);
    EXPECT_EQ(second->GetAllElement().size(), first->GetAllElement().size());
}

TEST_F(GameTableTest, ANewerLoadSupersedesOneStillRunning) {
    auto older = GameTable::ForceInit("Table");
    // Started before the first load has had a frame. The older task must end as canceled, not
    // faulted, and the waiting below covers both, so neither may stay pending.
    auto newer = GameTable::ForceInit("Table");
    StepUntil([&] { return older.IsCompleted() && newer.IsCompleted(); });
    EXPECT_TRUE(older.IsCanceled());
    ASSERT_NO_THROW(newer.Result());
    EXPECT_TRUE(GameTable::IsInit());
    // Still 22 entries, so the superseded load has added no tables of its own to the list.
    EXPECT_EQ(GameTable::TableList().size(), 22u);
    for (const auto& table : GameTable::TableList()) EXPECT_FALSE(table->tableData.empty()) << table->tableName;
}

} // namespace
