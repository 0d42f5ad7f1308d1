/*
 * Draws outlines in two stages: a command buffer that renders the target toys' silhouettes into a
 * texture, and an image effect that blurs it and combines it with the camera's picture. Adding or
 * removing a target rebuilds the buffer, while OnRenderImage replays it for each image. Hint toys
 * are kept in a second list besides targetObjects, which protects them from RemoveTarget until
 * clearOutlineHintTarget runs.
 */
#include "board/OutlineCameraComponent.h"

#include <algorithm>

#include "board/Toy.h"
#include "engine/GameObject.h"
#include "engine/Renderer.h"
#include "engine/Screen.h"
#include "engine/render/Graphics.h"

using namespace Engine;

OutlineCameraComponent::OutlineCameraComponent()
    // The scene's values; a board template may set others.
    : preOutlineShader(Shader::Find("Silhouette")), outlineShader(Shader::Find("Outline")) {}

bool OutlineCameraComponent::IsTarget(const Toy* toy) const {
    return std::any_of(targetObjects.begin(), targetObjects.end(), [&](const Ref<Toy>& t) { return t.get() == toy; });
}

void OutlineCameraComponent::AddTarget(Toy* toy) {
    if (!toy || IsTarget(toy)) return;
    // The material must exist before the rebuild below, because the draw list takes it from the
    // toy. A toy that already has one keeps it, colour included.
    if (!toy->outLineMaterial) {
        toy->outLineMaterial = GenerateMaterial(preOutlineShader);
        if (toy->outLineMaterial) toy->outLineMaterial->SetColor("_OutLineColor", outlineColor);
    }
    targetObjects.emplace_back(toy);
    RefreshCommandBuff();
}

void OutlineCameraComponent::RemoveTarget(Toy* toy) {
    if (!toy) return;
    if (std::any_of(outlineHintObjects.begin(), outlineHintObjects.end(), [&](const Ref<Toy>& t) { return t.get() == toy; }))
        return;
    if (!IsTarget(toy)) return;
    std::erase_if(targetObjects, [&](const Ref<Toy>& t) { return t.get() == toy; });
    toy->outLineMaterial.reset();
    RefreshCommandBuff();
}

void OutlineCameraComponent::addOutlineHintTarget(Toy* toy) {
    if (!toy) return;
    toy->doScaleAnim(true);
    // Entered in the hint list even if the toy is already a target; AddTarget then leaves the
    // existing outline alone.
    outlineHintObjects.emplace_back(toy);
    AddTarget(toy);
}

void OutlineCameraComponent::clearOutlineHintTarget() {
    if (outlineHintObjects.empty()) return;
    for (auto& ref : outlineHintObjects) {
        Toy* toy = ref.get();
        if (!toy) continue;
        toy->doScaleAnim(false);
        // Removes the target directly because RemoveTarget refuses toys still in the hint list.
        // This also means one rebuild after the loop instead of one per toy.
        std::erase_if(targetObjects, [&](const Ref<Toy>& t) { return t.get() == toy; });
        toy->outLineMaterial.reset();
    }
    RefreshCommandBuff();
    outlineHintObjects.clear();
}

// The draw list is fixed once recorded, so it has to be rebuilt whenever the targets change. The
// old texture goes back to the temporary pool before a new one is taken.
void OutlineCameraComponent::RefreshCommandBuff() {
    ++refreshCount_;
    if (renderTexture) RenderTexture::ReleaseTemporary(renderTexture);
    // Each downSample step halves the size: with 1, a 1080 pixel width becomes 540. The lower
    // bound of 1 keeps a tiny screen from asking for an empty texture.
    renderTexture = RenderTexture::GetTemporary(std::max(1, Screen::width() >> downSample),
                                                std::max(1, Screen::height() >> downSample), 0);
    commandBuffer = std::make_unique<CommandBuffer>();
    commandBuffer->name = "Outline";
    commandBuffer->SetRenderTarget(renderTexture);
    commandBuffer->ClearRenderTarget(true, true, Color{0, 0, 0, 0});
    // Destroyed toys leave their slot here; the list is swept as it is read.
    std::erase_if(targetObjects, [](const Ref<Toy>& t) { return !t; });
    for (auto& ref : targetObjects) {
        Toy* toy = ref.get();
        for (Renderer* r : toy->gameObject()->GetComponentsInChildren<Renderer>()) {
            // Grouped toys have their own renderer switched off; the silhouette still draws it.
            if (dynamic_cast<ParticleSystemRenderer*>(r)) continue;
            commandBuffer->DrawRenderer(r, toy->outLineMaterial);
        }
    }
}

std::shared_ptr<Material> OutlineCameraComponent::GenerateMaterial(const std::shared_ptr<Shader>& shader) {
    if (!shader || !shader->isSupported()) return nullptr;
    auto m = std::make_shared<Material>(shader);
    m->hideFlags = HideFlags::DontSave;
    return m;
}

// OnDisable drops the texture and buffer but keeps the target list, so enabling again restores the
// outlines from it.
void OutlineCameraComponent::OnEnable() {
    if (preOutlineShader) RefreshCommandBuff();
}

void OutlineCameraComponent::OnDisable() {
    if (renderTexture) RenderTexture::ReleaseTemporary(renderTexture);
    renderTexture.reset();
    commandBuffer.reset();
}

void OutlineCameraComponent::OnPreRender() {
    if (!mMaterial) mMaterial = GenerateMaterial(outlineShader);
}

void OutlineCameraComponent::OnRenderImage(const std::shared_ptr<RenderTexture>& source,
                                           const std::shared_ptr<RenderTexture>& destination) {
    if (!mMaterial || !renderTexture || !commandBuffer) {
        // The plain copy keeps the camera's picture reaching its destination while a part of the
        // effect is unavailable.
        Graphics::Blit(source, destination);
        return;
    }
    Graphics::ExecuteCommandBuffer(*commandBuffer);
    int w = std::max(1, source->width() >> downSample), h = std::max(1, source->height() >> downSample);
    auto a = RenderTexture::GetTemporary(w, h, 0);
    auto b = RenderTexture::GetTemporary(w, h, 0);
    // Each blur round goes vertically into a, then horizontally into b, so b always holds the
    // latest result. This first round runs regardless of iteration; with iteration 1 there are two
    // rounds in all.
    mMaterial->SetVector("_offsets", {0, samplerArea, 0, 0});
    Graphics::Blit(renderTexture, a, mMaterial, 0);
    mMaterial->SetVector("_offsets", {samplerArea, 0, 0, 0});
    Graphics::Blit(a, b, mMaterial, 0);
    for (int i = 0; i < iteration; ++i) {
        mMaterial->SetVector("_offsets", {0, samplerArea, 0, 0});
        Graphics::Blit(b, a, mMaterial, 0);
        mMaterial->SetVector("_offsets", {samplerArea, 0, 0, 0});
        Graphics::Blit(a, b, mMaterial, 0);
    }
    mMaterial->SetTexture("_BlurTex", b);
    // Pass 1 reads the blur from b and writes to a, whose content is no longer needed. Pass 2 then
    // reads a while drawing the camera's picture, so both textures must be held until that blit is
    // done.
    Graphics::Blit(renderTexture, a, mMaterial, 1);
    mMaterial->SetTexture("_BlurTex", a);
    mMaterial->SetFloat("_OutlineStrength", outlineStrength);
    Graphics::Blit(source, destination, mMaterial, 2);
    RenderTexture::ReleaseTemporary(a);
    RenderTexture::ReleaseTemporary(b);
}
