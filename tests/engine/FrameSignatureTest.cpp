// The frame signature the window compares to skip drawing a frame: equal frames sign alike, and any
// one change to what a frame draws changes it.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/render/FrameSignature.h"

using namespace Engine;

namespace {

/// What a frame is built from; rebuilding from the same parts gives an equal frame.
struct Parts {
    // Members are initialised in the order they are declared, so the shaders must stay above the
    // materials made from them. Red and blue share one shader and differ in colour, which lets a
    // case swap one for the other.
    std::shared_ptr<Shader> lit = std::make_shared<Shader>("Lit", 1);
    std::shared_ptr<Shader> outline = std::make_shared<Shader>("Outline", 3);
    std::shared_ptr<Mesh> box = Mesh::CreateBox({1, 1, 1});
    std::shared_ptr<Material> red = std::make_shared<Material>(lit);
    std::shared_ptr<Material> blue = std::make_shared<Material>(lit);
    std::shared_ptr<Material> glow = std::make_shared<Material>(outline);
    std::shared_ptr<RenderTexture> toyTarget = std::make_shared<RenderTexture>(256, 256, 24);
    std::shared_ptr<RenderTexture> blur = std::make_shared<RenderTexture>(128, 128, 0);
    Parts() {
        red->setColor({1, 0, 0, 1});
        blue->setColor({0, 0, 1, 1});
        glow->SetFloat("_OutlineStrength", 2);
    }

