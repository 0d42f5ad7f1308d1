// The cell grammar and the text-to-rows rules, as one table of table texts and what they give.
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/tables/KeyedTable.h"
#include "data/tables/TableError.h"
#include "support/EngineTest.h"

namespace {

/// A cell parsed by one of the parsers, failing with its column.
template <class F>
auto Parse(const ElementBase::Cells& c, size_t column, F parse) {
    // The cell parsers see only the text of a cell and cannot know its column. It is added here,
    // counting from 1: a bad vector in cell 9 is reported as column 10.
    try {
        return parse(c.at(column));
    } catch (const CellFormatError& e) {
        throw CellFormatError(e.what(), static_cast<int>(column) + 1);
    }
}

// One column of every cell kind.
class GrammarElement : public ElementBase {
public:
    // Members are initialised in the order of their declaration, which is the column order, so the
    // leftmost bad cell is the one reported. A row of three cells gets through Id, Int and Real
    // and fails at Text, column 4.
    explicit GrammarElement(const Cells& c)
        : Id(IntAt(c, 0)),
          Int(IntAt(c, 1)),
          Real(FloatAt(c, 2)),
          Text(TextAt(c, 3)),
          Ints(IntArrayAt(c, 4)),
          Reals(FloatArrayAt(c, 5)),
          Texts(StringArrayAt(c, 6)),
          Ints2(Parse(c, 7, CreateIntArray2)),
          Texts2(Parse(c, 8, CreateStringArray2)),
          Vec3(Parse(c, 9, CreateVector3)) {}

