// tessaly_gencardorder: writes the card dealing order "GenCardOrder.csv" into a folder.
//   tessaly_gencardorder --out DIR [--begin 102] [--end 106]
#include <cstdlib>
#include <cstring>
#include <exception>
#include <iostream>
#include <string>

#include "CardOrder.h"

namespace {
// Takes a whole decimal number and leaves `value` alone on failure. The upper bound keeps card ids
// within int: 20,000,000 × 100 + 12 is below 2,147,483,647. A number too big for strtol comes back
// as the largest long and fails the same bound.
bool ParseInt(const char* text, int& value) {
    char* end = nullptr;
    long parsed = std::strtol(text, &end, 10);
    if (end == text || *end != '\0' || parsed < 1 || parsed > 20'000'000) return false;
    value = static_cast<int>(parsed);
    return true;
}
} // namespace

int main(int argc, char** argv) {
    CardOrder::GenCardOrder gen;
    std::string out;
    // Flags come in pairs after the program name, so argc must be odd; a lone "--out" makes it 2.
    bool ok = argc % 2 == 1;
    for (int i = 1; ok && i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--out") == 0) out = argv[i + 1];
        else if (std::strcmp(argv[i], "--begin") == 0) ok = ParseInt(argv[i + 1], gen.BeginCardGroupId);
        else if (std::strcmp(argv[i], "--end") == 0) ok = ParseInt(argv[i + 1], gen.EndCardGroupId);
        else ok = false;
    }
    // A reversed range is caught here as a usage error with exit code 2; failures during
    // generation give 1.
    if (!ok || out.empty() || gen.EndCardGroupId < gen.BeginCardGroupId) {
        std::cerr << "usage: tessaly_gencardorder --out DIR [--begin FIRST] [--end LAST] (FIRST <= LAST)\n";
        return 2;
    }
    try {
        std::cout << "GenCardOrder path: " << gen.Gen(out) << "\n";
    } catch (const std::exception& e) {
        std::cerr << "tessaly_gencardorder: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
