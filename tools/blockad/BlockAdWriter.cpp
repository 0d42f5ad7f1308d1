// BlockAdWriter: the bundle's header, layout and picture.
#include "blockad/BlockAdWriter.h"

#include <nlohmann/json.hpp>

namespace BlockAdWriter {

std::string Write(const Art& art) {
    nlohmann::ordered_json layout = {
        {"version", art.version},
        {"width", art.width},
        {"height", art.height},
        {"tapArea", {{"x", art.tapX}, {"y", art.tapY}, {"width", art.tapWidth}, {"height", art.tapHeight}}}};
    std::string text = layout.dump();
    std::string out = "TSBA";
    // The layout's length goes in as four bytes, lowest first, so a reader can tell where the JSON
    // stops and the pixels start: 300 bytes give 2c 01 00 00.
    for (int i = 0; i < 4; ++i) out += static_cast<char>((text.size() >> (8 * i)) & 0xff);
    out += text;
    out.append(art.pixels.begin(), art.pixels.end());
    return out;
}

Art Plain(int width, int height, uint32_t rgba) {
    Art art;
    art.width = width;
    art.height = height;
    art.tapWidth = width;
    art.tapHeight = height;
    art.pixels.resize(size_t(width) * size_t(height) * 4);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // The border is four pixels wide on each side, so a picture 8 or fewer pixels wide or
            // high is border throughout.
            bool border = x < 4 || y < 4 || x >= width - 4 || y >= height - 4;
            uint8_t* p = &art.pixels[(size_t(y) * size_t(width) + size_t(x)) * 4];
            for (int c = 0; c < 3; ++c) {
                // Takes the colour bytes from the top down; border channels go halfway to white.
                // For 0x204060ff the first is 32, or 143 on the border.
                int v = (rgba >> (24 - 8 * c)) & 0xff;
                p[c] = static_cast<uint8_t>(border ? (v + 255) / 2 : v);
            }
            p[3] = static_cast<uint8_t>(rgba & 0xff);
        }
    return art;
}

} // namespace BlockAdWriter
