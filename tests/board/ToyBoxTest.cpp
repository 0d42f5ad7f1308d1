// The catalogue's toys from their templates, dropped into a walled box: they settle inside it the
// same way every run, are drawn in groups, and a ray from a screen point picks the toy drawn there.
#include <cstring>

#include "board/DynamicBatchMgr.h"
#include "board/Toy.h"
#include "board/ToyTemplates.h"
#include "engine/Camera.h"
#include "engine/EngineLoop.h"
#include "engine/GameObject.h"
#include "engine/Prefab.h"
#include "engine/LayerMask.h"
#include "engine/Resources.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/DrawList.h"
#include "engine/render/ModelLoader.h"
#include "levels/ToyItems.h"
#include "support/EngineTest.h"

using namespace Engine;

namespace {

// Builds toys from the real catalogue and lets the physics run on fixed frames. The catalogue is
// installed before the templates, and DropToys needs both to create its toys. Positions flattens
// where they came to rest into plain numbers, so that one run can be compared with another after
// the engine has been reset. The drawing and picking checks use the settled pile of the first run.
class ToyBoxTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto text = Resources::LoadText("Json/Items");
        ASSERT_TRUE(text) << "the catalogue is in the build's resources";
        ToyItems::Install(ToyItems::Parse(text->text, nullptr));
        ToyTemplates::Install();
    }
    void TearDown() override {
        ToyItems::Reset();
        EngineTest::TearDown();
    }

    /// A floor at y 0 and walls around x, z in -5..5; 150 toys of the catalogue in layers above it.
    std::vector<Toy*> DropToys(int count) {
        // The walls get a collider and no rigid body, so they stay put while the toys push against
        // them. The floor is 1 thick and centred at -0.5, which puts its top at 0; side walls
        // centred at 5.5 have their inner faces at 5.
        auto wall = [](Vector3 pos, Vector3 size) {
            auto* go = GameObject::Create("Wall");
            go->transform()->setPosition(pos);
            go->AddComponent<BoxCollider>()->size = size;
        };
        wall({0, -0.5f, 0}, {12, 1, 12});
        wall({-5.5f, 10, 0}, {1, 20, 12});
        wall({5.5f, 10, 0}, {1, 20, 12});
        wall({0, 10, -5.5f}, {12, 20, 1});
        wall({0, 10, 5.5f}, {12, 20, 1});
        std::vector<Toy*> toys;
        const auto& items = ToyItems::Instance().items;
        for (int i = 0; i < count; ++i) {
            // Deals the catalogue out in turn, starting again after its last item. The catalogue
            // must not be empty, since its size is the divisor.
            const auto& item = items[static_cast<size_t>(i) % items.size()];
            auto prefab = Resources::LoadTemplate(item->prefab);
            if (!prefab) {
                // A fatal assertion cannot be used in a function that returns a value, so the
                // failure is recorded and the short list returned; the caller's size check then
                // ends the test.
                ADD_FAILURE() << "no template for " << item->id;
                return toys;
            }
            GameObject* go = Instantiate(prefab);
            // Five by five toys make a layer, with 2 units between neighbours. Toy 37 has column
            // 2, row 2 and layer 1, so it starts at x 0, y 3.5, z 0. The 150 toys fill six layers,
            // the highest at y 11.5. The whole-number divisions are what keep a layer level.
            go->transform()->setPosition({-4 + (i % 5) * 2.0f, 1.5f + (i / 25) * 2.0f, -4 + ((i / 5) % 5) * 2.0f});
            go->transform()->setRotation(Quaternion::Euler(item->StableEularAngles()));
            auto* toy = go->GetComponent<Toy>();
            toy->toyItem = item;
            toy->resetNormal(true, true);
            toys.push_back(toy);
        }
        return toys;
    }
    // Seven numbers per toy, three for the position and four for the rotation, in the order of the
    // list.
    static std::vector<float> Positions(const std::vector<Toy*>& toys) {
        std::vector<float> out;
        for (auto* t : toys) {
            Vector3 p = t->transform()->position();
            Quaternion q = t->transform()->rotation();
            out.insert(out.end(), {p.x, p.y, p.z, q.x, q.y, q.z, q.w});
        }
        return out;
    }
};

