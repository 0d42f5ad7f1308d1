// Base of every design-table row: the cell parsers and the column readers of the row classes.
#pragma once
#include <charconv>
#include <string>
#include <string_view>
#include <vector>

#include "data/tables/TableError.h"
#include "engine/Math.h"

class ElementBase {
public:
    /// The cells of one row, viewing the table's text (no string per cell).
    using Cells = std::vector<std::string_view>;

    /// A 32-bit integer: digits with an optional sign, blanks around allowed; empty reads 0.
    static int ParseInt(std::string_view cell) {
        int value = 0;
        if (ReadPlainInt(cell, value)) return value;
        return ParseAnyInt(cell);
    }
    /// A 32-bit real in the invariant form ("." decimal point, "," skipped as a group
    /// separator, optional exponent); empty reads 0.
    static float ParseFloat(std::string_view cell);
    /// A decimal digit.
    static bool IsDigit(char c) { return c >= '0' && c <= '9'; }

    /// Integers separated by "|"; an empty item fails; an empty cell is an empty list.
    static std::vector<int> CreateIntArray(std::string_view cell);
    /// Reals separated by "|"; an empty item fails; an empty cell is an empty list.
    static std::vector<float> CreateFloatArray(std::string_view cell);
    /// Texts separated by "|", empty items kept; an empty cell is an empty list.
    static std::vector<std::string> CreateStringArray(std::string_view cell);
    /// Integer lists separated by "||"; an empty cell is an empty list of groups.
    static std::vector<std::vector<int>> CreateIntArray2(std::string_view cell);
    /// Text lists separated by "||"; an empty cell is an empty list of groups.
    static std::vector<std::vector<std::string>> CreateStringArray2(std::string_view cell);
    /// The first 2, 3 or 4 items of an integer list; the zero vector when it has fewer.
    static Engine::Vector2 CreateVector2(std::string_view cell);
    static Engine::Vector3 CreateVector3(std::string_view cell);
    static Engine::Vector4 CreateVector4(std::string_view cell);

protected:
    // Column readers for the row constructors: a missing or malformed cell throws a
    // CellFormatError that names the column.
    static std::string_view TextAt(const Cells& cells, size_t column);
    static int IntAt(const Cells& cells, size_t column) {
        int value = 0;
        if (column < cells.size() && ReadPlainInt(cells[column], value)) return value;
        return AnyIntAt(cells, column);
    }
    static float FloatAt(const Cells& cells, size_t column) {
        float value = 0;
        if (column < cells.size() && ReadPlainFloat(cells[column], value)) return value;
        return AnyFloatAt(cells, column);
    }
    static std::vector<int> IntArrayAt(const Cells& cells, size_t column);
    static std::vector<float> FloatArrayAt(const Cells& cells, size_t column);
    static std::vector<std::string> StringArrayAt(const Cells& cells, size_t column);

private:
    // The common forms, read here without a call: digits with an optional "-" (and for a real a
    // fraction or an exponent), nothing around them. Every other cell, and every error, takes the
    // full parsers below.
    static bool ReadPlainInt(std::string_view cell, int& value) {
        const char* end = cell.data() + cell.size();
        const auto [at, ec] = std::from_chars(cell.data(), end, value);
        return ec == std::errc() && at == end && !cell.empty();
    }
    static bool ReadPlainFloat(std::string_view cell, float& value) {
        if (cell.empty() || !(IsDigit(cell[0]) || (cell[0] == '-' && cell.size() > 1 && IsDigit(cell[1])))) return false;
        const char* end = cell.data() + cell.size();
        const auto [at, ec] = std::from_chars(cell.data(), end, value);
        return ec == std::errc() && at == end;
    }
    static int ParseAnyInt(std::string_view cell);
    static int AnyIntAt(const Cells& cells, size_t column);
    static float AnyFloatAt(const Cells& cells, size_t column);
};
