// ScreenAdjustor: the inset on screens taller than two to one.
#include "shell/ScreenAdjustor.h"

#include "engine/GameObject.h"
#include "engine/Screen.h"
#include "engine/ui/RectTransform.h"

namespace Orvane {

void ScreenAdjustor::Awake() {
    float w = static_cast<float>(Engine::Screen::width());
    float h = static_cast<float>(Engine::Screen::height());
    if (w <= 0 || h / w <= 2.0f) return;
    auto* rect = dynamic_cast<Engine::RectTransform*>(transform());
    if (!rect) return;
    rect->setOffsetMax({0, -Inset});
    rect->setOffsetMin({0, Inset});
}

} // namespace Orvane
