#include "engine/Resources.h"

#include "engine/Application.h"
#include "engine/Files.h"

namespace Engine {
namespace {
int g_unloads = 0;
constexpr const char* kExtensions[] = {".txt", ".json", ".bytes", ".tsv"};

bool SafeResourcePath(std::string_view path) {
    if (path.empty() || path.front() == '/') return false;
    std::filesystem::path p(path);
    for (const auto& part : p)
        if (part == "..") return false;
    return true;
}
} // namespace

std::optional<std::filesystem::path> Resources::Locate(std::string_view path) {
    if (!SafeResourcePath(path)) return std::nullopt;
    std::filesystem::path base = Application::resourcesPath() / std::filesystem::path(path);
    std::error_code ec;
    if (std::filesystem::is_regular_file(base, ec)) return base;
    for (const char* ext : kExtensions) {
        std::filesystem::path p = base;
        p += ext;
        if (std::filesystem::is_regular_file(p, ec)) return p;
    }
    return std::nullopt;
}

std::shared_ptr<TextAsset> Resources::LoadText(std::string_view path) {
    auto file = Locate(path);
    if (!file) return nullptr;
    auto text = Files::ReadText(*file);
    if (!text) return nullptr;
    return std::make_shared<TextAsset>(TextAsset{file->stem().string(), std::move(*text)});
}

Task<std::shared_ptr<TextAsset>> Resources::LoadTextAsync(std::string path) {
    co_await NextFrame();
    co_return LoadText(path);
}

void Resources::UnloadUnusedAssets() { ++g_unloads; }
int Resources::UnloadCount() { return g_unloads; }
void Resources::Reset() { g_unloads = 0; }

} // namespace Engine