    // Keep the declarations in column order: the failure columns expected by the cases depend on
    // it.
    int Id, Int;
    float Real;
    std::string Text;
    std::vector<int> Ints;
    std::vector<float> Reals;
    std::vector<std::string> Texts;
    std::vector<std::vector<int>> Ints2;
    std::vector<std::vector<std::string>> Texts2;
    Engine::Vector3 Vec3;
};

class GrammarTable : public KeyedTable<int, GrammarElement> {
public:
    // Also the name that TableError and the missing-key warning carry, which the tests below
    // compare.
    static constexpr const char* AssetName = "Grammar";
    GrammarTable() : KeyedTable(AssetName) {}
};

const std::string kHeader = "Id\tInt\tReal\tText\tInts\tReals\tTexts\tInts2\tTexts2\tVec3\n";

/// A row with the given cells in place of the defaults "1\t2\t3\tt\t\t\t\t\t\t".
std::string Row(std::vector<std::pair<int, std::string>> cells) {
    // Ten cells to match the header. The given columns count from 0, unlike the failure columns of
    // a case, and must stay within 0 to 9.
    std::vector<std::string> row = {"1", "2", "3", "t", "", "", "", "", "", ""};
    for (auto& [column, text] : cells) row[column] = text;
    std::string line;
    // Puts a tab before each cell but the first, so trailing empty cells still count as cells.
    for (size_t i = 0; i < row.size(); ++i) line += (i ? "\t" : "") + row[i];
    return line + "\n";
}

// One text and its expected outcome: either it loads and the check looks at the rows, or it fails
// at the given place.
struct Case {
    const char* name;
    std::string text;
    // A negative value expects a failure without saying where, as for the empty text.
    int failLine;    // 0: loads; otherwise the line and column of the failure
    int failColumn;
    // Left null by the failing cases, which have no rows to look at.
    std::function<void(GrammarTable&)> check;
};

using V = std::vector<int>;
using F = std::vector<float>;
using S = std::vector<std::string>;

// For cases with a single row. The expectation does not stop the test, so at() is used to throw on
// an empty list instead of reading past it. The reference is borrowed from the table.
const GrammarElement& Only(GrammarTable& t) {
    EXPECT_EQ(t.GetAllElement().size(), 1u);
    return *t.GetAllElement().at(0);
}

TEST(TableGrammar, TextsAndTheRowsTheyGive) {
    const std::vector<Case> cases = {
        {"signed integers and reals", kHeader + Row({{1, "-12"}, {2, "+2.5"}}), 0, 0,
         [](GrammarTable& t) { EXPECT_EQ(Only(t).Int, -12); EXPECT_FLOAT_EQ(Only(t).Real, 2.5f); }},
        {"integer with blanks", kHeader + Row({{0, " 7 "}, {1, " 8"}}), 0, 0,
         [](GrammarTable& t) { EXPECT_EQ(Only(t).Id, 7); EXPECT_EQ(Only(t).Int, 8); EXPECT_TRUE(t.HaveElement(7)); }},
        {"real with comma skipped", kHeader + Row({{2, "1,5"}}), 0, 0,
         [](GrammarTable& t) { EXPECT_FLOAT_EQ(Only(t).Real, 15.0f); }},
        {"real with exponent and group separators", kHeader + Row({{2, "1,000.25e1"}}), 0, 0,
         [](GrammarTable& t) { EXPECT_FLOAT_EQ(Only(t).Real, 10002.5f); }},
        {"empty cells read zero and empty lists", kHeader + Row({{0, ""}, {1, ""}, {2, ""}, {3, ""}}), 0, 0,
         [](GrammarTable& t) {
             const auto& r = Only(t);
             EXPECT_EQ(r.Id, 0);
             // Zero is a real key here, so such a row can be looked up like the others.
             EXPECT_TRUE(t.HaveElement(0)) << "an empty key cell is key 0";
             EXPECT_EQ(r.Int, 0);
             EXPECT_EQ(r.Real, 0.0f);
             EXPECT_EQ(r.Text, "");
             EXPECT_TRUE(r.Ints.empty() && r.Reals.empty() && r.Texts.empty() && r.Ints2.empty() && r.Texts2.empty());
             EXPECT_EQ(r.Vec3, Engine::Vector3());
         }},
        {"lists", kHeader + Row({{4, "1|2|3"}, {5, "0.8|1.2"}, {6, "a||b|"}}), 0, 0,
         [](GrammarTable& t) {
             EXPECT_EQ(Only(t).Ints, (V{1, 2, 3}));
             EXPECT_EQ(Only(t).Reals, (F{0.8f, 1.2f}));
             // Text lists keep empty items, even after the final bar, so this cell gives four
             // entries. Number lists refuse an empty item, as the failing cases show.
             EXPECT_EQ(Only(t).Texts, (S{"a", "", "b", ""}));
         }},
        {"single-item list", kHeader + Row({{4, "3"}}), 0, 0, [](GrammarTable& t) { EXPECT_EQ(Only(t).Ints, (V{3})); }},
        {"lists of lists", kHeader + Row({{7, "1|2||3|4|5"}, {8, "a|b||c"}}), 0, 0,
         [](GrammarTable& t) {
             // A double bar separates groups and a single bar the items inside one, so the groups
             // may have different lengths.
             EXPECT_EQ(Only(t).Ints2, (std::vector<V>{{1, 2}, {3, 4, 5}}));
             EXPECT_EQ(Only(t).Texts2, (std::vector<S>{{"a", "b"}, {"c"}}));
         }},
        {"short vector is zero", kHeader + Row({{9, "4|5"}}), 0, 0,
         [](GrammarTable& t) { EXPECT_EQ(Only(t).Vec3, Engine::Vector3()); }},
        {"long vector keeps three", kHeader + Row({{9, "4|5|6|7"}}), 0, 0,
         [](GrammarTable& t) { EXPECT_EQ(Only(t).Vec3, Engine::Vector3(4, 5, 6)); }},
        {"extra trailing cells ignored", kHeader + "1\t2\t3\tt\t\t\t\t\t\t\t\textra\n", 0, 0,
         [](GrammarTable& t) { EXPECT_EQ(Only(t).Int, 2); }},
        {"CR LF lines", "Id\tInt\r\n" + std::string("5\t1\t2\tx\t\t\t\t\t\t\r\n"), 0, 0,
         [](GrammarTable& t) { EXPECT_EQ(t.GetElement(5)->Vec3, Engine::Vector3()); }},
        {"header only", kHeader, 0, 0,
         [](GrammarTable& t) {
             EXPECT_TRUE(t.GetAllElement().empty());
             EXPECT_FALSE(t.HaveElement(1));
         }},
        {"duplicate keys: the later row at the earlier place",
         kHeader + Row({{0, "5"}, {1, "1"}}) + Row({{0, "6"}}) + Row({{0, "5"}, {1, "3"}}), 0, 0,
         [](GrammarTable& t) {
             const auto& all = t.GetAllElement();
             // Keys 5, 6, 5 leave two rows. The last row takes over the place of the first, so key
             // 5 stays in front but now has Int 3.
             ASSERT_EQ(all.size(), 2u);
             EXPECT_EQ(all[0]->Id, 5);
             EXPECT_EQ(all[0]->Int, 3);
             EXPECT_EQ(all[1]->Id, 6);
             EXPECT_EQ(t.GetElement(5)->Int, 3);
         }},
        {"no final line break keeps the last digit", kHeader + "1\t2\t3\tt\t\t\t\t\t\t4|5|12", 0, 0,
         [](GrammarTable& t) { EXPECT_EQ(Only(t).Vec3, Engine::Vector3(4, 5, 12)); }},
        {"decimal point in an integer", kHeader + Row({{1, "7.0"}}), 2, 2, nullptr},
        {"letters in an integer", kHeader + Row({{1, "7a"}}), 2, 2, nullptr},
        {"integer out of range", kHeader + Row({{1, "2147483648"}}), 2, 2, nullptr},
        {"lowest integer", kHeader + Row({{1, "-2147483648"}}), 0, 0,
         [](GrammarTable& t) { EXPECT_EQ(Only(t).Int, -2147483647 - 1); }},
        {"blank-only integer", kHeader + Row({{1, "  "}}), 2, 2, nullptr},
        {"malformed key", kHeader + Row({{0, "x"}}), 2, 1, nullptr},
        {"letters in a real", kHeader + Row({{2, "2.5f"}}), 2, 3, nullptr},
        {"real out of range", kHeader + Row({{2, "1e39"}}), 2, 3, nullptr},
        {"bare exponent", kHeader + Row({{2, "1e"}}), 2, 3, nullptr},
        {"leading group separator", kHeader + Row({{2, ",5"}}), 2, 3, nullptr},
        {"not a number", kHeader + Row({{2, "NaN"}}), 2, 3, nullptr},
        {"trailing bar in an integer list", kHeader + Row({{4, "1|"}}), 2, 5, nullptr},
        {"empty item in an integer list", kHeader + Row({{4, "1||2"}}), 2, 5, nullptr},
        {"empty item in a real list", kHeader + Row({{5, "|1.5"}}), 2, 6, nullptr},
        {"empty first group", kHeader + Row({{7, "||3"}}), 2, 8, nullptr},
        {"malformed vector", kHeader + Row({{9, "1|x|3"}}), 2, 10, nullptr},
        {"row with too few cells", kHeader + "1\t2\t3\n", 2, 4, nullptr},
        {"blank line", kHeader + Row({}) + "\n" + Row({{0, "2"}}), 3, 2, nullptr},
        {"two final line breaks", kHeader + Row({}) + "\n", 3, 2, nullptr},
        {"empty text", "", -1, 0, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new table for each case, so no rows are left over from the one before.
        GrammarTable table;
        if (c.failLine == 0) {
            ASSERT_NO_THROW(table.ParseText(c.text));
            if (c.check) c.check(table);
            continue;
        }
        try {
            table.ParseText(c.text);
            // Reached only when the parse returned without throwing, which is wrong for the cases
            // that get this far.
            ADD_FAILURE() << "loaded";
        } catch (const TableError& e) {
            EXPECT_EQ(e.tableName, "Grammar");
            // Without an expected line, the error type and the table name are all that is checked.
            if (c.failLine > 0) {
                EXPECT_EQ(e.line, c.failLine) << e.what();
                EXPECT_EQ(e.column, c.failColumn) << e.what();
            }
        }
    }
}

TEST(TableGrammar, CellParsersOnTheirOwn) {
    EXPECT_EQ(ElementBase::CreateIntArray2("1|2||3"), (std::vector<V>{{1, 2}, {3}}));
    // The part before the double bar is one group with one empty text in it. The integer version
    // refuses the same shape, see the case with an empty first group.
    EXPECT_EQ(ElementBase::CreateStringArray2("||x"), (std::vector<S>{{""}, {"x"}}));
    EXPECT_EQ(ElementBase::CreateVector2("1|2"), Engine::Vector2(1, 2));
    // Items beyond the fourth are dropped, while too few, as on the next line, give the zero
    // vector and not a partly filled one.
    EXPECT_EQ(ElementBase::CreateVector4("1|2|3|4|5"), (Engine::Vector4{1, 2, 3, 4}));
    EXPECT_EQ(ElementBase::CreateVector4("1|2|3"), Engine::Vector4{});
    // Blanks around a number are skipped, and digits may be absent before or after the point, but
    // not on both sides.
    EXPECT_FLOAT_EQ(ElementBase::ParseFloat(" -.5 "), -0.5f);
    EXPECT_FLOAT_EQ(ElementBase::ParseFloat("5."), 5.0f);
    EXPECT_THROW(ElementBase::ParseFloat("."), CellFormatError);
    // Group separators belong to the whole part; after the decimal point a comma is an error.
    EXPECT_THROW(ElementBase::ParseFloat("1.5,0"), CellFormatError);
    EXPECT_THROW(ElementBase::CreateFloatArray("1.5|"), CellFormatError);
}

// Brings in the engine support, whose log the missing-key test reads.
class TableTextTest : public TestSupport::EngineTest {};

TEST_F(TableTextTest, AMissingKeyWarnsAndGivesNothing) {
    GrammarTable table;
    table.ParseText(kHeader + Row({{0, "4"}}));
    // An unknown key gives null and does not throw, so callers have to check the row. The warning
    // names both the table and the key.
    EXPECT_EQ(table.GetElement(9), nullptr);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "Grammar表格中找不到主key为 9 的Element"));
}

