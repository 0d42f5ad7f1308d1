// The level-chest bar of the home page: levels cleared since the last level chest, of 10.
#pragma once
#include "home/ChestBarWidget.h"

class ChapterChestWidget : public Engine::Cloneable<ChapterChestWidget, ChestBarWidget> {
public:
    /// (v - ChapterGotLevel) / 10, or 1 from ChapterGotLevel + 10 on.
    float RatioOf(int levelsCleared) const override;
    /// (Level - 1 - ChapterGotLevel) / 10; 1 or more when the chest is due.
    float CurrentProgress() const override;
};
