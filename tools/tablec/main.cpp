// tessaly_tablec --source DIR --out DIR --settings DIR: compiles the design tables for a build.
#include <cstring>
#include <exception>
#include <iostream>
#include <string>

#include "TableCompiler.h"
#include "core/storage/KeySettings.h"
#include "core/util/ProductIdentity.h"
#include "engine/Settings.h"

// Exits with 0 when the tables compiled, 1 on a bad key, a table problem or an exception, and 2 on
// wrong usage.
int main(int argc, char** argv) {
    Engine::Application::SetIdentity(ProductIdentity());
    std::string source, out, settings;
    // Options come in name and value pairs, in any order. An unknown name is passed over here, but
    // leaves one of the three values empty.
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--source") == 0) source = argv[i + 1];
        else if (std::strcmp(argv[i], "--out") == 0) out = argv[i + 1];
        else if (std::strcmp(argv[i], "--settings") == 0) settings = argv[i + 1];
    }
    // Seven arguments are the program name and three pairs, so each option must appear exactly
    // once.
    if (source.empty() || out.empty() || settings.empty() || argc != 7) {
        std::cerr << "usage: tessaly_tablec --source DIR --out DIR --settings DIR\n";
        return 2;
    }
    try {
        Engine::Settings::Load(settings);
        // The message names the settings file that set the bad key.
        const auto key = *KeySettings::Find("Keys/Table");
        // Checked before compiling, since the compiler clears the output folder early.
        if (auto problem = KeySettings::Problem(key)) {
            std::cerr << "tessaly_tablec: error: " << *problem << "\n";
            return 1;
        }
        return TableCompiler::Compile(source, out, Engine::Settings::Text(key.path), std::cerr) ? 0 : 1;
    } catch (const std::exception& e) {
        std::cerr << "tessaly_tablec: error: " << e.what() << "\n";
        return 1;
    }
}
