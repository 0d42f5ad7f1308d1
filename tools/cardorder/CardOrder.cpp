/*
 * Picks card groups by descending grid value and turns the resulting group order into shuffled
 * card ids. GenCardOrder::Gen sizes the run from its id range, has a GenCardGroupOrder pick the
 * groups, and writes the text PrintCSV makes of them. Served cells are held as indexes relative to
 * the window's first group, so hasFindIdxes and curFirstCardGroupId must move together. A run
 * leaves its state behind and needs a fresh GenCardGroupOrder, while the card shuffle is rebuilt
 * from its seed on each call.
 */
#include "CardOrder.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <stdexcept>

#include "core/util/Random.h"

namespace CardOrder {

namespace {
// The first row of the grid; row r holds these divided by r, kept to 10 significant digits.
constexpr double FirstRow[GenCardGroupOrder::ColNum] = {130.5527548, 55.52243594, 35.25877319,
                                                        25.83129373, 20.3816537,  16.83084295,
                                                        14.33368524, 12.48178793, 11.05366574};

// Rounds by printing and reading back: 130.5527548 / 7 becomes 18.65039354.
double TenDigits(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.10g", value);
    return std::strtod(text, nullptr);
}
} // namespace

GenCardGroupOrder::GenCardGroupOrder() {
    CardValues.reserve(RowNum * ColNum);
    for (int row = 0; row < RowNum; ++row)
        for (double first : FirstRow) CardValues.push_back(row == 0 ? first : TenDigits(first / (row + 1)));
}

std::vector<int> GenCardGroupOrder::Gen() {
    // A last group below 1 is never served: the run would not end.
    if (MaxCardGroupId < 1) throw std::invalid_argument("the last card group must be 1 or more");
    while (true) {
        int idx = FindBiggestIdx(CalcSameTimeColCount());
        if (idx < 0) break;  // the grid is served out
        hasFindIdxes.push_back(idx);
        // The group number must be worked out before the window moves, since MoveForward renumbers
        // the columns.
        cardGroupSeq.push_back(CalcCardGroupId(idx));
        if (IsCollect1Col()) {
            MoveForward();
            ++curFirstCardGroupId;
        }
        if (IsFinish()) break;
    }
    return cardGroupSeq;
}

// Starts at 3 columns, reaches 9 when the first group is 7, and stays there.
int GenCardGroupOrder::CalcSameTimeColCount() const {
    return std::min(curFirstCardGroupId + StartSameTimeCount - 1, ColNum);
}

int GenCardGroupOrder::FindBiggestIdx(int colNum) const {
    int best = -1;
    double bestValue = -INFINITY;
    for (int idx = 0; idx < static_cast<int>(CardValues.size()); ++idx) {
        if (idx % ColNum >= colNum) continue;
        if (std::find(hasFindIdxes.begin(), hasFindIdxes.end(), idx) != hasFindIdxes.end()) continue;
        // On equal values the lower index wins. From a fresh start the picks are 130.55, 65.28,
        // 55.52, 43.52 and 35.26, which are groups 1, 1, 2, 1, 3.
        if (CardValues[static_cast<size_t>(idx)] > bestValue) {
            bestValue = CardValues[static_cast<size_t>(idx)];
            best = idx;
        }
    }
    return best;
}

int GenCardGroupOrder::CalcCardGroupId(int idx) const { return idx % ColNum + curFirstCardGroupId; }

bool GenCardGroupOrder::IsCollect1Col() const {
    for (int row = 0; row < RowNum; ++row)
        if (std::find(hasFindIdxes.begin(), hasFindIdxes.end(), row * ColNum) == hasFindIdxes.end()) return false;
    return true;
}

// Drops the first column and shifts the rest one to the left. Index 10 (row 1, column 1) becomes
// 9; with the first group raised from 1 to 2 by Gen, both still mean group 2.
void GenCardGroupOrder::MoveForward() {
    std::vector<int> kept;
    for (int idx : hasFindIdxes)
        if (idx % ColNum != 0) kept.push_back(idx - 1);
    hasFindIdxes = std::move(kept);
}

// Counts only the last group. The open window can reach past it, so the order may also hold higher
// group numbers.
bool GenCardGroupOrder::IsFinish() const {
    return std::count(cardGroupSeq.begin(), cardGroupSeq.end(), MaxCardGroupId) >= RowNum;
}

std::vector<std::vector<int>> GenCardOrder::ShuffledGroups() const {
    if (EndCardGroupId < BeginCardGroupId) throw std::invalid_argument("the last card group comes before the first");
    Orvane::Random random(1024);
    std::vector<std::vector<int>> groups;
    for (int g = BeginCardGroupId; g <= EndCardGroupId; ++g) {
        std::vector<int> cards;
        // Group 102 gets ids 10201 to 10212. The generator carries on from group to group, so a
        // group's order depends on its place in the range.
        for (int i = 1; i <= EachGroupCardNum; ++i) cards.push_back(g * 100 + i);
        groups.push_back(std::move(random.Shuffle(cards)));
    }
    return groups;
}

std::string GenCardOrder::PrintCSV(const std::vector<int>& seq) const {
    auto groups = ShuffledGroups();
    std::vector<size_t> next(groups.size(), 0);
    std::string text;
    int n = 1;
    for (int k : seq) {
        int card = 0, position = 0;
        size_t g = static_cast<size_t>(k - 1);
        // Group 1 of the order is BeginCardGroupId. Entries outside the range, or beyond a group's
        // 12 cards, keep card 0 and position 0.
        if (k >= 1 && g < groups.size() && next[g] < groups[g].size()) {
            card = groups[g][next[g]++];
            position = static_cast<int>(next[g]) - 1;
        }
        text += std::to_string(n++) + '\t' + std::to_string(k) + '\t' + std::to_string(position) + '\t' +
                std::to_string(card) + '\n';
    }
    return text;
}

std::vector<int> GenCardOrder::CalcCardSeqFromGroupSeq(const std::vector<int>& seq) const {
    auto groups = ShuffledGroups();
    std::vector<size_t> next(groups.size(), 0);
    std::vector<int> cards;
    for (int k : seq) {
        size_t g = static_cast<size_t>(k - 1);
        bool has = k >= 1 && g < groups.size() && next[g] < groups[g].size();
        cards.push_back(has ? groups[g][next[g]++] : 0);
    }
    return cards;
}

std::string GenCardOrder::Gen(const std::string& folder) {
    if (EndCardGroupId < BeginCardGroupId) throw std::invalid_argument("the last card group comes before the first");
    GenCardGroupOrder order;
    order.MaxCardGroupId = EndCardGroupId - BeginCardGroupId + 1;
    std::string text = PrintCSV(order.Gen());
    std::string path = folder + "/GenCardOrder.csv";
    std::string temp = path + ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out << text;
        // Closing flushes the last bytes, so the test below sees their failure before the rename
        // puts the file in place.
        out.close();
        if (!out) throw std::runtime_error("cannot write " + temp);
    }
    if (std::rename(temp.c_str(), path.c_str()) != 0) {
        std::remove(temp.c_str());
        throw std::runtime_error("cannot replace " + path);
    }
    return path;
}

} // namespace CardOrder
