// The consent dialog: shows the reward for allowing tracking; OK asks the platform, close declines.
#pragma once
#include <functional>
#include <vector>

#include "engine/Object.h"
#include "engine/Task.h"
#include "home/RewardData.h"
#include "home/RewardIconItem.h"
#include "ui/BaseUI.h"

namespace Engine {
class Button;
class GameObject;
} // namespace Engine

class AllowTrackingUI : public Orvane::UI::BaseUI {
public:
    Engine::Ref<Engine::Button> okBtn;
    Engine::Ref<Engine::Button> closeBtn;
    Engine::Ref<Engine::GameObject> itemRoot;
    Engine::Ref<Engine::GameObject> itemTemplate;
    std::vector<Engine::Ref<RewardIconItem>> itemList;
    /// Set by the opener.
    std::function<void()> okAction;
    std::function<void()> closeAction;

    void Init(BaseEventParams* data) override;
    /// One icon per reward of the consent reward.
    void initView();
    /// Saves the yes and asks the platform. Where the platform prompt applies, the dialog stays
    /// (and can still be closed) until the platform has answered, then runs okAction and closes.
    Engine::Task<void> onOkBtnClick();
    Engine::Task<void> onCloseBtnClick();
    /// Saves the no, runs closeAction and closes.
    void closeUI();

    static void RegisterTemplate();
    /// Makes `root` hold exactly one icon per reward (children reused, extras hidden, missing ones
    /// made from `itemTemplate`) and gives the icons in reward order.
    static std::vector<Engine::Ref<RewardIconItem>> FillRewardIcons(Engine::GameObject* root,
                                                                    Engine::GameObject* itemTemplate,
                                                                    const std::vector<RewardData>& rewards);
    /// An inactive icon template (image, count, infinity mark) under `parent`.
    static Engine::GameObject* MakeItemTemplate(Engine::GameObject* parent);
    /// The centred row "ItemRoot" the icons line up in.
    static Engine::GameObject* MakeItemRow(Engine::GameObject* panel);

private:
    void finishOk();
    /// Counts openings and closes: a wait for the platform's answer belongs to one opening.
    int opening_ = 0;
    bool waiting_ = false;
};
