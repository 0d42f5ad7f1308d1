#include "data/tables/ElementBase.h"

#include <charconv>
#include <climits>
#include <system_error>

namespace {

bool IsBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    return s;
}

[[noreturn]] void Malformed(const char* kind, std::string_view cell) {
    throw CellFormatError(std::string("not ") + kind + ": '" + std::string(cell) + "'");
}

/// Splits at every occurrence of `separator`, empty parts kept.
std::vector<std::string_view> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (true) {
        size_t at = text.find(separator, start);
        if (at == std::string_view::npos) {
            parts.push_back(text.substr(start));
            return parts;
        }
        parts.push_back(text.substr(start, at - start));
        start = at + separator.size();
    }
}

/// Digits with an optional "-" and an optional fraction: the common form, which from_chars reads as it
/// stands.
bool IsPlainDecimal(std::string_view s) {
    size_t i = !s.empty() && s[0] == '-';
    const size_t first = i;
    while (i < s.size() && ElementBase::IsDigit(s[i])) ++i;
    if (i == first) return false;
    if (i < s.size() && s[i] == '.') {
        const size_t fraction = ++i;
        while (i < s.size() && ElementBase::IsDigit(s[i])) ++i;
        if (i == fraction) return false;
    }
    return i == s.size();
}

/// The real in [from, to), which must be read whole; `cell` names it in the errors.
float ReadFloat(const char* from, const char* to, std::string_view cell) {
    float value = 0.0f;
    auto [end, ec] = std::from_chars(from, to, value);
    if (ec == std::errc::result_out_of_range) throw CellFormatError("number out of range: '" + std::string(cell) + "'");
    if (ec != std::errc() || end != to) Malformed("a number", cell);
    return value;
}

template <class T, class Parse>
std::vector<T> NumberList(std::string_view cell, Parse parse) {
    std::vector<T> items;
    if (cell.empty()) return items;
    for (std::string_view item : Split(cell, "|")) {
        if (item.empty()) throw CellFormatError("empty item in the list '" + std::string(cell) + "'");
        items.push_back(parse(item));
    }
    return items;
}

} // namespace

int ElementBase::ParseAnyInt(std::string_view cell) {
    if (cell.empty()) return 0;
    // The common form was tried by ParseInt; this reads the rest and words the errors.
    std::string_view s = Trim(cell);
    if (!s.empty() && s[0] != '+') {
        int value = 0;
        auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
        if (ec == std::errc() && end == s.data() + s.size()) return value;
    }
    size_t i = 0;
    bool negative = false;
    if (!s.empty() && (s[0] == '+' || s[0] == '-')) {
        negative = s[0] == '-';
        i = 1;
    }
    if (i >= s.size()) Malformed("an integer", cell);
    long long value = 0;
    for (; i < s.size(); ++i) {
        if (!IsDigit(s[i])) Malformed("an integer", cell);
        value = value * 10 + (s[i] - '0');
        if (value > static_cast<long long>(INT_MAX) + 1) throw CellFormatError("integer out of range: '" + std::string(cell) + "'");
    }
    if (negative) value = -value;
    if (value > INT_MAX) throw CellFormatError("integer out of range: '" + std::string(cell) + "'");
    return static_cast<int>(value);
}

float ElementBase::ParseFloat(std::string_view cell) {
    if (cell.empty()) return 0.0f;
    // A cell that starts with a digit (after an optional "-") and that from_chars reads whole is in the
    // invariant form; "inf", "nan", blanks, separators and range errors take the full path below.
    if (float value = 0.0f; ReadPlainFloat(cell, value)) return value;
    std::string_view s = Trim(cell);
    if (IsPlainDecimal(s)) return ReadFloat(s.data(), s.data() + s.size(), cell);
    // sign, integer digits (group separators after the first digit), fraction, exponent; the number
    // is rebuilt without separators and "+" signs, in place when it fits the buffer
    char small[64];
    std::string large;
    char* number = small;
    if (s.size() + 2 > sizeof small) {
        large.resize(s.size() + 2);
        number = large.data();
    }
    size_t n = 0;
    size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        if (s[i] == '-') number[n++] = '-';
        ++i;
    }
    bool digits = false;
    for (; i < s.size(); ++i) {
        if (IsDigit(s[i])) {
            number[n++] = s[i];
            digits = true;
        } else if (s[i] == ',' && digits) {
            continue;
        } else {
            break;
        }
    }
    if (!digits) number[n++] = '0';
    if (i < s.size() && s[i] == '.') {
        const size_t point = n;
        number[n++] = '.';
        size_t first = ++i;
        for (; i < s.size() && IsDigit(s[i]); ++i) number[n++] = s[i];
        if (i == first) n = point; // "5." reads 5
        digits = digits || i > first;
    }
    if (!digits) Malformed("a number", cell);
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        size_t j = i + 1;
        const size_t mark = n;
        number[n++] = 'e';
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) {
            if (s[j] == '-') number[n++] = '-';
            ++j;
        }
        size_t first = j;
        for (; j < s.size() && IsDigit(s[j]); ++j) number[n++] = s[j];
        if (j > first) i = j;
        else n = mark;
    }
    if (i != s.size()) Malformed("a number", cell);
    return ReadFloat(number, number + n, cell);
}

