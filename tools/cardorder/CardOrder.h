// Card-order generators: the order in which card groups are dealt, and the card file made from it.
#pragma once
#include <string>
#include <vector>

namespace CardOrder {

// Deals card groups one card at a time from a value grid: three groups open at first, the window
// moving on by one group and widening by one each time its first group is served out, up to nine.
class GenCardGroupOrder {
public:
    static constexpr int StartSameTimeCount = 3;
    static constexpr int ColNum = 9;
    static constexpr int RowNum = 12;

    GenCardGroupOrder();

    // The group order (group numbers from 1); an instance runs once.
    std::vector<int> Gen();

    int CalcSameTimeColCount() const;
    // The unserved grid index of the open columns with the largest value, or -1.
    int FindBiggestIdx(int colNum) const;
    int CalcCardGroupId(int idx) const;
    bool IsCollect1Col() const;
    void MoveForward();
    bool IsFinish() const;

    std::vector<double> CardValues;  // row × ColNum + column
    std::vector<int> hasFindIdxes;   // served indexes, relative to the window
    std::vector<int> cardGroupSeq;
    int curFirstCardGroupId = 1;
    int MaxCardGroupId = 5;
};

// Turns a group order into card ids: each group's 12 cards shuffled by one generator seeded 1024.
class GenCardOrder {
public:
    static constexpr int EachGroupCardNum = 12;

    // Runs the group order for the range and writes "GenCardOrder.csv" into `folder`; returns its path.
    std::string Gen(const std::string& folder);
    // The file's text for a group order: "n\tk\tpos\tcard\n" lines.
    std::string PrintCSV(const std::vector<int>& seq) const;
    // The card id of each entry of a group order (0 for a group outside the range).
    std::vector<int> CalcCardSeqFromGroupSeq(const std::vector<int>& seq) const;

    int BeginCardGroupId = 102;
    int EndCardGroupId = 106;

private:
    std::vector<std::vector<int>> ShuffledGroups() const;
};

} // namespace CardOrder
