// LevelFlow: the level dialogs' weak link to their provider.
#include "data/records/DataMng.h"
#include "play/dialogs/ILevelFlow.h"

namespace {
std::weak_ptr<ILevelFlow>& Link() {
    static std::weak_ptr<ILevelFlow> link;
    return link;
}
} // namespace

void LevelFlow::Attach(const std::shared_ptr<ILevelFlow>& provider) { Link() = provider; }

// A null provider clears the link unconditionally; any other clears it only while it is the linked
// one, so an old provider detaching late leaves its successor in place.
void LevelFlow::Detach(const ILevelFlow* provider) {
    if (!provider || Link().lock().get() == provider) Link().reset();
}

std::shared_ptr<ILevelFlow> LevelFlow::Get() { return Link().lock(); }

int LevelFlow::DisplayCash() {
    auto flow = Get();
    return flow ? flow->DisplayCash() : 0;
}

bool LevelFlow::LeagueButtonShown() {
    auto flow = Get();
    // Level 16 is the first to pass (16 - 1 = 15); level 15 gives 14 and fails.
    return DataMng::Instance().PlayerData->Level - 1 >= 15 && flow && flow->RankIsGo();
}
