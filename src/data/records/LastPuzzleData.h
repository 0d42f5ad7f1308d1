// The record of an earlier word puzzle: still loaded, saved and sent to the cloud, read by nothing.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "core/storage/Storage.h"

struct HintInfoData {
    std::string word;
    int idx = 0;
    ORVANE_JSON_FIELDS(HintInfoData, word, idx)
};

struct TargetWordHintInfoData {
    std::string word;
    std::vector<std::string> subList;

    /// As many found parts as the word has parts separated by "-".
    bool isFoundedWord() const;

    ORVANE_JSON_FIELDS(TargetWordHintInfoData, word, subList)
};

class LastPuzzleData : public Orvane::Data::Storage {
public:
    int Version = 1;
    int Level = 0;
    std::vector<std::string> FoundWords;
    std::vector<std::string> ExtraWords;
    std::vector<HintInfoData> HintInfoDatas;
    std::optional<TargetWordHintInfoData> TargetWordHintInfo;
    std::string Md5;
    int Combo = 0;
    int Score = 0;

    std::string GetName() const override { return "LastPuzzleData"; }
    ORVANE_STORAGE(LastPuzzleData, Version, Level, FoundWords, ExtraWords, HintInfoDatas, TargetWordHintInfo, Md5,
                   Combo, Score)
};
