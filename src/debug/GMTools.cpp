/*
 * Holds the state behind the GM window and carries coins and level between its text fields and the
 * player record. StartGM creates the component, Awake publishes it through the Live pointer and
 * OnDestroy withdraws it, which is what Current and Visible rely on. PressGM fills the fields from
 * the record and SaveData parses them back into it. The league buttons check their number first,
 * then start a task that is not awaited.
 */
#ifndef NDEBUG
#include "debug/GMTools.h"

#include <charconv>

#include "data/records/DataMng.h"
#include "debug/LeaderboardTestScores.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "league/RankLogic.h"
#include "shell/AppConfig.h"
#include "shell/LogicMng.h"
#include "ui/UIHelp.h"
#include "ui/UIOpenEventParams.h"

namespace {
// Returns the pointer by reference so that callers can assign it; it does not own the component.
GMTools*& Live() {
    static GMTools* current = nullptr;
    return current;
}

PlayerData& Player() { return *DataMng::Instance().PlayerData; }

// Prefers the record held by the running league logic and falls back to the stored one when no
// logic is live.
RankData& CurrentRankData() {
    if (auto logic = LogicMng::Live(&LogicMng::RankLogic)) return logic->GetCurrentRankData();
    return *DataMng::Instance().RankData;
}
} // namespace

void GMTools::StartGM() {
    // One component: a second would flip the shared switch back in the same frame.
    if (!AppConfig::IsDebug() || Live()) return;
    Engine::GameObject* object = Engine::GameObject::Create("GMTools");
    object->AddComponent<GMTools>();
    Engine::DontDestroyOnLoad(object);
}

GMTools* GMTools::Current() { return Live(); }

bool GMTools::Visible() { return Live() && AppConfig::IsDebug() && isOpenDebug; }

void GMTools::Reset() {
    if (GMTools* gm = Live()) Engine::DestroyImmediate(gm->gameObject());
    Live() = nullptr;
    // The switch is static and outlives the component, so it has to be restored by hand.
    isOpenDebug = true;
}

std::optional<int> GMTools::ParseWhole(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    // std::from_chars accepts a leading minus but no plus, so "+5" needs its sign removed to parse
    // as 5.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The parse must use up the whole text: "12a" stops early and "99999999999" overflows int, so
    // both give none.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

void GMTools::Awake() { Live() = this; }

void GMTools::OnDestroy() {
    // An older component destroyed after a newer one has taken over must not clear the newer one's
    // pointer.
    if (Live() == this) Live() = nullptr;
}

void GMTools::Update() {
    using Engine::Input;
    using Engine::KeyCode;
    if (Input::GetKeyUp(KeyCode::G)) isOpenDebug = !isOpenDebug;
    // Index 4 is the fifth finger. Testing for its first contact matters, since the count alone
    // would flip the switch on every frame the fingers stay down.
    if (Input::touchCount() >= 5 && Input::GetTouch(4).phase == Engine::TouchPhase::Began) isOpenDebug = !isOpenDebug;
    if (Input::GetKeyUp(KeyCode::A)) {
        UIOpenEventParams request("OfferUI");
        UIHelp::Open(request);
    } else if (Input::GetKeyUp(KeyCode::R)) {
        UIHelp::Open("RateUI");
    }
}

void GMTools::GetAllData() {
    cash = std::to_string(Player().Cash);
    level = std::to_string(Player().Level);
}

void GMTools::SaveData() {
    // Both are parsed before the first write, so a bad coins text changes nothing.
    const auto coins = ParseWhole(cash);
    const auto lv = ParseWhole(level);
    if (!coins || !lv) return;
    Player().Cash = *coins;
    UIHelp::UpdateLogicCashToDisplay();
    Player().Level = *lv;
    Player().Save();
}

Engine::Task<void> GMTools::FinishLevel() { co_return; }

void GMTools::PressGM() {
    isOpenGMWindow = !isOpenGMWindow;
    // Runs on closing as well as opening, so unsaved edits are replaced by the record's values.
    GetAllData();
}

void GMTools::EditLevel(std::string text) {
    if (ParseWhole(text)) level = std::move(text);
    else level = std::to_string(Player().Level);
}

void GMTools::PressAddPlayerScores() {
    const auto num = ParseWhole(playerNum);
    if (!num || *num < 1) return;
    const RankData& rank = CurrentRankData();
    LeaderboardTestScores::AddAndOtherUpdateScore(rank.GroupType, rank.Times, *num).Forget();
}

void GMTools::PressAddMyScore() {
    const auto score = ParseWhole(scoreNum);
    if (!score || *score < 0) return;
    LeaderboardTestScores::AddAndUpdateMyScore(*score).Forget();
}
#endif
