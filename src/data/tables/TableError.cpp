/*
 * Builds the message of a table error, leaving out a position that is 0.
 */
#include "data/tables/TableError.h"

namespace {
std::string Describe(const std::string& table, int line, int column, const std::string& detail) {
    std::string text = table;
    if (line > 0) text += " line " + std::to_string(line);
    if (column > 0) text += ", column " + std::to_string(column);
    return text + ": " + detail;
}
} // namespace

// The base is initialised first, so the message is composed before the strings are moved into the
// fields.
TableError::TableError(std::string table, int lineNumber, int columnNumber, std::string what)
    : std::runtime_error(Describe(table, lineNumber, columnNumber, what)),
      tableName(std::move(table)),
      line(lineNumber),
      column(columnNumber),
      detail(std::move(what)) {}
