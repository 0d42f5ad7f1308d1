#include "data/tables/TableBase.h"

#include <algorithm>

#include "core/storage/SecurityUtil.h"
#include "data/tables/TableError.h"
#include "engine/Debug.h"
#include "engine/Settings.h"
#include "shell/GameConfig.h"

namespace {

// Cells view `text`, which must outlive them. One pass over the text finds both separators.
std::vector<std::vector<std::string_view>> SplitLines(std::string_view text) {
    std::vector<std::vector<std::string_view>> lines;
    lines.reserve(static_cast<size_t>(std::count(text.begin(), text.end(), '\n')) + 1);
    std::vector<std::string_view> cells;
    size_t columns = 1;
    size_t cellStart = 0;
    const char* data = text.data();
    const size_t size = text.size();
    cells.reserve(columns);
    for (size_t i = 0;; ++i) {
        const char c = i < size ? data[i] : '\n';
        if (c != '\t' && c != '\n') continue;
        cells.emplace_back(data + cellStart, i - cellStart);
        cellStart = i + 1;
        if (c == '\t') continue;
        columns = cells.size();
        lines.push_back(std::move(cells));
        if (i >= size) return lines;
        cells = {};
        cells.reserve(columns);
    }
}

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

TableBase::TableBase(std::string name) : tableName(std::move(name)) {}

TableBase::~TableBase() = default;

Engine::Task<void> TableBase::Init() { co_await LoadTable(); }

Engine::Task<void> TableBase::Reload(std::string newBundleName, std::string newTableName) {
    bundleName = std::move(newBundleName);
    tableName = std::move(newTableName);
    co_await LoadTable();
}

Engine::Task<void> TableBase::LoadTable() {
    // Read per table: the remote value applies from the first table loaded after the fetch.
    const int group = GameConfig::TableGroup();
    const std::string path = bundleName + "/" + std::to_string(group) + "/" + tableName;
    const std::string fallback = bundleName + "/0/" + tableName;
    auto asset = co_await Engine::Resources::LoadTextAsync(path);
    if (!asset && group != 0) asset = co_await Engine::Resources::LoadTextAsync(fallback);
    if (!asset) throw TableError(tableName, 0, 0, "no table asset at " + path + (group != 0 ? " or " + fallback : ""));
    CreateTable(asset);
}

void TableBase::CreateTable(const std::shared_ptr<Engine::TextAsset>& textAsset) {
    if (!textAsset) throw TableError(tableName, 0, 0, "no table asset");
    ParseText(SecurityUtil::Decrypt(textAsset->text, Engine::Settings::Text("Keys/Table")));
}

void TableBase::ParseText(std::string text) {
    NormaliseLineBreaks(text);
    if (text.empty()) throw TableError(tableName, 0, 0, "the table text is empty");
    // The final line break ends the last row; any other last character is data.
    if (text.back() == '\n') text.pop_back();

    auto previous = std::move(tableData);
    auto previousText = std::move(text_);
    text_ = std::make_unique<std::string>(std::move(text));
    tableData = SplitLines(*text_);
    try {
        resetTable();
        parseTable();
    } catch (...) {
        tableData = std::move(previous);
        text_ = std::move(previousText);
        resetTable();
        if (!tableData.empty()) parseTable();
        throw;
    }

    // Listeners are called once; they may register again while called.
    auto listeners = std::move(OnInit);
    OnError.RemoveAllListeners();
    listeners.Invoke(*this);
}

void TableBase::resetTable() { Engine::Debug::LogError("Reset Need override!"); }

void TableBase::parseTable() { Engine::Debug::LogError("ParseTable Need override!"); }
