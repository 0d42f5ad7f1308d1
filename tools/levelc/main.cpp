// tessaly_levelc: compiles the level sources and the toy catalogue for a build, or decodes a level file.
//   tessaly_levelc --source DIR --items FILE --out DIR --settings DIR [--guide FILE]
//                  (--guide: the tutorial table's TSV, to check the select-toy guide's levels)
//   tessaly_levelc --decode FILE --settings DIR     (prints the JSON of an encoded level-data file)
//   tessaly_levelc --encode FILE --settings DIR     (prints the encoded form of a JSON file)
//   tessaly_levelc --publish DIR --settings DIR     (writes fileList.json and md5value of a server set)
#include <cstring>
#include <exception>
#include <iostream>
#include <map>
#include <string>

#include "LevelCompiler.h"
#include "core/storage/KeySettings.h"
#include "core/util/ProductIdentity.h"
#include "engine/Files.h"
#include "engine/Settings.h"
#include "levels/LevelCodec.h"

int main(int argc, char** argv) {
    Engine::Application::SetIdentity(ProductIdentity());
    std::map<std::string, std::string> args;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strncmp(argv[i], "--", 2) != 0) break;
        args[argv[i] + 2] = argv[i + 1];
    }
    auto has = [&](const char* name) { return args.count(name) != 0; };
    const bool compile = has("source") && has("items") && has("out") && has("settings") &&
                         args.size() == (has("guide") ? 5u : 4u);
    const bool decode = has("decode") && has("settings") && args.size() == 2;
    const bool encode = has("encode") && has("settings") && args.size() == 2;
    const bool publish = has("publish") && has("settings") && args.size() == 2;
    if ((!compile && !decode && !encode && !publish) || argc % 2 == 0) {
        std::cerr << "usage: tessaly_levelc --source DIR --items FILE --out DIR --settings DIR [--guide FILE]\n"
                     "       tessaly_levelc --decode FILE --settings DIR\n"
                     "       tessaly_levelc --encode FILE --settings DIR\n"
                     "       tessaly_levelc --publish DIR --settings DIR\n";
        return 2;
    }
    try {
        Engine::Settings::Load(args["settings"]);
        // Named with the settings file that set it, so that a bad overlay is found at once.
        if (auto problem = KeySettings::Problem(*KeySettings::Find("Keys/Level"))) {
            std::cerr << "tessaly_levelc: error: " << *problem << "\n";
            return 1;
        }
        const std::string key = Engine::Settings::Text("Keys/Level");
        if (compile) return LevelCompiler::Compile(args["source"], args["items"], args["out"], key, std::cerr,
                                                  has("guide") ? args["guide"] : std::string()) ? 0 : 1;
        if (publish) return LevelCompiler::Publish(args["publish"], key, std::cerr) ? 0 : 1;
        const std::string file = decode ? args["decode"] : args["encode"];
        auto text = Engine::Files::ReadText(file);
        if (!text) {
            std::cerr << file << ": error: cannot be read\n";
            return 1;
        }
        if (decode) {
            std::string json = LevelCodec::Decode(*text, key);
            // Pretty-printed for people who edit levels; text that is not JSON is shown as it is.
            try {
                std::cout << nlohmann::ordered_json::parse(json).dump(1) << "\n";
            } catch (const std::exception&) {
                std::cout << json << "\n";
            }
        } else {
            std::cout << LevelCodec::Encode(nlohmann::ordered_json::parse(*text).dump(), key);
        }
        return 0;
    } catch (const std::exception& e) {
        std::cerr << "tessaly_levelc: error: " << e.what() << "\n";
        return 1;
    }
}