    // Builds the frame anew but points to the meshes, materials and targets of these parts. A
    // later change to a part in place therefore shows in a frame that was built before it, except
    // in the blit's material, which is a copy.
    FrameDraws Frame(int64_t number) const {
        FrameDraws f;
        f.frame = number;
        CameraView main;
        main.view = Matrix4x4::TRS({0, -12, 9}, Quaternion::Euler(55, 0, 0), Vector3::One());
        main.projection.m[0] = 1.5f;
        main.pixelRect = {0, 0, 540, 960};
        main.backgroundColor = {0.2f, 0.25f, 0.35f, 1};
        RenderStep blit;
        blit.kind = RenderStep::Kind::Blit;
        blit.source = blur;
        // A pass's material is copied when it is recorded: a new object every frame.
        blit.material = std::make_shared<Material>(*glow);
        blit.pass = 2;
        main.steps.push_back(blit);
        // Copies the main camera, then drops its steps and gives it a target. The cases rely on
        // this layout: cameras[0] has a step and no target set here, cameras[1] has a target and
        // no steps.
        CameraView toys = main;
        toys.steps.clear();
        toys.target = toyTarget;
        f.cameras = {main, toys};
        LightView sun;
        sun.direction = Vector3{0.3f, -1, 0.4f}.Normalized();
        // Shadows start switched on so that a case can take them away.
        sun.shadows = LightShadows::Hard;
        f.lights = {sun};
        DrawCall ducks;
        ducks.mesh = box;
        ducks.material = red;
        // Three instances in one draw, at x = 0, 1 and 2, with one colour for each matrix. The
        // cases change single entries of both lists.
        ducks.instanced = true;
        for (int i = 0; i < 3; ++i)
            ducks.matrices.push_back(Matrix4x4::TRS({static_cast<float>(i), 0.4f, 0}, Quaternion::Euler(0, 30, 0), Vector3::One()));
        ducks.properties.SetColorArray("_Color", {Color::White(), Color::White(), Color::White()});
        // Starts as a copy of the ducks and keeps their first matrix, at x = 0, turned by 30
        // degrees. The per-instance colours go, since it is drawn as a single object.
        DrawCall ball = ducks;
        ball.material = blue;
        ball.instanced = false;
        ball.matrices.resize(1);
        ball.properties.Clear();
        f.draws = {ducks, ball};
        return f;
    }
};

// Uses a new signature for each call, so nothing of an earlier frame is mixed in.
FrameSignature Sign(const FrameDraws& frame) {
    FrameSignature s;
    s.Put(frame);
    return s;
}

TEST(FrameSignature, EqualFramesSignAlikeAndEveryChangeToWhatIsDrawnShows) {
    Parts parts;
    const FrameSignature before = Sign(parts.Frame(1));
    // Two empty signatures could compare equal without having looked at the frame, so there must
    // be content first.
    ASSERT_GT(before.size(), 0u);
    // Another frame number and fresh copies of the pass materials draw the same picture.
    EXPECT_TRUE(Sign(parts.Frame(2)) == before);

    // A case gets the parts as well as the frame, because some changes are made to a shared object
    // after the frame was built. The mesh case even sets the vertices it already has: the
    // signature must show that the mesh was written to, not just that its values differ.
    struct Case {
        const char* what;
        std::function<void(Parts&, FrameDraws&)> change;
    } cases[] = {
        {"a toy moves a little", [](Parts&, FrameDraws& f) { f.draws[0].matrices[1].m[12] += 0.001f; }},
        {"a toy turns", [](Parts&, FrameDraws& f) {
             // Same place and scale as before, with the turn going from 30 to 31 degrees, so
             // rotation is the sole difference.
             f.draws[1].matrices[0] = Matrix4x4::TRS({0, 0.4f, 0}, Quaternion::Euler(0, 31, 0), Vector3::One());
         }},
        {"a toy is added", [](Parts&, FrameDraws& f) { f.draws[0].matrices.push_back(f.draws[0].matrices[0]); }},
        {"a toy leaves", [](Parts&, FrameDraws& f) { f.draws.pop_back(); }},
        {"two draws change order", [](Parts&, FrameDraws& f) { std::swap(f.draws[0], f.draws[1]); }},
        {"a material's colour changes in place", [](Parts& p, FrameDraws&) { p.red->setColor({1, 0.5f, 0, 1}); }},
        {"a material gets a texture", [](Parts& p, FrameDraws&) { p.red->setMainTexture(std::make_shared<Texture>("toys", 64, 64)); }},
        {"another material", [](Parts& p, FrameDraws& f) { f.draws[0].material = p.blue; }},
        {"one instance's colour", [](Parts&, FrameDraws& f) {
             // Touches just the alpha of the second of three colours; the name and the number of
             // entries stay the same.
             f.draws[0].properties.SetColorArray("_Color", {Color::White(), {1, 1, 1, 0.5f}, Color::White()});
         }},
        {"the mesh changes in place", [](Parts& p, FrameDraws&) { p.box->SetVertices(p.box->vertices()); }},
        {"another sub-mesh", [](Parts&, FrameDraws& f) { f.draws[1].subMesh = 1; }},
        {"another layer", [](Parts&, FrameDraws& f) { f.draws[1].layer = 5; }},
        {"no shadow cast", [](Parts&, FrameDraws& f) { f.draws[0].shadowCasting = ShadowCastingMode::Off; }},
        {"no shadow received", [](Parts&, FrameDraws& f) { f.draws[0].receiveShadows = false; }},
        {"the camera moves", [](Parts&, FrameDraws& f) { f.cameras[0].view.m[13] += 0.01f; }},
        {"the camera zooms", [](Parts&, FrameDraws& f) { f.cameras[0].projection.m[0] = 1.4f; }},
        {"the background colour", [](Parts&, FrameDraws& f) { f.cameras[0].backgroundColor.g = 0.3f; }},
        {"the culling mask", [](Parts&, FrameDraws& f) { f.cameras[1].cullingMask = 1; }},
        {"the camera's viewport", [](Parts&, FrameDraws& f) { f.cameras[0].pixelRect.height = 480; }},
        {"the camera draws into another target", [](Parts&, FrameDraws& f) {
             // The new target keeps the depth argument of 24 but is another object with another
             // size.
             f.cameras[1].target = std::make_shared<RenderTexture>(128, 128, 24);
         }},
        {"a camera leaves", [](Parts&, FrameDraws& f) { f.cameras.pop_back(); }},
        {"the light turns", [](Parts&, FrameDraws& f) { f.lights[0].direction.x += 0.01f; }},
        {"the light dims", [](Parts&, FrameDraws& f) { f.lights[0].intensity = 0.8f; }},
        {"the light's shadows go", [](Parts&, FrameDraws& f) { f.lights[0].shadows = LightShadows::None; }},
        {"an effect's strength", [](Parts& p, FrameDraws& f) {
             // The step holds a copy made when the frame was built, so changing glow would not
             // reach it. The changed material is copied again, as recording the next frame would
             // do.
             p.glow->SetFloat("_OutlineStrength", 3);
             f.cameras[0].steps[0].material = std::make_shared<Material>(*p.glow);
         }},
        {"an effect's pass", [](Parts&, FrameDraws& f) { f.cameras[0].steps[0].pass = 1; }},
        {"a step outside the cameras", [](Parts&, FrameDraws& f) { f.steps.push_back({}); }},
    };
    for (const Case& c : cases) {
        // Fresh parts for each case keep changes made in place from leaking into the next one. The
        // starting signature is taken from these same parts, so the change is the one difference
        // between the two.
        Parts p;
        FrameDraws f = p.Frame(1);
        const FrameSignature start = Sign(f);
        c.change(p, f);
        EXPECT_FALSE(Sign(f) == start) << c.what;
    }
}

} // namespace
