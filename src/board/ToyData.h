// One toy of the attempt as the match rules see it, and one match found in the slot row.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "levels/ToyItem.h"

enum class SLOTS_MAX : int { SEVEN = 0, EIGHT = 1 };

/// How a toy entered the row; kept on the toy object.
enum class MatchType : int { Simple = 0, Lightning = 1, Hint = 2, Light = 3, Clock = 4, Weekly = 5 };

enum class SpecialItemType : int { Lightning = 0, Clock = 1 };

/// Shared by the rules, the row view and the board: every list refers to a toy by its `index`,
/// its position in the rules' record list.
struct ToyData {
    std::shared_ptr<const ToyItem> toyItem;
    int index = 0;
    bool isGoal = false;
    /// A lightning or clock toy.
    bool isSpecial = false;
    bool isWeekly = false;
    SpecialItemType itemType = SpecialItemType::Lightning;
    /// Its match's animation has started and not ended.
    bool isMatching = false;
    /// Set by the board's hint move; never cleared during the attempt.
    bool isChosenByHint = false;
    /// Taken by a storm; never cleared during the attempt.
    bool isChosenByLightning = false;

    /// The toy's kind: two toys match when their ids are equal.
    const std::string& id() const { return toyItem->id; }
};

using ToyDataPtr = std::shared_ptr<ToyData>;

struct MatchData {
    /// 0 a triple of one kind, 1 a special or weekly toy alone.
    int type = 0;
    /// The triple in row order, or the one toy.
    std::vector<ToyDataPtr> matchList;
};
