// Fuzzes the cell grammar: every cell parser on one cell's text.
//
// Checked: a parser either gives a value or fails with a CellFormatError; a value that prints
// back reads back the same.
#include <cmath>
#include <string>

#include "FuzzSupport.h"
#include "data/tables/ElementBase.h"
#include "data/tables/TableError.h"

using FuzzSupport::Fail;

namespace {

template <class F>
void Try(F parse) {
    try {
        parse();
    } catch (const CellFormatError&) {
    } catch (const std::exception& e) {
        Fail(std::string("a cell failed without a CellFormatError: ") + e.what());
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view cell = FuzzSupport::Text(data, size);
    Try([&] {
        int value = ElementBase::ParseInt(cell);
        if (ElementBase::ParseInt(std::to_string(value)) != value) Fail("an integer does not read back");
    });
    Try([&] {
        float value = ElementBase::ParseFloat(cell);
        if (std::isnan(value)) return;
        char text[64];
        std::snprintf(text, sizeof text, "%.9g", static_cast<double>(value));
        if (std::isfinite(value) && ElementBase::ParseFloat(text) != value) Fail("a real does not read back");
    });
    Try([&] { ElementBase::CreateIntArray(cell); });
    Try([&] { ElementBase::CreateFloatArray(cell); });
    Try([&] { ElementBase::CreateStringArray(cell); });
    Try([&] { ElementBase::CreateIntArray2(cell); });
    Try([&] { ElementBase::CreateStringArray2(cell); });
    Try([&] { ElementBase::CreateVector2(cell); });
    Try([&] { ElementBase::CreateVector3(cell); });
    Try([&] { ElementBase::CreateVector4(cell); });
    return 0;
}
