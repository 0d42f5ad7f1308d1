// GuideLogic: the tutorial.
#include "play/GuideLogic.h"

#include "data/DataMng.h"

void GuideLogic::Init() {
    auto& other = *DataMng::Instance().OtherData;
    if (other.GuideSteps.size() < 14) other.GuideSteps.resize(14, 0);
    other.Save();
}
