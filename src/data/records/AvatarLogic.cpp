// AvatarLogic: the player profile.
#include "data/records/AvatarLogic.h"

#include <map>
#include <stdexcept>

#include "core/util/YarvResManager.h"
#include "data/records/DataMng.h"
#include "data/screens/EditProfileUI.h"
#include "data/tables/GameTable.h"
#include "data/tables/NickNameTable.h"
#include "engine/Debug.h"
#include "engine/Random.h"
#include "ui/UIHelp.h"
#include "ui/UIName.h"

namespace {
// UTF-8 continuation bytes have the top bits 10. 0xA9 & 0xC0 is 0x80, a continuation; 0xC3 & 0xC0
// is 0xC0, the start of a character.
bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }
} // namespace

int AvatarLogic::AvatarPictureNumber(int avatarIndex) {
    // Shifting by one before and after the modulo keeps 30 at 30 and wraps 31 to 1; a plain modulo
    // would turn 30 into 0, the number for no avatar.
    return avatarIndex <= 0 ? 0 : (avatarIndex - 1) % avatarCount + 1;
}

std::string AvatarLogic::AvatarSpriteName(int avatarIndex) {
    return "avatar/avatar" + std::to_string(AvatarPictureNumber(avatarIndex));
}

std::shared_ptr<Engine::Sprite> AvatarLogic::getAvatarSpriteByAIndex(int avatarIndex) const {
    std::string name = AvatarSpriteName(avatarIndex);
    try {
        return YarvResManager::Instance().LoadSprite(name);
    } catch (const std::exception& e) {
        Engine::Debug::LogError(std::string("avatar picture ") + name + ": " + e.what());
        return nullptr;
    }
}

void AvatarLogic::openAvatarUI(std::function<void()> action, bool isInited) {
    AvatarData& data = *DataMng::Instance().AvatarData;
    if (isInited && data.hasOpenUI) {
        if (action) action();
        return;
    }
    if (!data.hasOpenUI) {
        // Set and saved before the editor opens, so the lobby's next call skips the editor even
        // when the player closed it without changing anything.
        data.hasOpenUI = true;
        data.Save();
    }
    auto* ui = dynamic_cast<EditProfileUI*>(UIHelp::Open(UIName::EditProfileUI));
    if (ui) ui->closeAction = std::move(action);
}

void AvatarLogic::ChangeNickNameAndAvatarIndex(const std::string& nickName, int avatarIndex) {
    AvatarData& data = *DataMng::Instance().AvatarData;
    if (!nickName.empty()) data.setName(nickName);
    if (avatarIndex > 0) data.setAvatarIndex(avatarIndex);
    data.Save();
}

std::string AvatarLogic::GetRandomNickName(const std::vector<RankItemData>* rankList) const {
    // The free list points at the table rows' own strings; only the drawn name is copied, on
    // return.
    const auto& rows = GameTable::GetTable<NickNameTable>()->GetAllElement();
    // Only the names the list leaves free are drawn from, so the draw always ends.
    std::vector<const std::string*> free;
    for (const auto& row : rows) {
        bool taken = false;
        if (rankList)
            for (const RankItemData& r : *rankList)
                if (r.PlayerName == row->NickName) {
                    taken = true;
                    break;
                }
        if (!taken) free.push_back(&row->NickName);
    }
    // Must come before the draw, because an empty list has no valid index.
    if (free.empty()) throw std::runtime_error("GetRandomNickName: no nick name is free");
    return *free[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(free.size())))];
}

int AvatarLogic::GetRandomAvatarIndex(const std::vector<RankItemData>* rankList) const {
    std::map<int, int> uses;
    if (rankList)
        for (const RankItemData& r : *rankList) ++uses[r.AvatarImageIndex];
    std::vector<int> candidates;
    // Looking up a number that no row carries inserts a count of 0, so unused avatars qualify.
    // Rows with numbers outside 1 to 30 are counted but never looked up. With 30 avatars and 5
    // uses each, it takes at least 150 rows to use up every number.
    for (int n = 1; n <= avatarCount; ++n)
        if (uses[n] < 5) candidates.push_back(n);
    if (candidates.empty()) throw std::runtime_error("GetRandomAvatarIndex: every avatar is used up");
    return candidates[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(candidates.size())))];
}

int AvatarLogic::CharacterCount(const std::string& text) {
    int n = 0;
    for (unsigned char c : text)
        if (!IsContinuation(c)) ++n;
    return n;
}

std::string AvatarLogic::CutToCharacters(const std::string& text, int limit) {
    if (limit <= 0) return {};
    int seen = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (IsContinuation(static_cast<unsigned char>(text[i]))) continue;
        // The cut falls at the first byte of the character after the limit, so the last kept one
        // stays whole. For "aéb" with limit 2, the bytes of "é" are at 1 and 2, "b" starts at 3
        // with seen at 2, and the first 3 bytes are returned.
        if (seen == limit) return text.substr(0, i);
        ++seen;
    }
    return text;
}
