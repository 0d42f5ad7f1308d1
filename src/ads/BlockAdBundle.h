// The promotion artwork bundle: data only, one layout and one picture in one file.
//
//   bytes 0..3   "TSBA"
//   bytes 4..7   layout length L, little-endian (1 .. MaxLayoutBytes)
//   L bytes      layout JSON: {"version": 1, "width": W, "height": H,
//                              "tapArea": {"x": X, "y": Y, "width": TW, "height": TH}}
//   W × H × 4    the picture, RGBA8, bottom row first
//
// Nothing in a bundle runs: no code, scripts or object templates. The decoder checks every member
// and every size before it allocates.
#pragma once
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

struct BlockAdArt {
    int width = 0;
    int height = 0;
    /// The tappable part of the picture, in its pixels (x, y from the bottom left).
    int tapX = 0, tapY = 0, tapWidth = 0, tapHeight = 0;
    std::vector<uint8_t> pixels;
};

class BlockAdBundleError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class BlockAdBundle {
public:
    static constexpr int Version = 1;
    static constexpr int MaxSide = 512;
    static constexpr uint32_t MaxLayoutBytes = 4096;
    static constexpr uint64_t MaxFileBytes = 8 + MaxLayoutBytes + uint64_t(MaxSide) * MaxSide * 4;

    /// The art of a bundle; throws BlockAdBundleError for anything but a whole, valid bundle.
    static BlockAdArt Decode(std::string_view bytes);
};
