/*
 * Keeps one process-wide list of layer names in which a layer's index is its drawing order.
 */
#include "engine/SortingLayer.h"

#include <algorithm>

namespace Engine {
namespace {
std::vector<std::string>& Names() {
    static std::vector<std::string> names{"Default"};
    return names;
}
} // namespace

void SortingLayer::SetLayers(std::vector<std::string> names) {
    // "Default" is taken out wherever it stands and put in front, so it occurs exactly once:
    // {"UI", "Default", "Back"} becomes {"Default", "UI", "Back"}.
    std::erase(names, std::string("Default"));
    names.insert(names.begin(), "Default");
    Names() = std::move(names);
}

const std::vector<std::string>& SortingLayer::Layers() { return Names(); }

int SortingLayer::GetLayerValueFromName(std::string_view name) {
    const auto& n = Names();
    auto it = std::find(n.begin(), n.end(), name);
    return it == n.end() ? 0 : static_cast<int>(it - n.begin());
}

bool SortingLayer::Exists(std::string_view name) {
    const auto& n = Names();
    return std::find(n.begin(), n.end(), name) != n.end();
}

} // namespace Engine
