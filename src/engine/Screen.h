// The screen: its size in pixels and its safe area (from the device facts).
#pragma once
#include "engine/Application.h"
#include "engine/Math.h"

namespace Engine {

class Screen {
public:
    static int width() { return SystemInfo::Current().screenWidth; }
    static int height() { return SystemInfo::Current().screenHeight; }
    static float dpi() { return SystemInfo::Current().screenDpi; }
    static Rect safeArea() {
        const auto& s = SystemInfo::Current();
        if (s.safeAreaWidth <= 0 || s.safeAreaHeight <= 0)
            return {0, 0, static_cast<float>(s.screenWidth), static_cast<float>(s.screenHeight)};
        return {s.safeAreaX, s.safeAreaY, s.safeAreaWidth, s.safeAreaHeight};
    }
};

} // namespace Engine
