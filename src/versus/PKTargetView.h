// The duel's two slot rows, filmed by one camera into a render texture the duel screen shows.
#pragma once
#include <memory>

#include "engine/Camera.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Texture.h"
#include "engine/ui/Image.h"
#include "versus/PKSlotsComponent.h"

class PKTargetView : public Engine::Component {
public:
    Engine::Camera* targetCamera = nullptr;
    /// Shows what the camera sees (handed over by the duel screen).
    Engine::Ref<Engine::RawImage> targetRawImage;
    std::shared_ptr<Engine::RenderTexture> renderTexture;
    Engine::Ref<PKSlotsComponent> selfSlotsComponent;
    Engine::Ref<PKSlotsComponent> otherSlotsComponent;

    /// The render texture and image, and each row bound to its side of the duel controller.
    void initView();
    void clearView();

protected:
    void OnDestroy() override;
};
