// The old word puzzle's one rule.
#include "data/records/LastPuzzleData.h"

#include <algorithm>

bool TargetWordHintInfoData::isFoundedWord() const {
    auto parts = static_cast<size_t>(std::count(word.begin(), word.end(), '-')) + 1;
    return subList.size() >= parts;
}
