// Base of every design table: finding, deciphering and splitting its asset into rows.
#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/tables/ElementBase.h"
#include "engine/Event.h"
#include "engine/Resources.h"
#include "engine/Task.h"

/// The deciphered text of a table and its lines of tab-separated cells (the cells view the text, which
/// is held apart so that its buffer never moves). The lines are split for the table's parse as it goes;
/// the whole list of lines is only built when asked for.
class TableRows {
public:
    using Line = ElementBase::Cells;
    using Lines = std::vector<Line>;
    using value_type = Line;
    using iterator = Lines::const_iterator;
    using const_iterator = Lines::const_iterator;

    TableRows() = default;
    /// Keeps `text`, which must not be empty.
    explicit TableRows(std::string text);

    /// The number of lines (0 without a text); line 0 is the header.
    size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    /// Every line, split on first use.
    const Lines& lines() const;
    const Line& operator[](size_t line) const { return lines()[line]; }
    const_iterator begin() const { return lines().begin(); }
    const_iterator end() const { return lines().end(); }
    bool operator==(const TableRows& other) const { return lines() == other.lines(); }

    /// Calls `f(line, cells)` for every line in order, with one cells list reused from line to line.
    template <class F>
    void ForEachLine(F&& f) const {
        if (!text_) return;
        Line cells;
        const char* p = text_->data();
        const char* const end = p + text_->size();
        for (size_t line = 0;; ++line) {
            // One pass per line; the list keeps its capacity from line to line, so that it only
            // allocates for a line wider than all before it.
            size_t i = 0;
            const char* cell = p;
            const char* eol = p;
            for (; eol != end && *eol != '\n'; ++eol) {
                if (*eol != '\t') continue;
                if (i == cells.size()) cells.emplace_back();
                cells[i++] = std::string_view(cell, static_cast<size_t>(eol - cell));
                cell = eol + 1;
            }
            if (i == cells.size()) cells.emplace_back();
            cells[i++] = std::string_view(cell, static_cast<size_t>(eol - cell));
            cells.resize(i);
            f(line, static_cast<const Line&>(cells));
            if (eol == end) return;
            p = eol + 1;
        }
    }

private:
    std::unique_ptr<const std::string> text_;
    size_t size_ = 0;
    mutable std::unique_ptr<Lines> lines_;
};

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
    TableRows tableData;

    /// A table's asset as read; without one, `missing` names the paths looked at.
    struct ReadResult {
        std::shared_ptr<Engine::TextAsset> asset;
        std::string missing;
    };

    Engine::Task<void> Init();
    Engine::Task<void> Reload(std::string newBundleName, std::string newTableName);
    /// Loads "<bundle>/<group>/<name>", else "<bundle>/0/<name>", and builds the rows.
    Engine::Task<void> LoadTable();
    /// The read half of LoadTable: finds and reads the asset, never throws for a missing one.
    Engine::Task<ReadResult> ReadTable() const;
    /// ReadTable on the calling thread, at once.
    ReadResult ReadTableNow() const;
    /// The parse half of LoadTable: throws a TableError when the read found no asset.
    void CreateTable(const ReadResult& read);
    /// Deciphers the asset with the table key and builds the rows; throws when there is no asset.
    void CreateTable(const std::shared_ptr<Engine::TextAsset>& textAsset);
    /// Builds the rows from deciphered text. A failure leaves the rows of the previous load.
    void ParseText(std::string text);

    virtual void resetTable();
    virtual void parseTable();

private:
    /// "<bundle>/<group>/<name>" and its fallback in group 0 (empty when the group is 0).
    std::pair<std::string, std::string> AssetPaths() const;
    std::string MissingText(const std::pair<std::string, std::string>& paths) const;
};
