// Fuzzes the promotion server's two replies: the deciphered text read into BasicInfo or AdInfo list.
//
// Input: byte 0 picks the route (low bit); the rest is the deciphered reply text.
// Checked: a reply either reads or throws; what reads writes JSON that reads back the same.
#include <stdexcept>

#include "FuzzSupport.h"
#include "ads/CrossPromotion.h"
#include "ads/CrossPromotionNetwork.h"

using FuzzSupport::Fail;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FuzzSupport::Init();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    std::string text(FuzzSupport::Text(data + 1, size - 1));
    try {
        if (data[0] & 1) {
            nlohmann::json result = CrossPromotionNetwork::ResultOf("CrossPromotion/getAdInfos", text);
            if (!result.is_array()) return 0;
            auto ads = result.get<std::vector<AdInfo>>();
            for (const AdInfo& a : ads) {
                std::string path;
                if (CrossPromotion::BundlePath("/data/CrossPromotion/BlockAd", a.adName, path) &&
                    path.rfind("/data/CrossPromotion/BlockAd/", 0) != 0)
                    Fail("an ad name leaves the artwork folder: " + a.adName);
            }
        } else {
            BasicInfo b = CrossPromotionNetwork::ResultOf("CrossPromotion/getBasicInfo", text).get<BasicInfo>();
            if (b.appInfos) {
                nlohmann::json written = *b.appInfos;
                if (nlohmann::json(written.get<std::vector<AppInfo>>()) != written) Fail("appInfos do not read back");
            }
        }
    } catch (const std::exception&) {
    }
    return 0;
}
