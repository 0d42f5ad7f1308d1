// Turns the design-table sources (TSV) into the enciphered assets the game loads.
#pragma once
#include <filesystem>
#include <ostream>
#include <string>

class TableCompiler {
public:
    /// Checks every source `<group>/<Name>.tsv` under `sourceDir` with the game's own row parsers
    /// and writes its enciphered text to `outDir/<group>/<Name>`, replacing what `outDir` held.
    /// Each problem goes to `diagnostics` as "file:line:column: error: ..."; returns false when
    /// there was any, in which case nothing usable is left in `outDir`.
    static bool Compile(const std::filesystem::path& sourceDir, const std::filesystem::path& outDir,
                        const std::string& tableKey, std::ostream& diagnostics);
};
