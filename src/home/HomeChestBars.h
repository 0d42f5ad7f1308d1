// The two chest bars of the home page with their buttons: a due chest opens, otherwise its info dialog.
#pragma once
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ui/Selectable.h"
#include "home/ChestWidgets.h"

class HomeChestBars : public Engine::Cloneable<HomeChestBars, Engine::Component> {
public:
    Engine::Ref<ChapterChestWidget> chapterChest;
    Engine::Ref<StarChestWidget> starChest;
    Engine::Ref<Engine::Button> levelChestBtn;
    Engine::Ref<Engine::Button> starChestBtn;

    void onLevelChestClick() { LevelChestTap(chapterChest.get()); }
    void onStarChestClick() { StarChestTap(starChest.get()); }

    /// A tap on the level chest: when due it is opened (granted at once) and shown, and `bar` (may
    /// be null) is refreshed when the screen closes; otherwise "LevelChestUI" names the level to complete.
    static void LevelChestTap(ChapterChestWidget* bar);
    /// A tap on the star chest: opened and shown likewise when due; otherwise "StarChestUI" shows
    /// the stars gathered.
    static void StarChestTap(StarChestWidget* bar);
    /// Refreshes both bars from the records.
    void updateInfo();

    /// Builds the bars and their buttons under `parent` (the home page's template).
    static HomeChestBars* AddTo(Engine::GameObject* parent);
};
