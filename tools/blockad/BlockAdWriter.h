// Writes promotion artwork bundles (the data-only layout-and-picture format the game decodes).
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace BlockAdWriter {

struct Art {
    int width = 0;
    int height = 0;
    int tapX = 0, tapY = 0, tapWidth = 0, tapHeight = 0;
    /// RGBA8, bottom row first; width × height × 4 bytes.
    std::vector<uint8_t> pixels;
    int version = 1;
};

/// The bundle's bytes; the layout is written as given (tests write broken ones on purpose).
std::string Write(const Art& art);
/// A picture of one colour with a lighter border, the whole picture tappable.
Art Plain(int width, int height, uint32_t rgba);

} // namespace BlockAdWriter
