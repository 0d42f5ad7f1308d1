/*
 * Loads a table's text asset, decrypts it, splits it into rows and lets the subclass turn them
 * into elements through resetTable and parseTable. Reading yields a ReadResult and CreateTable
 * consumes it, so a caller can read many tables first and parse them later. ParseText puts the
 * previous rows back when parsing throws, and calls the OnInit listeners only after success.
 */
#include "data/tables/TableBase.h"

#include <algorithm>

#include "core/storage/SecurityUtil.h"
#include "data/tables/TableError.h"
#include "engine/Debug.h"
#include "engine/Settings.h"
#include "shell/GameConfig.h"

namespace {

// Compacts in place, as out never passes i: "a\r\nb" becomes "a\nb", while a '\r' without a
// following '\n' stays.
void NormaliseLineBreaks(std::string& text) {
    if (text.find('\r') == std::string::npos) return;
    size_t out = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
        text[out++] = text[i];
    }
    text.resize(out);
}

} // namespace

// Held through a pointer, the characters stay put when a TableRows is moved, even a short text
// stored inside the string object. Line breaks plus one gives the row count: "a\nb" has 2 rows.
TableRows::TableRows(std::string text)
    : text_(std::make_unique<const std::string>(std::move(text))),
      size_(static_cast<size_t>(std::count(text_->begin(), text_->end(), '\n')) + 1) {}

const TableRows::Lines& TableRows::lines() const {
    // Built on the first request only; KeyedTable parses through ForEachLine and does not need
    // this copy.
    if (!lines_) {
        auto lines = std::make_unique<Lines>();
        lines->reserve(size_);
        ForEachLine([&](size_t, const Line& cells) { lines->push_back(cells); });
        lines_ = std::move(lines);
    }
    return *lines_;
}

TableBase::TableBase(std::string name) : tableName(std::move(name)) {}

TableBase::~TableBase() = default;

Engine::Task<void> TableBase::Init() { co_await LoadTable(); }

Engine::Task<void> TableBase::Reload(std::string newBundleName, std::string newTableName) {
    bundleName = std::move(newBundleName);
    tableName = std::move(newTableName);
    co_await LoadTable();
}

Engine::Task<void> TableBase::LoadTable() { CreateTable(co_await ReadTable()); }

std::pair<std::string, std::string> TableBase::AssetPaths() const {
    // Read per table: the remote value applies from the first table read after the fetch.
    const int group = GameConfig::TableGroup();
    // With bundle "Table", group 2 and table "Item" this gives "Table/2/Item", then "Table/0/Item"
    // as fallback; group 0 has no second path.
    return {bundleName + "/" + std::to_string(group) + "/" + tableName, group != 0 ? bundleName + "/0/" + tableName : ""};
}

std::string TableBase::MissingText(const std::pair<std::string, std::string>& paths) const {
    return "no table asset at " + paths.first + (paths.second.empty() ? "" : " or " + paths.second);
}

Engine::Task<TableBase::ReadResult> TableBase::ReadTable() const {
    const auto paths = AssetPaths();
    ReadResult read;
    read.asset = co_await Engine::Resources::LoadTextAsync(paths.first);
    if (!read.asset && !paths.second.empty()) read.asset = co_await Engine::Resources::LoadTextAsync(paths.second);
    if (!read.asset) read.missing = MissingText(paths);
    co_return read;
}

// The same lookup as ReadTable without suspending; a change to the fallback belongs in both.
TableBase::ReadResult TableBase::ReadTableNow() const {
    const auto paths = AssetPaths();
    ReadResult read;
    read.asset = Engine::Resources::LoadText(paths.first);
    if (!read.asset && !paths.second.empty()) read.asset = Engine::Resources::LoadText(paths.second);
    if (!read.asset) read.missing = MissingText(paths);
    return read;
}

void TableBase::CreateTable(const ReadResult& read) {
    if (!read.asset) throw TableError(tableName, 0, 0, read.missing);
    CreateTable(read.asset);
}

void TableBase::CreateTable(const std::shared_ptr<Engine::TextAsset>& textAsset) {
    if (!textAsset) throw TableError(tableName, 0, 0, "no table asset");
    ParseText(SecurityUtil::Decrypt(textAsset->text, Engine::Settings::Text("Keys/Table")));
}

void TableBase::ParseText(std::string text) {
    // Must precede the check for a final break: a text ending in "\r\n" would otherwise keep a
    // '\r' in its last cell.
    NormaliseLineBreaks(text);
    if (text.empty()) throw TableError(tableName, 0, 0, "the table text is empty");
    // The final line break ends the last row; any other last character is data.
    if (text.back() == '\n') text.pop_back();

    // Set aside until the new text has parsed, for the catch block below.
    auto previous = std::move(tableData);
    tableData = TableRows(std::move(text));
    try {
        resetTable();
        parseTable();
    } catch (...) {
        tableData = std::move(previous);
        // resetTable has already dropped the old elements, so they are parsed again from the old
        // rows. After a failed first load there are none, and the table stays empty.
        resetTable();
        if (!tableData.empty()) parseTable();
        throw;
    }

    // Listeners are called once; they may register again while called.
    auto listeners = std::move(OnInit);
    // Cleared before Invoke, so that a handler added by a listener during the call survives. A
    // failed parse does not get here and leaves both lists registered.
    OnError.RemoveAllListeners();
    listeners.Invoke(*this);
}

// A subclass must override both steps; these versions only log, so a load would go on without
// building elements.
void TableBase::resetTable() { Engine::Debug::LogError("Reset Need override!"); }

void TableBase::parseTable() { Engine::Debug::LogError("ParseTable Need override!"); }
