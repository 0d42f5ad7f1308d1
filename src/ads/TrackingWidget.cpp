// The home page's tracking button.
#include "ads/TrackingWidget.h"

#include "ads/AllowTrackingLogic.h"
#include "data/records/DataMng.h"
#include "engine/GameObject.h"

// Sets the button's visibility from isShowWidget and the player's HasPopTracking flag, both of
// which must hold, while Refresh finds or adds the component before applying them.
void TrackingWidget::refreshView() {
    gameObject()->SetActive(AllowTrackingLogic::isShowWidget() && DataMng::Instance().PlayerData->HasPopTracking);
}

void TrackingWidget::Refresh(Engine::GameObject* widget) {
    if (!widget) return;
    auto* view = widget->GetComponent<TrackingWidget>();
    if (!view) view = widget->AddComponent<TrackingWidget>();
    view->refreshView();
}
