// The registry of the design tables: loads all 22 in order at start-up and hands them out by class.
#pragma once
#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "data/tables/TableBase.h"
#include "engine/Task.h"

class GameTable {
public:
    GameTable() = delete;

    /// Loads every table from the resource folder `configBundleName` unless they are loaded.
    static Engine::Task<void> Init(std::string configBundleName);
    /// Creates and loads every table anew.
    static Engine::Task<void> ForceInit(std::string publicPath);
    static bool IsInit() { return isInit_; }
    /// Reads the files of the current list at once, then parses and registers the tables one after another.
    static Engine::Task<void> initAllTables();

    /// The loaded table of class `T`; throws std::out_of_range when it is not registered.
    template <class T>
    static std::shared_ptr<T> GetTable() {
        auto it = tableDic_.find(std::type_index(typeid(T)));
        if (it == tableDic_.end())
            throw std::out_of_range(std::string("GameTable: table ") + T::AssetName + " is not loaded");
        return std::static_pointer_cast<T>(it->second);
    }

    /// A new, empty object of each of the 22 tables, in loading order, reading the current resource folder.
    static std::vector<std::shared_ptr<TableBase>> CreateTables();

    /// The resource folder of the current load ("Table").
    static const std::string& BundleName() { return bundleName_; }
    /// The tables of the current load, in loading order.
    static const std::vector<std::shared_ptr<TableBase>>& TableList() { return tableList_; }
    /// Forgets every table; a load still running stops registering and ends cancelled.
    static void Reset();

private:
    static inline std::string bundleName_;
    static inline std::vector<std::shared_ptr<TableBase>> tableList_;
    static inline std::unordered_map<std::type_index, std::shared_ptr<TableBase>> tableDic_;
    static inline bool isInit_ = false;
    /// Raised by every load and reset, so that a superseded load leaves the registry alone.
    static inline int generation_ = 0;
};
