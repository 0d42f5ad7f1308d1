// Errors of the design tables: a malformed cell and a table text that cannot be loaded.
#pragma once
#include <stdexcept>
#include <string>

/// A cell that does not follow its column's grammar. `column` is 1-based; 0 while not yet known.
class CellFormatError : public std::runtime_error {
public:
    explicit CellFormatError(const std::string& detail, int column = 0)
        : std::runtime_error(detail), column(column) {}
    int column;
};

/// A table whose asset is missing or whose text does not load. `line` and `column` are 1-based
/// positions in the table text (a line is a row, a column a cell); 0 where they do not apply.
class TableError : public std::runtime_error {
public:
    TableError(std::string tableName, int line, int column, std::string detail);

    std::string tableName;
    int line;
    int column;
    std::string detail;
};
