// BlockAdWidget: showing the art and the tap.
#include "ads/BlockAdWidget.h"

#include "core/track/AdTrackEvents.h"
#include "core/util/NativeUtil.h"
#include "core/util/Util.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

// Turns a slot object into a promotion that can be tapped. AttachTo adds the widget and its parts,
// Show swaps the art in and activates the slot, and OnEnable connects the button to OnSelect,
// which opens the store page and records the click. They share isShowActive, which tells whether
// the slot has art; Awake hides the slot while it is false. Show also keeps the promotion's data
// for the later tap.
BlockAdWidget* BlockAdWidget::AttachTo(Engine::GameObject* slot) {
    if (auto* existing = slot->GetComponent<BlockAdWidget>()) return existing;
    Engine::Button* button = slot->GetComponent<Engine::Button>();
    if (!button) button = slot->AddComponent<Engine::Button>();
    Engine::GameObject* holder = nullptr;
    Engine::Transform* t = slot->transform();
    for (int i = 0; i < t->childCount(); ++i)
        if (t->GetChild(i)->gameObject()->name() == "AdObj") holder = t->GetChild(i)->gameObject();
    if (!holder) holder = Engine::GameObject::CreateWith<Engine::RectTransform>("AdObj", t);
    auto* widget = slot->AddComponent<BlockAdWidget>();
    widget->AdObj = holder;
    widget->SelfButton = button;
    return widget;
}

void BlockAdWidget::Awake() {
    Engine::Debug::Log(std::string("BlockAdWidget Awake isShowActive: ") + (isShowActive ? "True" : "False"));
    if (!isShowActive) gameObject()->SetActive(false);
}

void BlockAdWidget::OnEnable() {
    // Without a button this leaves before listening is set, so a later enabling can still connect.
    // Once it is set, hiding and showing the slot again adds no second handler.
    if (listening || !SelfButton) return;
    listening = true;
    SelfButton->onClick.RemoveAllListeners();
    Engine::Ref<BlockAdWidget> self(this);
    SelfButton->onClick.AddListener([self] {
        if (self) self->OnSelect();
    });
}

void BlockAdWidget::Show(Engine::GameObject* adInstanceObj, std::optional<AppInfo> info, AdInfo ad,
                         PlacementType placement, int pos) {
    Engine::Debug::Log("CrossPromotion BlockAdWidget AppInfo:" + (info ? nlohmann::json(*info) : nlohmann::json()).dump(2));
    isShowActive = false;
    gameObject()->SetActive(false);
    if (adInstanceObj && AdObj) {
        appInfo = std::move(info);
        adInfo = std::move(ad);
        placementType = placement;
        clearPos = pos;
        Engine::Transform* holder = AdObj->transform();
        // The old art goes before the new is attached, which would otherwise be destroyed with it.
        // Counting down keeps the remaining indexes valid whether children leave at once or later.
        for (int i = holder->childCount() - 1; i >= 0; --i) Engine::Destroy(holder->GetChild(i)->gameObject());
        adInstanceObj->transform()->SetParent(holder, false);
        // Set before the activation, because an Awake that runs from it would read false and hide
        // the slot again.
        isShowActive = true;
        gameObject()->SetActive(true);
    } else if (adInstanceObj) {
        // Show takes over the art it is given, so an instance with no holder to go into is
        // destroyed.
        Engine::Destroy(adInstanceObj);
    }
    Engine::Debug::Log(std::string("CrossPromotion Show isShowActive: ") + (isShowActive ? "True" : "False"));
}

void BlockAdWidget::OnSelect() {
    std::string id;
    if (appInfo) {
        switch (Util::GetIapProvider()) {
            case IapProvider::Amazon: id = appInfo->amazon; break;
            case IapProvider::GP: id = appInfo->googlePlay; break;
            case IapProvider::Apple: id = appInfo->apple; break;
        }
    }
    // Empty when no app entry was found or it has no id for this store. The tap then opens nothing
    // and records no click.
    if (id.empty()) {
        Engine::Debug::LogError("BlockAdWidget OnSelect Should find appId for " + (appInfo ? appInfo->app : adInfo.toApp));
        return;
    }
    NativeUtil::showAppStoreByIdString(id);
    if (placementType == PlacementType::ClearBlocks) {
        CrossPromotionClearClickTrackEvent e;
        e.AppName = adInfo.toApp;
        e.AdName = adInfo.adName;
        e.AdPos = clearPos;
        e.Trigger();
    } else {
        CrossPromotionMainClickTrackEvent e;
        e.AppName = adInfo.toApp;
        e.AdName = adInfo.adName;
        e.Trigger();
    }
}