TEST_F(ToyBoxTest, EveryCatalogueToyHasItsOwnModelAndColour) {
    std::vector<Color> seen;
    for (const auto& item : ToyItems::Instance().items) {
        auto mesh = ModelLoader::LoadMesh(std::string(ToyTemplates::ModelPrefix) + item->id);
        ASSERT_TRUE(mesh) << item->id;
        // Has to stop the test when it fails, because the first colour is read below.
        ASSERT_FALSE(mesh->colors().empty()) << item->id;
        EXPECT_EQ(mesh->normals().size(), mesh->vertices().size());
        EXPECT_LT(mesh->bounds().size().Magnitude(), 3.0f) << item->id << " is toy-sized";
        // The first vertex colour is the main part's colour: no two toys share it.
        Color main = mesh->colors()[0];
        EXPECT_EQ(std::count(seen.begin(), seen.end(), main), 0) << item->id << " has the colour of an earlier toy";
        seen.push_back(main);
    }
    EXPECT_EQ(seen.size(), ToyItems::Instance().items.size());
}

TEST_F(ToyBoxTest, AHundredFiftyToysSettleInsideTheBoxTheSameWayTwiceAndArePickedWhereDrawn) {
    auto toys = DropToys(150);
    ASSERT_EQ(toys.size(), 150u);
    EngineLoop::StepFrames(300);
    for (auto* t : toys) {
        Vector3 p = t->transform()->position();
        EXPECT_TRUE(p.x > -5 && p.x < 5 && p.z > -5 && p.z < 5 && p.y > 0 && p.y < 12) << t->toyItem->id << " at " << p.x << ", " << p.y << ", " << p.z;
        EXPECT_LT(t->rigidBody->velocity().Magnitude(), 0.5f) << t->toyItem->id << " still moving";
    }
    auto first = Positions(toys);
    EXPECT_EQ(DrawList::Last().instanceCount(), 150) << "every toy drawn by its group";
    // Holds as long as the catalogue has no more than 150 items, since each kind is then dealt at
    // least once.
    EXPECT_EQ(DynamicBatchMgr::batchList().size(), ToyItems::Instance().items.size()) << "one group per kind";

    // The highest toy, seen from straight above, is the one a tap there picks.
    auto* camGo = GameObject::Create("ToyCamera");
    camGo->transform()->setPosition({0, 30, 0});
    camGo->transform()->setRotation(Quaternion::Euler(90, 0, 0));
    auto* cam = camGo->AddComponent<Camera>();
    Toy* top = *std::max_element(toys.begin(), toys.end(), [](Toy* a, Toy* b) {
        return a->transform()->position().y < b->transform()->position().y;
    });
    Vector3 screen = cam->WorldToScreenPoint(top->transform()->position());
    RaycastHit hit;
    // The ray's 100 units reach well past the floor, which lies 30 below the camera.
    ASSERT_TRUE(Physics::Raycast(cam->ScreenPointToRay(screen), hit, 100, LayerMask::GetMask({"Default"})));
    EXPECT_EQ(hit.transform, top->transform());
    EngineLoop::Step(1.0f / 30);
    bool drawnThere = false;
    // Read again after the extra step, because the toy may have moved a little and the matrices
    // are compared exactly. Elements 12 to 14 hold the translation.
    Vector3 p = top->transform()->position();
    for (const auto& d : DrawList::Last().draws)
        for (const auto& m : d.matrices)
            if (d.instanced && m.m[12] == p.x && m.m[13] == p.y && m.m[14] == p.z) drawnThere = true;
    EXPECT_TRUE(drawnThere);

    EngineLoop::Reset();
    // The templates are installed anew after the reset, while the catalogue from SetUp is still in
    // use.
    ToyTemplates::Install();
    auto again = DropToys(150);
    EngineLoop::StepFrames(300);
    auto second = Positions(again);
    // The sizes must agree first, since the byte comparison takes its length from the first run
    // and would otherwise read past a shorter second one.
    ASSERT_EQ(first.size(), second.size());
    EXPECT_EQ(std::memcmp(first.data(), second.data(), first.size() * sizeof(float)), 0) << "bit for bit";
}

} // namespace
