// Sorting layers: named bands of drawing order ("Default" first); later bands draw over earlier ones.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class SortingLayer {
public:
    /// The layers in drawing order; "Default" is always the first.
    static void SetLayers(std::vector<std::string> names);
    static const std::vector<std::string>& Layers();
    /// Position of the layer in drawing order; an unknown name counts as "Default" (0).
    static int GetLayerValueFromName(std::string_view name);
    static bool Exists(std::string_view name);
};

} // namespace Engine