TEST_F(TableTextTest, RowsListOnceUntilTheNextLoad) {
    GrammarTable table;
    table.ParseText(kHeader + Row({}));
    const auto* first = &table.GetAllElement();
    // The address is compared, not the content: repeated calls hand out the same list instead of
    // building a new one.
    EXPECT_EQ(first, &table.GetAllElement());
    table.ParseText(kHeader + Row({{0, "2"}}) + Row({{0, "3"}}));
    ASSERT_EQ(table.GetAllElement().size(), 2u);
    // A new load must also renew that list, or the row with Id 1 would still be seen here.
    EXPECT_EQ(table.GetAllElement()[0]->Id, 2);
}

TEST_F(TableTextTest, AFailedLoadKeepsThePreviousRows) {
    GrammarTable table;
    table.ParseText(kHeader + Row({{0, "4"}, {1, "40"}}));
    // The row with key 5 is fine and comes before the bad one. That it cannot be found afterwards
    // shows that rows are taken over only once the whole text has parsed.
    EXPECT_THROW(table.ParseText(kHeader + Row({{0, "5"}}) + Row({{1, "x"}})), TableError);
    ASSERT_TRUE(table.HaveElement(4));
    EXPECT_FALSE(table.HaveElement(5));
    EXPECT_EQ(table.GetElement(4)->Int, 40);
}

