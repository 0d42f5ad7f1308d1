/*
 * Builds the design tables, points them at one resource folder and fills the registry in which
 * GetTable looks them up by class. Init replaces the list and awaits initAllTables, which reads
 * the files in one go, waits a frame, then parses and registers table by table. The state is
 * static and shared, so Init and Reset raise generation_, and a load that finds it changed ends
 * with TaskCanceled. isInit_ turns true only after the last table is registered.
 */
#include "data/tables/GameTable.h"

#include "data/tables/CashRewardAdjustTable.h"
#include "data/tables/ChestRewardTable.h"
#include "data/tables/ChestTypeTable.h"
#include "data/tables/DailyBonusTable.h"
#include "data/tables/GoldenPassBankTable.h"
#include "data/tables/GoldenPassItemTable.h"
#include "data/tables/GoldenPassTable.h"
#include "data/tables/GoldenPassWeightTable.h"
#include "data/tables/GuideTable.h"
#include "data/tables/IapShopTable.h"
#include "data/tables/ItemTable.h"
#include "data/tables/LevelDiffForFastTable.h"
#include "data/tables/LevelDiffTable.h"
#include "data/tables/NickNameTable.h"
#include "data/tables/PKLevelDiffTable.h"
#include "data/tables/PKRankRewardTable.h"
#include "data/tables/PKReviveCostTable.h"
#include "data/tables/PaidUserCoinMultiplierTable.h"
#include "data/tables/PopupOrderTable.h"
#include "data/tables/RankRewardTable.h"
#include "data/tables/StarChestTable.h"
#include "data/tables/UserTypeTable.h"
#include "engine/Singleton.h"

std::vector<std::shared_ptr<TableBase>> GameTable::CreateTables() {
    std::vector<std::shared_ptr<TableBase>> tables{
        std::make_shared<ItemTable>(ItemTable::AssetName),
        std::make_shared<GuideTable>(GuideTable::AssetName),
        std::make_shared<PKRankRewardTable>(PKRankRewardTable::AssetName),
        std::make_shared<PKReviveCostTable>(PKReviveCostTable::AssetName),
        std::make_shared<PKLevelDiffTable>(PKLevelDiffTable::AssetName),
        std::make_shared<LevelDiffTable>(LevelDiffTable::AssetName),
        std::make_shared<LevelDiffForFastTable>(LevelDiffForFastTable::AssetName),
        std::make_shared<UserTypeTable>(UserTypeTable::AssetName),
        std::make_shared<CashRewardAdjustTable>(CashRewardAdjustTable::AssetName),
        std::make_shared<IapShopTable>(IapShopTable::AssetName),
        std::make_shared<ChestTypeTable>(ChestTypeTable::AssetName),
        std::make_shared<GoldenPassTable>(GoldenPassTable::AssetName),
        std::make_shared<PaidUserCoinMultiplierTable>(PaidUserCoinMultiplierTable::AssetName),
        std::make_shared<GoldenPassBankTable>(GoldenPassBankTable::AssetName),
        std::make_shared<GoldenPassItemTable>(GoldenPassItemTable::AssetName),
        std::make_shared<GoldenPassWeightTable>(GoldenPassWeightTable::AssetName),
        std::make_shared<DailyBonusTable>(DailyBonusTable::AssetName),
        std::make_shared<ChestRewardTable>(ChestRewardTable::AssetName),
        std::make_shared<StarChestTable>(StarChestTable::AssetName),
        std::make_shared<RankRewardTable>(RankRewardTable::AssetName),
        std::make_shared<NickNameTable>(NickNameTable::AssetName),
        std::make_shared<PopupOrderTable>(PopupOrderTable::AssetName),
    };
    // The folder is handed over here, so bundleName_ must be set before CreateTables runs; Init
    // keeps that order.
    for (const auto& table : tables) table->bundleName = bundleName_;
    return tables;
}

Engine::Task<void> GameTable::Init(std::string configBundleName) {
    // A function-local static is initialised once, so Reset is registered on the first Init only;
    // the comma operator drops Register's result and yields true.
    static const bool registered = (Engine::Singletons::Register([] { GameTable::Reset(); }), true);
    (void)registered;
    // Once loaded, a call returns here even with another folder name. While a load is still
    // running the flag is false, so a second Init starts over: it raises generation_ from 1 to 2,
    // and the first load, holding 1, is cancelled.
    if (isInit_) co_return;
    const int generation = ++generation_;
    bundleName_ = std::move(configBundleName);
    tableList_ = CreateTables();
    tableDic_.clear();
    co_await initAllTables();
    // Catches a reset or newer load that came after the loop's last check; otherwise isInit_ would
    // be set for a registry this load no longer owns.
    if (generation != generation_) throw Engine::TaskCanceled();
    isInit_ = true;
}

Engine::Task<void> GameTable::ForceInit(std::string publicPath) {
    // Without this, Init would return early and keep the loaded tables.
    isInit_ = false;
    co_await Init(std::move(publicPath));
}

Engine::Task<void> GameTable::initAllTables() {
    const int generation = generation_;
    // Our own references keep the tables alive while they load, whatever happens to the list.
    const auto tables = tableList_;
    // The files are small: all of them are read here, on the calling thread, instead of one trip to
    // the file reader each; they are parsed and registered in order from the next frame on, and a
    // failure stops the rest.
    std::vector<TableBase::ReadResult> reads;
    reads.reserve(tables.size());
    // A missing file does not throw here: its message travels in the ReadResult until CreateTable
    // reaches that table, so the tables before it still load.
    for (const auto& table : tables) reads.push_back(table->ReadTableNow());
    co_await Engine::NextFrame();
    for (size_t i = 0; i < tables.size(); ++i) {
        const TableBase::ReadResult& read = reads[i];
        if (generation != generation_) throw Engine::TaskCanceled();
        // Parsing comes before registering, so a table that throws is not entered in tableDic_.
        tables[i]->CreateTable(read);
        const TableBase& loaded = *tables[i];
        // typeid on a reference to a polymorphic object gives its dynamic class, for instance
        // ItemTable rather than TableBase. That matches the typeid(T) key in GetTable and makes
        // its static cast valid.
        tableDic_[std::type_index(typeid(loaded))] = tables[i];
    }
}

void GameTable::Reset() {
    // A load suspended at NextFrame compares its own number with this one when it resumes, and
    // stops before registering into the emptied registry.
    ++generation_;
    bundleName_.clear();
    tableList_.clear();
    tableDic_.clear();
    isInit_ = false;
}
