// The player profile: avatar pictures, profile changes, when the editor opens, and random
// identities for opponents and leaderboard rows.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/records/RankData.h"
#include "engine/Sprite.h"

class AvatarLogic {
public:
    static constexpr int avatarCount = 30;
    /// Nick names are cut to this many characters.
    static constexpr int nickNameLimit = 15;

    void Init() {}

    /// The picture number of an avatar number: 0 for none, else 1 to 30 (wrapping past 30).
    static int AvatarPictureNumber(int avatarIndex);
    /// The sprite name of an avatar number's picture.
    static std::string AvatarSpriteName(int avatarIndex);
    /// The picture's sprite; null when the resources lack it.
    std::shared_ptr<Engine::Sprite> getAvatarSpriteByAIndex(int avatarIndex) const;

    /// Opens the profile editor, which runs `action` when it closes. With `isInited` (the versus
    /// lobby opening) the editor opens only the first time; later `action` runs at once.
    void openAvatarUI(std::function<void()> action, bool isInited);
    /// Stores a non-empty nick and an avatar number above 0; saves the profile in any case.
    void ChangeNickNameAndAvatarIndex(const std::string& nickName, int avatarIndex);

    /// A nick-name table name that no row of `rankList` carries. Throws std::runtime_error when the
    /// table is empty or the list carries every name.
    std::string GetRandomNickName(const std::vector<RankItemData>* rankList = nullptr) const;
    /// An avatar number (1 to 30) that fewer than 5 rows of `rankList` carry. Throws
    /// std::runtime_error when every number is used up.
    int GetRandomAvatarIndex(const std::vector<RankItemData>* rankList = nullptr) const;

    /// The first `limit` characters of UTF-8 `text`, never splitting a character.
    static std::string CutToCharacters(const std::string& text, int limit);
    /// Characters (code points) of UTF-8 `text`.
    static int CharacterCount(const std::string& text);
};
