// Screen-framework fixture: a screen root with its manager and probe screens that record their hooks.
#pragma once
#include <string>
#include <vector>

#include "core/util/AudioMng.h"
#include "core/event/YarvEventManager.h"
#include "engine/Prefab.h"
#include "support/UIHarness.h"
#include "ui/BaseUI.h"
#include "ui/ScreenTemplate.h"
#include "ui/UIBlackBlockPanel.h"
#include "ui/UIManager.h"
#include "ui/UIOpenEventParams.h"

namespace UITests {

/// A screen that writes "<name>:<hook>" for each hook into a shared journal.
class ProbeUI : public Orvane::UI::BaseUI {
public:
    static inline std::vector<std::string> journal;
    void Init(BaseEventParams* data) override {
        BaseUI::Init(data);
        journal.push_back(uiName + ":Init");
    }
    void OnAfterOpen() override { journal.push_back(uiName + ":AfterOpen"); }
    void OnPause() override {
        BaseUI::OnPause();
        journal.push_back(uiName + ":Pause");
    }
    void OnResume() override {
        BaseUI::OnResume();
        journal.push_back(uiName + ":Resume");
    }
    int clicks = 0;
};

struct ProbeLooks {
    bool hasBlock = true;
    bool isDarkBlock = true;
    bool animBlock = false;
    float blockAlpha = -1;
    /// Open and close animation lengths; 0: no animator.
    float openLength = 0;
    float closeLength = 0;
};

/// Registers "UI/<name>": a probe screen with a "Panel/Btn" button counting its clicks.
inline void RegisterProbe(const std::string& name, ProbeLooks looks = {}) {
    Engine::Templates::Register("UI/" + name, [name, looks] {
        ScreenTemplate t(name);
        auto* ui = t.root->AddComponent<ProbeUI>();
        ui->hasBlock = looks.hasBlock;
        ui->isDarkBlock = looks.isDarkBlock;
        ui->animBlock = looks.animBlock;
        ui->blockAlpha = looks.blockAlpha;
        if (looks.openLength > 0) t.AddAnimator(looks.openLength, looks.closeLength);
        Engine::GameObject* panel = t.Panel("Panel", 800, 800);
        Engine::Button* btn = ScreenTemplate::AddButton(panel, "Btn", {0, 0}, {300, 150});
        btn->onClick.AddListener([ui] { ++ui->clicks; });
        return t.root;
    });
}

class ScreenTest : public TestSupport::UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        manager = Orvane::UI::UIManager::CreateRoot();
        panel = UIBlackBlockPanel::instance.get();
        ProbeUI::journal.clear();
        AudioMng::Instance().isMuteSound = false;
        Orvane::EventManager::YarvEventManager::Instance().RegisterEventMessage(
            "finishCloseUI", Orvane::EventManager::YarvEventHandle(this, [this](BaseEventParams* p) {
                if (auto* f = dynamic_cast<FinishCloseUIEvent*>(p)) closed.push_back(f->CloseUIName);
            }));
    }
    Orvane::UI::BaseUI* OpenScreen(const std::string& name) {
        UIOpenEventParams request(name);
        return manager->OpenUI(&request);
    }
    static bool Played(const std::string& sound) { return AudioMng::Instance().soundName2NextPlayTime.count(sound) > 0; }
    static void ForgetSounds() { AudioMng::Instance().soundName2NextPlayTime.clear(); }

    Orvane::UI::UIManager* manager = nullptr;
    UIBlackBlockPanel* panel = nullptr;
    std::vector<std::string> closed;
};

} // namespace UITests
