// Load-time repair of the difficulty record's grades.
#include "data/records/LevelAdjustData.h"

#include <algorithm>
#include <string>

#include "engine/Debug.h"

namespace {

void Clamp(int& grade, int max, const char* name) {
    int clamped = std::clamp(grade, 0, max);
    if (clamped == grade) return;
    Engine::Debug::LogWarning(std::string("LevelAdjustData: ") + name + " " + std::to_string(grade) +
                              " is outside 0 to " + std::to_string(max) + "; kept as " + std::to_string(clamped));
    grade = clamped;
}

} // namespace

void LevelAdjustData::AfterLoad() {
    // A grade outside its table finds no factor; an edited or damaged record keeps the nearest one.
    Clamp(SelfSchameGrade, SelfSchameGradeMax, "SelfSchameGrade");
    Clamp(SelfTimeSchameGrade, SelfTimeSchameGradeMax, "SelfTimeSchameGrade");
}
