// Fuzzes the artwork bundle decoder.
//
// Checked: a bundle either decodes or throws BlockAdBundleError; what decodes is within its caps,
// its picture is exactly width × height × 4 bytes and its tap area lies inside the picture.
#include "FuzzSupport.h"
#include "ads/BlockAdBundle.h"

using FuzzSupport::Fail;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FuzzSupport::Init();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    try {
        BlockAdArt art = BlockAdBundle::Decode(FuzzSupport::Text(data, size));
        if (art.width < 1 || art.height < 1 || art.width > BlockAdBundle::MaxSide || art.height > BlockAdBundle::MaxSide)
            Fail("a picture size beyond the caps decoded");
        if (art.pixels.size() != size_t(art.width) * size_t(art.height) * 4) Fail("the picture size does not match");
        if (art.tapX < 0 || art.tapY < 0 || art.tapWidth < 1 || art.tapHeight < 1 ||
            art.tapX + art.tapWidth > art.width || art.tapY + art.tapHeight > art.height)
            Fail("the tap area lies outside the picture");
    } catch (const BlockAdBundleError&) {
    }
    return 0;
}
