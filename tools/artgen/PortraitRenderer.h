// Software rendering of a toy model into a square portrait: lit flat faces seen from front, above and right.
#pragma once
#include <cstdint>
#include <vector>

#include "engine/render/Mesh.h"

class PortraitRenderer {
public:
    /// RGBA pixels, rows from the top, `size` × `size`; transparent where the model is not.
    static std::vector<uint8_t> Render(const Engine::Mesh& mesh, int size);
};
