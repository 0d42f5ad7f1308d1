// Base of every design table: finding, deciphering and splitting its asset into rows.
#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Event.h"
#include "engine/Resources.h"
#include "engine/Task.h"

class TableBase {
public:
    /// Keeps the asset name; the registry sets the resource folder (`bundleName`).
    explicit TableBase(std::string tableName);
    virtual ~TableBase();
    TableBase(const TableBase&) = delete;
    TableBase& operator=(const TableBase&) = delete;

    /// Called once, with the table, after the next successful parse.
    Engine::Event<TableBase&> OnInit;
    /// Dropped with `OnInit` after a successful parse; a failed load reaches the awaiting caller instead.
    Engine::Event<TableBase&, const std::string&> OnError;

    std::string bundleName;
    std::string tableName;
    /// The cells of every line of the last load; line 0 is the header. They view the loaded text.
    std::vector<std::vector<std::string_view>> tableData;

    Engine::Task<void> Init();
    Engine::Task<void> Reload(std::string newBundleName, std::string newTableName);
    /// Loads "<bundle>/<group>/<name>", else "<bundle>/0/<name>", and builds the rows.
    Engine::Task<void> LoadTable();
    /// Deciphers the asset with the table key and builds the rows; throws when there is no asset.
    void CreateTable(const std::shared_ptr<Engine::TextAsset>& textAsset);
    /// Builds the rows from deciphered text. A failure leaves the rows of the previous load.
    void ParseText(std::string text);

    virtual void resetTable();
    virtual void parseTable();

private:
    /// The deciphered text the cells view (held apart, so that its buffer never moves).
    std::unique_ptr<std::string> text_;
};
