// UIUtil2: restore flow, prompts, image fitting and layout helpers.
#include "ui/UIUtil2.h"

#include <cmath>

#include "core/util/Util.h"
#include "core/event/YarvEventManager.h"
#include "engine/Debug.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "shell/AppConfig.h"
#include "ui/IRestorePurchases.h"
#include "ui/UIHelp.h"

namespace {
// Gathers helpers for screens: a purchase restore that reports its result by prompts, image
// fitting against a frame, and forced layout rebuilds. The restore runs as a coroutine from the
// internet check through the waiting overlay to one closing prompt. The fitting methods share
// NativeRatio, whose 0 means that the image can't be fitted and is not scaled.
void RestorePrompt(const std::string& text) { UIHelp::Prompt(text, "RESTORE", nullptr, "OK"); }
} // namespace

bool UIUtil2::checkInternetReachable() {
    if (Util::IsInternetReachable()) return true;
    UIHelp::Prompt("Please connect to the internet and try again.", "NETWORK UNAVAILABLE", nullptr, "OK");
    return false;
}

// Starts the flow without waiting for it, so the caller continues before the restore has finished.
void UIUtil2::OnRestore() { RestoreFlow().Forget(); }

Engine::Task<void> UIUtil2::RestoreFlow() {
    if (!checkInternetReachable()) co_return;
    UIHelp::OpenWaiting();
    bool restored = false;
    // Without the purchase logic a restore fails.
    if (auto* purchases = RestorePurchases::Get()) {
        try {
            restored = co_await purchases->Restore();
        } catch (const std::exception& e) {
            Engine::Debug::LogError(std::string("restore purchases: ") + e.what());
            restored = false;
        }
    }
    UIHelp::CloseWaiting();
    if (!restored) {
        RestorePrompt("Restore failed, please try again! If this persists, please contact us!");
        co_return;
    }
    // Looked up again after the wait instead of reusing the earlier pointer. A restore that ran
    // but left ads not removed gets the second message.
    auto* purchases = RestorePurchases::Get();
    if (purchases && purchases->IsRemoveAd())
        RestorePrompt("Restore successful!");
    else
        RestorePrompt("No purchase needed to be restored. Please make sure to use the correct account that you "
                      "purchased in the Store.");
    // Sent after either of the two messages above, but not after a failed restore.
    BaseEventParams payload;
    Orvane::EventManager::YarvEventManager::Instance().SendEventMessage("RefreshShopList", &payload);
}

float UIUtil2::getAnimStateLength(const Engine::Animator* animator, const std::string& stateName) {
    if (!animator) return 0;
    Engine::AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo(0);
    // Only the state now playing on layer 0 can be measured; another name gives 0, as does a
    // length that is not finite.
    if (!info.IsName(stateName)) return 0;
    return std::isfinite(info.length) ? info.length : 0;
}

namespace {
/// Sprite size over frame size along one axis, after the icon took its native size; 0 when unusable.
float NativeRatio(Engine::Image* icon, const Engine::RectTransform* frame, bool byHeight) {
    if (!icon || !frame || !icon->sprite()) return 0;
    // Happens before the frame is checked, so the icon is resized even if 0 is returned for a
    // frame without size.
    icon->SetNativeSize();
    Engine::Rect s = icon->sprite()->rect();
    float f = byHeight ? frame->rect().height : frame->rect().width;
    if (f <= 0) return 0;
    // A sprite 400 high in a frame 100 high gives 4, so the callers divide by the ratio to fit.
    float r = (byHeight ? s.height : s.width) / f;
    return r > 0 ? r : 0;
}
} // namespace

void UIUtil2::SetImageSizeFitHeight(Engine::Image* icon, const Engine::RectTransform* frame) {
    float r = NativeRatio(icon, frame, true);
    if (r <= 0) return;
    Engine::RectTransform* own = icon->rectTransform();
    if (!own) return;
    // Dividing both sides by the same ratio keeps the proportions: 200 × 400 with ratio 4 becomes
    // 50 × 100.
    own->setSizeDelta({own->rect().width / r, own->rect().height / r});
}

void UIUtil2::SetScaleImageSizeFitHeight(Engine::Image* icon, const Engine::RectTransform* frame,
                                         Engine::Transform* target) {
    float r = NativeRatio(icon, frame, true);
    // Scales the target, which need not be the icon, evenly on all axes; a ratio of 4 gives a
    // scale of 0.25.
    if (r > 0 && target) target->setLocalScale({1 / r, 1 / r, 1 / r});
}

void UIUtil2::SetScaleImageSizeFitWidth(Engine::Image* icon, const Engine::RectTransform* frame,
                                        Engine::Transform* target) {
    float r = NativeRatio(icon, frame, false);
    if (r > 0 && target) target->setLocalScale({1 / r, 1 / r, 1 / r});
}

void UIUtil2::SetScaleImageSizeFit(Engine::Image* icon, const Engine::RectTransform* frame, Engine::Transform* target) {
    if (!frame) return;
    // Fits along the frame's shorter side, and a square frame goes by width. The other side of the
    // image is not checked against the frame.
    if (frame->rect().width > frame->rect().height)
        SetScaleImageSizeFitHeight(icon, frame, target);
    else
        SetScaleImageSizeFitWidth(icon, frame, target);
}

void UIUtil2::ResizeContent(Engine::Transform* obj) {
    // Rebuilds only objects that carry a ContentSizeFitter; Resize1Content skips this test.
    if (!obj || !obj->gameObject()->GetComponent<Engine::ContentSizeFitter>()) return;
    Resize1Content(obj);
}

void UIUtil2::Resize1Content(Engine::Transform* obj) {
    // A transform that is not a RectTransform, or null, is ignored.
    if (auto* r = dynamic_cast<Engine::RectTransform*>(obj)) Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(r);
}

void UIUtil2::CloseLogStackTrace() {
    // A debug build keeps the log as it is (it may have been switched off on purpose).
    if (!AppConfig::IsDebug()) Engine::Debug::SetEnabled(false);
}
