// The two chest bars of the home page with their buttons: a due chest opens, otherwise its info dialog.
#pragma once
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ui/Selectable.h"
#include "home/ChapterChestWidget.h"
#include "home/StarChestWidget.h"

class HomeChestBars : public Engine::Cloneable<HomeChestBars, Engine::Component> {
public:
    Engine::Ref<ChapterChestWidget> chapterChest;
    Engine::Ref<StarChestWidget> starChest;
    Engine::Ref<Engine::Button> levelChestBtn;
    Engine::Ref<Engine::Button> starChestBtn;

    /// Level chest due: opened (granted at once) and shown, its bar refreshed when the screen
    /// closes; otherwise "LevelChestUI" names the level to complete.
    void onLevelChestClick();
    /// Star chest due: opened and shown likewise; otherwise "StarChestUI" shows the stars gathered.
    void onStarChestClick();
    /// Refreshes both bars from the records.
    void updateInfo();

    /// Builds the bars and their buttons under `parent` (the home page's template).
    static HomeChestBars* AddTo(Engine::GameObject* parent);

protected:
    void OnEnable() override { updateInfo(); }
};
