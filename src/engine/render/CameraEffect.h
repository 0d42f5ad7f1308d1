// Camera effects: components on a camera's object called around the camera's picture each frame.
#pragma once
#include <memory>

#include "engine/Component.h"
#include "engine/Texture.h"

namespace Engine {

/// A component on a camera's object that runs before the camera draws and then turns the camera's
/// picture (`source`) into its output (`destination`, null: the screen) with Graphics::Blit. When a
/// camera has enabled effects, its scene is drawn into a temporary texture first; effects chain in
/// component order.
class CameraEffect : public Component {
public:
    virtual void OnPreRender() {}
    /// Must write `destination`; the default copies the picture unchanged.
    virtual void OnRenderImage(const std::shared_ptr<RenderTexture>& source,
                               const std::shared_ptr<RenderTexture>& destination);
};

} // namespace Engine
