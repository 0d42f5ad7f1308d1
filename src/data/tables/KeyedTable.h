// The pattern every design table follows: rows keyed by column 0, looked up by key or listed in text order.
#pragma once
#include <memory>
#include <memory_resource>
#include <optional>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "data/tables/ElementBase.h"
#include "data/tables/TableBase.h"
#include "data/tables/TableError.h"
#include "engine/Debug.h"

template <class Key, class Element>
class KeyedTable : public TableBase {
    static_assert(std::is_same_v<Key, int> || std::is_same_v<Key, std::string>, "tables are keyed by int or text");

public:
    using ElementPtr = std::shared_ptr<const Element>;

private:
    /// Holds the nodes of ElementList: one block per load instead of an allocation per row. Declared
    /// first, so that it outlives the map.
    std::pmr::monotonic_buffer_resource nodes_;

public:
    /// One row per distinct key.
    std::pmr::unordered_map<Key, ElementPtr> ElementList{&nodes_};
    /// Every row in text order, built by the first GetAllElement after a load.
    std::optional<std::vector<ElementPtr>> Elements;

    bool HaveElement(const Key& id) const { return ElementList.count(id) != 0; }

    /// The row with the key; null, after a warning, when there is none.
    ElementPtr GetElement(const Key& id) const {
        auto it = ElementList.find(id);
        if (it != ElementList.end()) return it->second;
        std::string key;
        if constexpr (std::is_same_v<Key, int>) key = std::to_string(id);
        else key = id;
        Engine::Debug::LogWarning(tableName + "表格中找不到主key为 " + key + " 的Element");
        return nullptr;
    }

    /// Every row in the order its key first appears in the text; the same list until the next load.
    const std::vector<ElementPtr>& GetAllElement() {
        if (!Elements) {
            std::vector<ElementPtr> rows;
            rows.reserve(keyOrder_.size());
            for (const Key& key : keyOrder_) rows.push_back(ElementList.at(key));
            Elements = std::move(rows);
        }
        return *Elements;
    }

    void resetTable() override {
        // A fresh map, so that the old one's nodes and buckets go back with the pool's blocks.
        ElementList = std::pmr::unordered_map<Key, ElementPtr>(&nodes_);
        nodes_.release();
        Elements.reset();
        keyOrder_.clear();
    }

    void parseTable() override {
        ElementList.reserve(tableData.size());
        keyOrder_.reserve(tableData.size());
        // The rows share one block: each row's pointer keeps the block alive. Reserved for every line,
        // so that it never moves.
        auto block = std::make_shared<std::vector<Element>>();
        block->reserve(tableData.size());
        tableData.ForEachLine([this, &block](size_t line, const ElementBase::Cells& cells) {
            if (line == 0) return;
            try {
                Key key = KeyOf(cells);
                ElementPtr row(block, &block->emplace_back(cells));
                auto [it, added] = ElementList.insert_or_assign(std::move(key), std::move(row));
                if (added) keyOrder_.push_back(it->first);
            } catch (const CellFormatError& e) {
                throw TableError(tableName, static_cast<int>(line) + 1, e.column, e.what());
            }
        });
    }

protected:
    explicit KeyedTable(std::string name) : TableBase(std::move(name)) {}

private:
    static Key KeyOf(const ElementBase::Cells& cells) {
        if constexpr (std::is_same_v<Key, int>) {
            try {
                return ElementBase::ParseInt(cells.at(0));
            } catch (const CellFormatError& e) {
                throw CellFormatError(e.what(), 1);
            }
        } else {
            return std::string(cells.at(0));
        }
    }

    std::vector<Key> keyOrder_;
};
