// Fuzzes the game server's replies: the deciphered reply text of every route, read into its record.
//
// Input: byte 0 picks the route (its low bits); with its high bit set, the rest is the reply body
// as sent (cipher text under the network key), else the deciphered text.
// Checked: a reply either reads or throws; a record that reads writes JSON that reads back the same.
#include <stdexcept>

#include "FuzzSupport.h"
#include "core/net/GameNetwork.h"
#include "core/storage/SecurityUtil.h"
#include "engine/Settings.h"

using FuzzSupport::Fail;

namespace {

template <class T>
void Record(const std::string& route, const std::string& text) {
    std::optional<T> result = GameNetwork::ReadResult<T>(route, text);
    if (!result) return;
    nlohmann::json written = *result;
    if (nlohmann::json(written.get<T>()) != written) Fail(route + ": the record does not read back: " + written.dump());
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FuzzSupport::Init();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string key = Engine::Settings::Text("Keys/Network");
    if (size < 1) return 0;
    std::string text(FuzzSupport::Text(data + 1, size - 1));
    try {
        if (data[0] & 0x80) text = SecurityUtil::Decrypt(text, key);
        switch ((data[0] & 0x7f) % 9) {
        case 0: Record<ActivityInfo>("Activity/getCurActivityInfo", text); break;
        case 1: Record<BothActivitiesInfo>("Activity/getBothActivitiesInfo", text); break;
        case 2: Record<UpdateScoreResult>("Activity/updateScore", text); break;
        case 3: Record<std::vector<GroupPlayerRankInfo>>("Activity/getGroupRankInfo", text); break;
        case 4: GameNetwork::ReadSyncSaved(text); break;
        case 5: Record<SyncSocialAllData>("Sync/load", text); break;
        case 6: Record<UpdateLeagueScoreResult>("PKActivity/updatePKActivityScore", text); break;
        case 7: GameNetwork::ReadResultText("GameRecord/uploadGameRecord", text); break;
        default: Record<BothActivitiesInfo>("PKActivity/getBothPKActivitiesInfo", text); break;
        }
    } catch (const std::exception&) {
        // A failed call: its caller sees the error.
    }
    return 0;
}
