/*
 * Passes the picture on with a blit that has no material, for effects that do not override
 * OnRenderImage.
 */
#include "engine/render/CameraEffect.h"

#include "engine/render/Graphics.h"

namespace Engine {

void CameraEffect::OnRenderImage(const std::shared_ptr<RenderTexture>& source,
                                 const std::shared_ptr<RenderTexture>& destination) {
    Graphics::Blit(source, destination);
}

} // namespace Engine
