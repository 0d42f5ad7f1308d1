// UI utilities: the restore-purchases flow, the offline prompt, image fitting, immediate layout
// rebuilds, animator state lengths and the log switch.
#pragma once
#include <functional>
#include <string>

#include "engine/Animator.h"
#include "engine/Task.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

class UIUtil2 {
public:
    /// The restore-purchases flow, started without waiting.
    static void OnRestore();
    /// The flow itself (what OnRestore starts).
    static Engine::Task<void> RestoreFlow();
    /// True when the network is reachable; else opens the network prompt.
    static bool checkInternetReachable();
    /// The current layer-0 state's length when it is `stateName` (0 for an endless one), else 0.
    static float getAnimStateLength(const Engine::Animator* animator, const std::string& stateName);
    /// Native size, then shrunk or grown to the frame's height (the aspect kept).
    static void SetImageSizeFitHeight(Engine::Image* icon, const Engine::RectTransform* frame);
    static void SetScaleImageSizeFitHeight(Engine::Image* icon, const Engine::RectTransform* frame,
                                           Engine::Transform* target);
    static void SetScaleImageSizeFitWidth(Engine::Image* icon, const Engine::RectTransform* frame,
                                          Engine::Transform* target);
    /// Fits by height in a frame wider than high, else by width.
    static void SetScaleImageSizeFit(Engine::Image* icon, const Engine::RectTransform* frame, Engine::Transform* target);
    /// Rebuilds the layout at once when the object carries a content-size fitter.
    static void ResizeContent(Engine::Transform* obj);
    static void Resize1Content(Engine::Transform* obj);
    /// Outside debug builds logging is switched off.
    static void CloseLogStackTrace();
};
