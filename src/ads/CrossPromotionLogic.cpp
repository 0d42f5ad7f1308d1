// CrossPromotionLogic: the home-slot pick and the weighted ranking.
#include "ads/CrossPromotionLogic.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "core/storage/StorageHelp.h"
#include "core/util/RandomHelper.h"
#include "engine/Debug.h"

// Picks promotions by weighted random draw while keeping display caps. Init sets the caps and
// loads the saved counts, so it comes before any selection. SelectMainUIAdInfo leaves out apps
// that reached their cap, hands the rest to SelectAdInfos and counts the winner in mainUIApp2Num,
// which IsMainUIAppAllDone reads on the next pick. SelectAdInfos reduces each app to one entry and
// orders the apps by weight; it reads the saved counts but changes none.
void CrossPromotionLogic::Init(int mainUIMax, int clearUIBlock, int clearUIMaxCP, int clearUIMaxApp) {
    mainUIMaxSameAppNum = mainUIMax;
    clearUIBlockNum = clearUIBlock;
    clearUIMaxCPDisplayNum = clearUIMaxCP;
    clearUIMaxAppDisplayNum = clearUIMaxApp;
    clearCurrentCPDiplayNum = 0;
    data = std::make_unique<CrossPromotionData>();
    Orvane::Data::StorageHelp::Load(data);
    Engine::Debug::Log("<color=green>CrossPromotionLogic-->Init</color> " + std::to_string(clearUIMaxCPDisplayNum) +
                       " " + std::to_string(clearUIMaxAppDisplayNum) + " " +
                       std::to_string(clearCurrentCPDiplayNum));
}

int CrossPromotionLogic::Weight(double eCPM, double factor) {
    // Must come first: a NaN would pass through min and clamp, and casting it to int is undefined.
    if (!std::isfinite(eCPM) || eCPM < 0) return 0;
    // With factor 1000, an eCPM of 0.0625 gives 62.5 and weighs 62, while 0.0004 gives 0.4 and
    // weighs 0. The largest factor used here, 100000, turns the eCPM cap into 1e9, below the
    // clamp.
    double w = std::nearbyint(std::min(eCPM, MaxECPM) * factor);
    return static_cast<int>(std::clamp(w, 0.0, 2.0e9));
}

bool CrossPromotionLogic::IsMainUIAppAllDone(const std::vector<AdInfo>& adInfos) const {
    std::set<std::string> apps;
    for (const AdInfo& a : adInfos)
        if (a.placementType() == PlacementType::MainBlock) apps.insert(a.toApp);
    // Compares how many apps there are, not which. An app that was never picked has no entry in
    // the map, so the sizes differ and the round is still open.
    if (apps.size() != mainUIApp2Num.size()) return false;
    return std::all_of(mainUIApp2Num.begin(), mainUIApp2Num.end(),
                       [&](const auto& e) { return e.second >= mainUIMaxSameAppNum; });
}

std::optional<AdInfo> CrossPromotionLogic::SelectMainUIAdInfo(const std::vector<AdInfo>& adInfos) {
    bool allDone = IsMainUIAppAllDone(adInfos);
    std::vector<AdInfo> candidates;
    for (const AdInfo& a : adInfos) {
        auto it = mainUIApp2Num.find(a.toApp);
        // With a cap of 3 and counts A=3, B=2, only B stays a candidate. Once B reaches 3 too,
        // allDone lifts the exclusion and both compete again.
        bool excluded = !allDone && it != mainUIApp2Num.end() && it->second >= mainUIMaxSameAppNum;
        if (!excluded) candidates.push_back(a);
    }
    std::vector<AdInfo> ranked = SelectAdInfos(candidates, PlacementType::MainBlock);
    if (ranked.empty()) return std::nullopt;
    ++mainUIApp2Num[ranked[0].toApp];
    return ranked[0];
}

std::vector<AdInfo> CrossPromotionLogic::SelectAdInfos(const std::vector<AdInfo>& adInfos, PlacementType type) {
    std::vector<const AdInfo*> list;
    for (const AdInfo& a : adInfos)
        if (a.placementType() == type) list.push_back(&a);
    // Counts capped entries, not apps. The result is empty only when every entry is capped; one
    // entry below the cap keeps the whole list in play.
    size_t capped = 0;
    if (type == PlacementType::ClearBlocks && clearUIMaxAppDisplayNum > 0)
        for (const AdInfo* a : list)
            if (data->getClearUIAppDisplayNum(a->toApp) >= clearUIMaxAppDisplayNum) ++capped;
    if (list.empty() || capped >= list.size()) return {};

    // One entry per app, apps in order of first appearance.
    std::vector<std::string> apps;
    std::map<std::string, std::vector<const AdInfo*>> byApp;
    for (const AdInfo* a : list) {
        // The reference creates an empty group for a new app, which is how the first appearance is
        // recognised.
        auto& entries = byApp[a->toApp];
        if (entries.empty()) apps.push_back(a->toApp);
        entries.push_back(a);
    }
    std::vector<const AdInfo*> chosen;
    std::vector<int> appWeights;
    for (const std::string& app : apps) {
        const auto& entries = byApp[app];
        const AdInfo* e = entries[0];
        if (entries.size() > 1) {
            std::vector<int> weights;
            for (const AdInfo* a : entries) weights.push_back(Weight(a->eCPM, 1000));
            // The draw returns positions in weights, which match the positions in entries.
            e = entries[RandomHelper::GetRandomList(weights, 1, seedSource())[0]];
        }
        chosen.push_back(e);
        double factor = 1000;
        if (clearUIMaxAppDisplayNum >= 1) {
            int d = data->getClearUIAppDisplayNum(app);
            int g = (d >= 0 && d <= clearUIMaxAppDisplayNum) ? 1 - d / clearUIMaxAppDisplayNum : 0;
            factor = 1000.0 * g * 100;
        }
        appWeights.push_back(Weight(e->eCPM, factor));
    }
    std::vector<AdInfo> out;
    // Positions index appWeights and chosen alike, since both were filled in the order of apps.
    // The entries are copied here because chosen only points into the caller's vector.
    for (int i : RandomHelper::GetRandomList(appWeights, static_cast<int>(apps.size()), seedSource()))
        out.push_back(*chosen[static_cast<size_t>(i)]);
    return out;
}
