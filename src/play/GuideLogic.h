// The tutorial (least form: what start-up needs of it).
#pragma once

class GuideLogic {
public:
    int curGuideType = -1;
    /// Pads the tutorial steps to 14 and saves them.
    void Init();
};