std::vector<int> ElementBase::CreateIntArray(std::string_view cell) {
    return NumberList<int>(cell, [](std::string_view item) { return ParseInt(item); });
}

std::vector<float> ElementBase::CreateFloatArray(std::string_view cell) {
    return NumberList<float>(cell, [](std::string_view item) { return ParseFloat(item); });
}

std::vector<std::string> ElementBase::CreateStringArray(std::string_view cell) {
    std::vector<std::string> items;
    if (cell.empty()) return items;
    for (std::string_view item : Split(cell, "|")) items.emplace_back(item);
    return items;
}

std::vector<std::vector<int>> ElementBase::CreateIntArray2(std::string_view cell) {
    std::vector<std::vector<int>> groups;
    if (cell.empty()) return groups;
    for (std::string_view group : Split(cell, "||")) {
        // An empty group is an empty item, not an empty list.
        if (group.empty()) throw CellFormatError("empty group in the list '" + std::string(cell) + "'");
        groups.push_back(CreateIntArray(group));
    }
    return groups;
}

std::vector<std::vector<std::string>> ElementBase::CreateStringArray2(std::string_view cell) {
    std::vector<std::vector<std::string>> groups;
    if (cell.empty()) return groups;
    for (std::string_view group : Split(cell, "||")) {
        std::vector<std::string> items;
        for (std::string_view item : Split(group, "|")) items.emplace_back(item);
        groups.push_back(std::move(items));
    }
    return groups;
}

Engine::Vector2 ElementBase::CreateVector2(std::string_view cell) {
    auto v = CreateIntArray(cell);
    if (v.size() < 2) return {};
    return {static_cast<float>(v[0]), static_cast<float>(v[1])};
}

Engine::Vector3 ElementBase::CreateVector3(std::string_view cell) {
    auto v = CreateIntArray(cell);
    if (v.size() < 3) return {};
    return {static_cast<float>(v[0]), static_cast<float>(v[1]), static_cast<float>(v[2])};
}

Engine::Vector4 ElementBase::CreateVector4(std::string_view cell) {
    auto v = CreateIntArray(cell);
    if (v.size() < 4) return {};
    return {static_cast<float>(v[0]), static_cast<float>(v[1]), static_cast<float>(v[2]), static_cast<float>(v[3])};
}

std::string_view ElementBase::TextAt(const Cells& cells, size_t column) {
    if (column >= cells.size())
        throw CellFormatError("missing cell (the row has " + std::to_string(cells.size()) + " cells)",
                              static_cast<int>(column) + 1);
    return cells[column];
}

namespace {
template <class F>
auto AtColumn(size_t column, F&& parse) {
    try {
        return parse();
    } catch (const CellFormatError& e) {
        if (e.column > 0) throw;
        throw CellFormatError(e.what(), static_cast<int>(column) + 1);
    }
}
} // namespace

int ElementBase::AnyIntAt(const Cells& cells, size_t column) {
    std::string_view cell = TextAt(cells, column);
    return AtColumn(column, [&] { return ParseAnyInt(cell); });
}

float ElementBase::AnyFloatAt(const Cells& cells, size_t column) {
    std::string_view cell = TextAt(cells, column);
    return AtColumn(column, [&] { return ParseFloat(cell); });
}

std::vector<int> ElementBase::IntArrayAt(const Cells& cells, size_t column) {
    std::string_view cell = TextAt(cells, column);
    return AtColumn(column, [&] { return CreateIntArray(cell); });
}

std::vector<float> ElementBase::FloatArrayAt(const Cells& cells, size_t column) {
    std::string_view cell = TextAt(cells, column);
    return AtColumn(column, [&] { return CreateFloatArray(cell); });
}

std::vector<std::string> ElementBase::StringArrayAt(const Cells& cells, size_t column) {
    return CreateStringArray(TextAt(cells, column));
}