TEST_F(TableTextTest, ARowACallerKeepsOutlivesTheNextLoadAndTheTable) {
    std::shared_ptr<const GrammarElement> kept, replaced;
    {
        GrammarTable table;
        table.ParseText(kHeader + Row({{0, "4"}, {1, "40"}}) + Row({{0, "6"}, {1, "60"}}) + Row({{0, "6"}, {1, "61"}}));
        // The shared pointers hold these rows on their own. The second load takes them out of the
        // table and the end of the block destroys the table itself, yet both stay readable below.
        kept = table.GetElement(4);
        replaced = table.GetElement(6);
        table.ParseText(kHeader + Row({{0, "5"}}));
        EXPECT_FALSE(table.HaveElement(4));
    }
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->Int, 40);
    ASSERT_NE(replaced, nullptr);
    EXPECT_EQ(replaced->Int, 61) << "a later row of the same key replaces the earlier";
}

TEST_F(TableTextTest, InitListenersRunOnceAfterASuccessfulParse) {
    GrammarTable table;
    int calls = 0;
    auto count = [&](TableBase& t) {
        EXPECT_EQ(&t, &table);
        ++calls;
    };
    table.OnInit.AddListener(count);
    table.OnInit.AddListener(count);
    // The same function for the third time; the handle returned here removes just this
    // registration and leaves the other two.
    auto removed = table.OnInit.AddListener(count);
    EXPECT_TRUE(table.OnInit.RemoveListener(removed));
    table.OnError.AddListener([&](TableBase&, const std::string&) { ADD_FAILURE() << "OnError is never called"; });
    // A failed parse does not use up the listeners either: they are still there for the successful
    // one that follows, which brings the count to 2.
    EXPECT_THROW(table.ParseText(kHeader + Row({{1, "x"}})), TableError);
    EXPECT_EQ(calls, 0) << "a failed parse calls nobody";
    table.ParseText(kHeader + Row({}));
    EXPECT_EQ(calls, 2) << "a listener added twice is called twice";
    // Error listeners are dropped along with the load even though they were not called.
    EXPECT_EQ(table.OnError.listenerCount(), 0u);
    table.ParseText(kHeader + Row({}));
    // The listeners went away with the first successful parse, so a third load leaves the count at
    // 2.
    EXPECT_EQ(calls, 2) << "listeners are called once";
}

} // namespace
