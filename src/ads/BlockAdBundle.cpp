// The bounded, validating decoder of artwork bundles.
#include "ads/BlockAdBundle.h"

#include <algorithm>
#include <cstdint>

#include <nlohmann/json.hpp>

namespace {

// Turns the bytes of an artwork bundle into a BlockAdArt, or throws at the first thing that does
// not fit. Decode works from the outside in: total size, header, layout JSON, then the picture,
// with later checks relying on earlier ones. SmallInt reads each number of the layout against its
// allowed range, which for the tap area depends on the picture size already read.
int SmallInt(const nlohmann::json& j, const char* name, int lo, int hi) {
    auto it = j.find(name);
    if (it == j.end() || !it->is_number_integer())
        throw BlockAdBundleError(std::string("bundle layout: ") + name + " is missing or not an integer");
    // An unsigned value above INT64_MAX is cut down to it, so 18446744073709551615 fails the upper
    // bound instead of wrapping to -1.
    int64_t v = it->is_number_unsigned() ? int64_t(std::min<uint64_t>(it->get<uint64_t>(), uint64_t(INT64_MAX)))
                                         : it->get<int64_t>();
    if (v < lo || v > hi) throw BlockAdBundleError(std::string("bundle layout: ") + name + " is out of range");
    return static_cast<int>(v);
}

} // namespace

BlockAdArt BlockAdBundle::Decode(std::string_view bytes) {
    if (bytes.size() > MaxFileBytes) throw BlockAdBundleError("bundle is larger than its cap");
    if (bytes.size() < 8 || bytes.substr(0, 4) != "TSBA") throw BlockAdBundleError("not an artwork bundle");
    uint32_t layoutLength = 0;
    // The cast to uint8_t keeps bytes from 0x80 up from turning negative. The bytes 2C 01 00 00
    // give 44 + 256 = 300.
    for (int i = 0; i < 4; ++i) layoutLength |= uint32_t(uint8_t(bytes[4 + i])) << (8 * i);
    // The subtraction cannot wrap, since input shorter than 8 bytes was refused above.
    if (layoutLength == 0 || layoutLength > MaxLayoutBytes || layoutLength > bytes.size() - 8)
        throw BlockAdBundleError("bundle layout length is out of range");
    nlohmann::json layout = nlohmann::json::parse(bytes.substr(8, layoutLength), nullptr, false);
    if (layout.is_discarded() || !layout.is_object()) throw BlockAdBundleError("bundle layout is not a JSON object");
    if (SmallInt(layout, "version", 0, INT32_MAX) != Version) throw BlockAdBundleError("bundle version is not 1");
    BlockAdArt art;
    art.width = SmallInt(layout, "width", 1, MaxSide);
    art.height = SmallInt(layout, "height", 1, MaxSide);
    auto tap = layout.find("tapArea");
    if (tap == layout.end() || !tap->is_object()) throw BlockAdBundleError("bundle layout: tapArea is not an object");
    art.tapX = SmallInt(*tap, "x", 0, art.width - 1);
    art.tapY = SmallInt(*tap, "y", 0, art.height - 1);
    // With a picture 512 wide and x at 500, the width may be at most 12, so the tap area stays
    // inside the picture.
    art.tapWidth = SmallInt(*tap, "width", 1, art.width - art.tapX);
    art.tapHeight = SmallInt(*tap, "height", 1, art.height - art.tapY);
    uint64_t pixelBytes = uint64_t(art.width) * uint64_t(art.height) * 4;
    // An exact match, not a minimum: a picture of 100 by 50 needs 20000 bytes, so both cut-off and
    // trailing data are refused.
    if (bytes.size() - 8 - layoutLength != pixelBytes) throw BlockAdBundleError("bundle picture size does not match");
    std::string_view pixels = bytes.substr(8 + layoutLength);
    art.pixels.assign(pixels.begin(), pixels.end());
    return art;
}
