/*
 * Reads the numbered group folders of table sources in sorted order, runs each known table's text
 * through the game's own parser and writes the enciphered text under the same group and name. A
 * failing source adds a diagnostic and the loop goes on, so one run reports as many problems as it
 * can. Parse errors come as line and column numbers, which are turned back into a position in the
 * text by splitting it again. The outcome is all or nothing: one failure removes the whole output
 * folder.
 */
#include "TableCompiler.h"

#include <algorithm>
#include <map>
#include <memory>
#include <set>

#include "core/storage/SecurityUtil.h"
#include "data/tables/GameTable.h"
#include "data/tables/TableError.h"
#include "engine/Files.h"

namespace fs = std::filesystem;

namespace {

// At most nine digits, so the largest name, 999999999, still fits a 32-bit int.
bool IsGroupName(const std::string& name) {
    return !name.empty() && name.size() < 10 && std::all_of(name.begin(), name.end(), [](char c) { return c >= '0' && c <= '9'; });
}

/// The cells of a 1-based line of the text, split as the loader splits them.
std::vector<std::string> CellsOfLine(const std::string& text, int line) {
    // Afterwards start is the first character of the wanted line, or npos when the text has fewer
    // lines.
    size_t start = 0;
    for (int i = 1; i < line && start != std::string::npos; ++i) {
        start = text.find('\n', start);
        if (start != std::string::npos) ++start;
    }
    if (start == std::string::npos) return {};
    size_t end = text.find('\n', start);
    std::string content = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (!content.empty() && content.back() == '\r') content.pop_back();
    std::vector<std::string> cells;
    size_t from = 0;
    // Adjacent tabs give empty cells and an empty line gives one empty cell, so positions in the
    // result match column numbers.
    while (true) {
        size_t tab = content.find('\t', from);
        cells.push_back(content.substr(from, tab == std::string::npos ? std::string::npos : tab - from));
        if (tab == std::string::npos) return cells;
        from = tab + 1;
    }
}

/// "file:line:character: error: column n (Header): detail" for a failed cell.
std::string Diagnostic(const fs::path& file, const std::string& text, const TableError& e) {
    std::string where = file.string();
    std::string what = e.detail;
    if (e.line > 0) {
        where += ":" + std::to_string(e.line);
        if (e.column > 0) {
            auto cells = CellsOfLine(text, e.line);
            size_t character = 1;
            // Each earlier cell adds its length and one tab: for column 3 after "ab" and "c" that
            // is 1 + 3 + 2 = 6.
            for (int c = 0; c + 1 < e.column && c < static_cast<int>(cells.size()); ++c) character += cells[c].size() + 1;
            // A missing cell has no tab before it. With only "ab" and "c" on the line, column 3
            // gives 6 - 1 = 5, just past the last character.
            if (e.column > static_cast<int>(cells.size()) && !cells.empty()) character -= 1;
            where += ":" + std::to_string(character);
            auto header = CellsOfLine(text, 1);
            std::string name = e.column <= static_cast<int>(header.size()) ? header[e.column - 1] : "";
            what = "column " + std::to_string(e.column) + (name.empty() ? "" : " (" + name + ")") + ": " + what;
        }
    }
    return where + ": error: " + what;
}

} // namespace

bool TableCompiler::Compile(const fs::path& sourceDir, const fs::path& outDir, const std::string& tableKey,
                            std::ostream& diagnostics) {
    bool ok = true;
    auto fail = [&](const std::string& line) {
        diagnostics << line << "\n";
        ok = false;
    };

    std::error_code ec;
    if (!fs::is_directory(sourceDir, ec)) {
        fail(sourceDir.string() + ": error: no such folder of table sources");
        return false;
    }
    // Clearing first keeps a table whose source has been deleted from surviving from an earlier
    // run.
    fs::remove_all(outDir, ec);

    std::set<std::string> known;
    for (const auto& table : GameTable::CreateTables()) known.insert(table->tableName);

    std::map<std::string, std::set<std::string>> compiled;
    std::vector<fs::path> groups;
    for (const auto& entry : fs::directory_iterator(sourceDir)) {
        std::string name = entry.path().filename().string();
        if (!name.empty() && name[0] == '.') continue;
        if (!entry.is_directory() || !IsGroupName(name)) {
            fail(entry.path().string() + ": error: expected only group folders named by a number");
            continue;
        }
        groups.push_back(entry.path());
    }
    // Directory iteration has no defined order; sorting keeps the diagnostics in the same order
    // from run to run. Names sort as text, "10" before "2".
    std::sort(groups.begin(), groups.end());

    for (const auto& groupDir : groups) {
        const std::string group = groupDir.filename().string();
        std::vector<fs::path> files;
        for (const auto& entry : fs::directory_iterator(groupDir))
            if (entry.is_regular_file() && entry.path().extension() == ".tsv") files.push_back(entry.path());
        std::sort(files.begin(), files.end());

        for (const auto& file : files) {
            const std::string name = file.stem().string();
            if (!known.count(name)) {
                fail(file.string() + ": error: there is no design table named \"" + name + "\"");
                continue;
            }
            auto text = Engine::Files::ReadText(file);
            if (!text) {
                fail(file.string() + ": error: cannot be read");
                continue;
            }
            // A new table object for each file, so rows parsed for one group cannot mix with those
            // of another.
            std::shared_ptr<TableBase> table;
            for (auto& candidate : GameTable::CreateTables())
                if (candidate->tableName == name) table = candidate;
            try {
                table->ParseText(*text);
            } catch (const TableError& e) {
                fail(Diagnostic(file, *text, e));
                continue;
            }
            std::string error;
            // The parsed rows serve only as a check; what gets enciphered is the source text
            // itself.
            if (!Engine::Files::WriteAtomic(outDir / group / name, SecurityUtil::Encrypt(*text, tableKey), &error)) {
                fail((outDir / group / name).string() + ": error: " + error);
                continue;
            }
            // Reached only after a successful write. A group 0 source that failed is absent here
            // but exists on disk, so the check below does not report it twice.
            compiled[group].insert(name);
        }
    }

    // Group 0 is where every table falls back to, so the game cannot start without all of them.
    for (const auto& name : known)
        if (!compiled["0"].count(name) && !fs::exists(sourceDir / "0" / (name + ".tsv")))
            fail((sourceDir / "0" / (name + ".tsv")).string() + ": error: group 0 lacks the table \"" + name + "\"");

    if (!ok) fs::remove_all(outDir, ec);
    return ok;
}
