// Named layers (0 to 31) of scene objects, and masks of them for cameras and ray casts.
#pragma once
#include <initializer_list>
#include <string>
#include <string_view>

namespace Engine {

class LayerMask {
public:
    /// The layer of that name, or -1 when no layer has it.
    static int NameToLayer(std::string_view name);
    /// The name of a layer; empty when it has none.
    static std::string LayerToName(int layer);
    /// The mask of the named layers; unknown names add nothing.
    static int GetMask(std::initializer_list<std::string_view> names);
    /// Names a layer (the game names its own; 0 to 5 start as "Default", "TransparentFX",
    /// "Ignore Raycast", "", "Water", "UI"). Out-of-range layers are ignored.
    static void SetLayerName(int layer, std::string name);
    static void Reset();
};

} // namespace Engine
