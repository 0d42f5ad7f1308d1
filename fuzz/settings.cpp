// Fuzzes the settings overlay: a local settings file over the build's settings.
//
// Checked: a damaged file fails the load with an error; a file that loads gives every setting
// either as the value it holds or as an error, never as some other value.
#include <fstream>
#include <functional>
#include <stdexcept>

#include "FuzzSupport.h"
#include "engine/Settings.h"

using FuzzSupport::Fail;

namespace {

/// Every "/"-separated path to a member of `json`, objects included.
void Paths(const nlohmann::json& json, const std::string& prefix, std::vector<std::string>& out, int depth = 0) {
    if (!json.is_object() || depth > 8) return;
    for (auto it = json.begin(); it != json.end(); ++it) {
        std::string path = prefix.empty() ? it.key() : prefix + "/" + it.key();
        out.push_back(path);
        Paths(it.value(), path, out, depth + 1);
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FuzzSupport::Init();
    ::unsetenv("TESSALY_SETTINGS");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::filesystem::path dir = [] {
        std::filesystem::path d = FuzzSupport::DataDir() / "settings";
        std::filesystem::create_directories(d);
        std::filesystem::copy_file(std::filesystem::path(TESSALY_SOURCE_DIR) / "config/settings.json",
                                   d / "settings.json", std::filesystem::copy_options::overwrite_existing);
        return d;
    }();
    static std::vector<std::string> basePaths = [] {
        std::vector<std::string> paths;
        Paths(Engine::Settings::Get(), "", paths);
        return paths;
    }();
    std::ofstream(dir / "settings.local.json", std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    try {
        Engine::Settings::Load(dir);
    } catch (const std::runtime_error&) {
        return 0;
    }
    std::vector<std::string> paths = basePaths;
    Paths(Engine::Settings::Get(), "", paths);
    for (const auto& path : paths) {
        nlohmann::json value;
        try {
            value = Engine::Settings::Get().at(nlohmann::json::json_pointer("/" + path));
        } catch (const std::exception&) {
            continue; // a name with "/" or "~" in it has no pointer of this form
        }
        try {
            std::string text = Engine::Settings::Text(path);
            if (!value.is_string() || value.get<std::string>() != text) Fail(path + " read as other text");
        } catch (const std::runtime_error&) {
        }
        try {
            int number = Engine::Settings::Int(path);
            if (!value.is_number_integer() || value.get<int64_t>() != number)
                Fail(path + " = " + value.dump() + " read as " + std::to_string(number));
        } catch (const std::runtime_error&) {
        }
    }
    return 0;
}
