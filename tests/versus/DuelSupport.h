// Duel test helpers: toy lists from kind letters, a scripted generator and the shipped content.
#pragma once
#include <deque>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Files.h"
#include "levels/ToyItems.h"
#include "support/EngineTest.h"
#include "versus/PKMatchLogic.h"

namespace VersusTest {

/// One toy per letter, indexes 0, 1, 2 ... (kind "A", "B", ...).
inline std::vector<ToyDataPtr> Toys(const std::string& kinds) {
    std::vector<ToyDataPtr> toys;
    for (char c : kinds) {
        auto item = std::make_shared<ToyItem>();
        item->id = std::string(1, c);
        auto data = std::make_shared<ToyData>();
        data->toyItem = item;
        data->index = static_cast<int>(toys.size());
        toys.push_back(data);
    }
    return toys;
}

/// Answers from a script and writes down what was asked.
class ScriptedRandom : public IPKRandom {
public:
    std::deque<int> ints;
    std::deque<float> floats;
    std::vector<std::string> asked;
    int Range(int lo, int hi) override {
        asked.push_back("int " + std::to_string(lo) + ".." + std::to_string(hi));
        int v = ints.empty() ? lo : ints.front();
        if (!ints.empty()) ints.pop_front();
        return v;
    }
    float Range(float lo, float hi) override {
        asked.push_back("float " + std::to_string(static_cast<int>(lo)) + ".." + std::to_string(static_cast<int>(hi)));
        float v = floats.empty() ? lo : floats.front();
        if (!floats.empty()) floats.pop_front();
        return v;
    }
};

/// Installs the shipped toy catalogue.
inline void InstallCatalogue() {
    auto text = Engine::Files::ReadText(TestSupport::BuildResources() / "Json" / "Items.json");
    ASSERT_TRUE(text);
    ToyItems::Install(ToyItems::Parse(*text, nullptr));
}

/// One matching pass of the row, as the slot row runs it.
inline void MatchPass(PKMatchLogic& side) {
    auto matches = side.GetMatchDataList();
    side.DeleteMatchDatas(matches);
}

/// Plays one recorded operation on a side, then its match pass.
inline void Replay(PKMatchLogic& side, const PKOperate& op) {
    auto pairs = [](const std::string& text) {
        std::vector<std::pair<std::string, int>> out;
        size_t start = 0;
        while (start < text.size()) {
            size_t bar = text.find('|', start);
            std::string part = text.substr(start, bar == std::string::npos ? std::string::npos : bar - start);
            size_t comma = part.find(',');
            out.emplace_back(part.substr(0, comma), std::stoi(part.substr(comma + 1)));
            if (bar == std::string::npos) break;
            start = bar + 1;
        }
        return out;
    };
    switch (op.operate) {
    case EPKOprate::Simple:
        if (auto found = side.FindFromGround(op.toyId, 1)) side.selectToy(found->front());
        break;
    case EPKOprate::Hint:
    case EPKOprate::Revive: {
        std::vector<int> chosen;
        for (auto& [kind, n] : pairs(op.toyId))
            if (auto found = side.FindFromGround(kind, n)) chosen.insert(chosen.end(), found->begin(), found->end());
        side.findToyMatch(chosen, 1);
        break;
    }
    case EPKOprate::Undo: side.Undo(); break;
    case EPKOprate::Shuffle: side.shuffleToys(); break;
    }
    MatchPass(side);
}

} // namespace VersusTest
