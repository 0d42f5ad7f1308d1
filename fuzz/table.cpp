// Fuzzes the design-table loader: the deciphered text of one table, split into rows and parsed.
//
// Input: byte 0 picks the table (in loading order), the rest is its text; with the high bit of
// byte 0 set, the rest is the asset as shipped (cipher text) instead.
// Checked: a text either loads or fails with a TableError, and a failure keeps the rows of the
// load before.
#include <stdexcept>

#include "FuzzSupport.h"
#include "core/storage/SecurityUtil.h"
#include "data/tables/GameTable.h"
#include "data/tables/KeyedTable.h"
#include "data/tables/TableError.h"
#include "engine/Settings.h"

using FuzzSupport::Fail;

namespace {

/// The rows of a table as text, to compare before and after a load.
std::string Rows(const TableBase& table) {
    std::string out;
    for (const auto& line : table.tableData) {
        for (const auto& cell : line) {
            out += cell;
            out += '\t';
        }
        out += '\n';
    }
    return out;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FuzzSupport::Init();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static std::vector<std::shared_ptr<TableBase>> tables = GameTable::CreateTables();
    if (size < 1) return 0;
    TableBase& table = *tables[(data[0] & 0x7f) % tables.size()];
    const bool cipher = (data[0] & 0x80) != 0;
    std::string text(FuzzSupport::Text(data + 1, size - 1));
    const std::string before = Rows(table);
    try {
        if (cipher) {
            auto asset = std::make_shared<Engine::TextAsset>();
            asset->text = text;
            try {
                table.CreateTable(asset);
            } catch (const CipherError&) {
                if (Rows(table) != before) Fail("an undecipherable table changed the rows");
                return 0;
            }
        } else {
            table.ParseText(text);
        }
    } catch (const TableError& e) {
        if (Rows(table) != before) Fail(std::string("a failed load changed the rows: ") + e.what());
        return 0;
    } catch (const std::exception& e) {
        Fail(std::string("table text failed without a TableError: ") + e.what());
    }
    return 0;
}
