// Base of every design-table row: the cell parsers and the column readers of the row classes.
#pragma once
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
    static int ParseInt(std::string_view cell);
    /// A 32-bit real in the invariant form ("." decimal point, "," skipped as a group
    /// separator, optional exponent); empty reads 0.
    static float ParseFloat(std::string_view cell);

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
    static int IntAt(const Cells& cells, size_t column);
    static float FloatAt(const Cells& cells, size_t column);
    static std::vector<int> IntArrayAt(const Cells& cells, size_t column);
    static std::vector<float> FloatArrayAt(const Cells& cells, size_t column);
    static std::vector<std::string> StringArrayAt(const Cells& cells, size_t column);
};
